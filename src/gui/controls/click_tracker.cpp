/*
 * Remembers a left press until the next release.
 */
#include "gui/controls/click_tracker.h"

#include <QMouseEvent>
#include <QRect>

namespace tavirel {

bool ClickTracker::press(const QMouseEvent &event)
{
    m_pressed = event.button() == Qt::LeftButton;
    return m_pressed;
}

bool ClickTracker::release(const QMouseEvent &event, const QRect &area)
{
    const bool click =
        m_pressed && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
    // Whatever button is released, the press is over; a further click needs a new one.
    m_pressed = false;
    return click;
}

} // namespace tavirel
