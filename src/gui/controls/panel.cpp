#include "gui/controls/panel.h"

#include "gui/appearance/contrast.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace tavirel {

namespace {

// The classic 3-D colours around a button-face panel.
const QColor kHighlight(0xFF, 0xFF, 0xFF);
const QColor kShadow(0xA0, 0xA0, 0xA0);
const QColor kLight(0xE3, 0xE3, 0xE3);
const QColor kDarkShadow(0x69, 0x69, 0x69);

// Draws a frame of the given width, top-left in one colour and bottom-right in the other,
// and shrinks the rectangle by it.
void drawFrame(QPainter &painter, QRect &rect, const QColor &topLeft, const QColor &bottomRight,
               int width)
{
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
        painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
        painter.setPen(bottomRight);
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        rect.adjust(1, 1, -1, -1);
    }
}

void drawBevel(QPainter &painter, QRect &rect, Panel::Bevel bevel, int width)
{
    if (bevel == Panel::Raised)
        drawFrame(painter, rect, kHighlight, kShadow, width);
    else if (bevel == Panel::Lowered)
        drawFrame(painter, rect, kShadow, kHighlight, width);
}

} // namespace

Panel::Panel(QWidget *parent) : QWidget(parent) {}

Panel::~Panel() = default;

void Panel::setBevelOuter(Bevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel)
{
    m_bevelInner = bevel;
    update();
}

void Panel::setBevelWidth(int width)
{
    m_bevelWidth = std::max(1, width);
    update();
}

void Panel::setBorderWidth(int width)
{
    m_borderWidth = std::max(0, width);
    update();
}

void Panel::setSingleBorder(bool single)
{
    m_singleBorder = single;
    update();
}

void Panel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect inner = rect();
    painter.fillRect(inner, palette().window());
    if (m_singleBorder) {
        // The sunken client edge of a bordered window.
        drawFrame(painter, inner, kShadow, kHighlight, 1);
        drawFrame(painter, inner, kDarkShadow, kLight, 1);
    }
    drawBevel(painter, inner, m_bevelOuter, m_bevelWidth);
    inner.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    drawBevel(painter, inner, m_bevelInner, m_bevelWidth);
    if (!m_caption.isEmpty()) {
        painter.setFont(font());
        // A caption that would not read on the panel's colour (the window text of a dark
        // palette on a light swatch) is drawn in black or white instead.
        painter.setPen(readableTextColour(palette().color(QPalette::Window),
                                          palette().color(QPalette::WindowText)));
        painter.drawText(inner, Qt::AlignCenter, m_caption);
    }
    // A panel that acts as a button shows when the keyboard is on it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void Panel::mousePressEvent(QMouseEvent *event)
{
    if (m_click.press(*event))
        event->accept(); // keeps the release for this control
    else
        QWidget::mousePressEvent(event);
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(*event, rect());
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace tavirel
