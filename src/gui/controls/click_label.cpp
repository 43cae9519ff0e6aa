#include "gui/controls/click_label.h"

#include <QEvent>
#include <QMouseEvent>

namespace tavirel {

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

ClickLabel::~ClickLabel() = default;

void ClickLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitWidth();
}

void ClickLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fitWidth();
}

void ClickLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitWidth();
}

void ClickLabel::fitWidth()
{
    // Only the width follows; the place and the height stay those of the layout.
    if (m_autoSize && !wordWrap())
        resize(sizeHint().width(), height());
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_click.press(*event))
        event->accept(); // keeps the release for this control
    else
        QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(*event, rect());
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace tavirel
