#pragma once

class QMouseEvent;
class QRect;

namespace tavirel {

// A click: the left button pressed and released over the control (a release elsewhere is
// no click). The clickable controls feed it their press and release events.
class ClickTracker final
{
public:
    // True when the press starts a click (the caller then keeps the event).
    bool press(const QMouseEvent &event);
    // True when the release ends a click over the given area.
    bool release(const QMouseEvent &event, const QRect &area);

private:
    bool m_pressed = false;
};

} // namespace tavirel
