#include "gui/reminders/due_list_delegate.h"

#include "gui/appearance/contrast.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace tavirel {

void paintDueListRow(QPainter &painter, const QRect &rect, const DueListRow &row, const QFont &font,
                     const QColor &textColour)
{
    painter.save();
    // The text cell of a 19-pixel font drawn 2 pixels down is taller than the row: keep it
    // (and its descenders) out of the next row, which may not be redrawn after this one.
    painter.setClipRect(rect);

    const QColor rowColour = row.index % 2 != 0 ? kDueListOddRowColour : kDueListEvenRowColour;
    painter.fillRect(rect, rowColour);
    // The rows' colours are fixed and light, the text colour follows the palette: a dark
    // palette's light text gives way to black.
    const QColor inkColour = readableTextColour(rowColour, textColour);

    if (!row.text.isEmpty()) {
        QFont textFont = font;
        textFont.setBold(true);
        painter.setFont(textFont);
        painter.setPen(row.selected ? kDueListSelectedTextColour : inkColour);
        // The text cell's top left corner sits at +30,+2; Qt places text by its baseline.
        const QFontMetrics metrics(textFont);
        painter.drawText(QPoint(rect.left() + 30, rect.top() + 2 + metrics.ascent()), row.text);
    }

    if (row.hasFocus) {
        // A dotted rectangle on the row's edges, every other pixel set, in the text colour so
        // it shows on both row colours.
        QPen pen(inkColour, 0);
        pen.setDashPattern({1.0, 1.0});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void DueListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);

    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                       : !(item.state & QStyle::State_Active) ? QPalette::Inactive
                                                                              : QPalette::Active;
    const DueListRow row{index.row(), item.text, bool(item.state & QStyle::State_Selected),
                         bool(item.state & QStyle::State_HasFocus)};
    paintDueListRow(*painter, item.rect, row, item.font,
                    item.palette.color(group, QPalette::WindowText));
}

QSize DueListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), kDueListRowHeight};
}

} // namespace tavirel
