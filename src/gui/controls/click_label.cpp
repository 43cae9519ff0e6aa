#include "gui/controls/click_label.h"

#include <QEvent>
#include <QMouseEvent>

namespace tavirel {

TClickLabel::TClickLabel(QWidget *parent) : QLabel(parent) {}

TClickLabel::~TClickLabel() = default;

void TClickLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitWidth();
}

void TClickLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fitWidth();
}

void TClickLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitWidth();
}

void TClickLabel::fitWidth()
{
    // Only the width follows; the place and the height stay those of the layout.
    if (m_autoSize && !wordWrap())
        resize(sizeHint().width(), height());
}

void TClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_click.press(*event))
        event->accept(); // keeps the release for this control
    else
        QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(*event, rect());
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace tavirel
