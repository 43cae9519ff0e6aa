#pragma once

class QAbstractButton;
class QWidget;

namespace tavirel {

// What assistive technology (a screen reader, through AT-SPI) and the keyboard make of the
// controls the program draws itself. The interfaces decide what a control is when asked, so
// a control may be marked before or after it was first looked at.

// A control that acts on a click (a colour swatch, the mail link) becomes a button: Tab
// reaches it, Space and Enter press it, and assistive technology sees a button it can press.
// The control must have a clicked() signal.
void makeKeyboardButton(QWidget *control);

// Enter and Return press the button as Space does (a tool button reached with Tab).
void pressOnEnter(QAbstractButton *button);

// A hidden cell that only holds a value for the program (a count of days, a buffer): not
// shown to assistive technology as text to read or edit.
void hideFromAssistiveTechnology(QWidget *cell);

} // namespace tavirel
