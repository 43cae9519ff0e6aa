#pragma once

#include <QStringList>
#include <QValidator>

class QLineEdit;
class QPlainTextEdit;

namespace tavirel {

// The lines of a note box as the user typed them: one per paragraph, ended only by a real
// line break (Enter, or a line separator in text the program set). How the box wraps a long
// paragraph at its width and font is display only, so the lines stay the same at any font
// and width. An empty line after a final line break does not count; an empty box has none.
QStringList typedLines(const QPlainTextEdit &box);

// Puts lines into a box, each followed by a line break, the last one too, so the caret can
// start a new line at the end; typedLines gives the same lines back.
void setBoxLines(QPlainTextEdit &box, const QStringList &lines);

// Removes from a box every character Windows-1252 cannot store as soon as it enters, so
// nothing the user sees is lost on saving. It works after the fact, as its own edit: for text
// the user puts in, NoteBox (note_box_widget.h) filters before the text enters and keeps
// undo whole; this stays as the net for text the program sets. A second call does nothing.
void keepCp1252Only(QPlainTextEdit &box);

// Accepts only text the Windows-1252 code page can store.
class Cp1252Validator final : public QValidator
{
public:
    explicit Cp1252Validator(QObject *parent);
    State validate(QString &input, int &pos) const override;
};

// At most maxTypedLength characters can be typed or pasted into the edit; a longer text set
// with setUncutText stays whole and can be shortened, never lengthened.
void limitTypedLength(QLineEdit &edit, int maxTypedLength);
void setUncutText(QLineEdit &edit, const QString &text);

} // namespace tavirel
