#pragma once

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

class QFont;
class QPainter;
class QRect;

namespace tavirel {

// Rows of the due-notes list dueList: a fixed height, and colours that alternate so each
// slot's row stays easy to tell apart.
inline constexpr int kDueListRowHeight = 23;
// Odd rows (slots 2, 4, 6) take the tooltip colour, even rows (slots 1, 3, 5, 7) pure lime.
inline constexpr QColor kDueListOddRowColour{0xFF, 0xFF, 0xE1};
inline constexpr QColor kDueListEvenRowColour{0x00, 0xFF, 0x00};
// The title of the selected row turns red; the row keeps its own colour.
inline constexpr QColor kDueListSelectedTextColour{0xFF, 0x00, 0x00};

// What one row shows and how the list is drawing it.
struct DueListRow
{
    int index = 0;
    QString text;
    bool selected = false;
    bool hasFocus = false;
};

// Draws one row of dueList into `rect`: the row colour by parity, the title 30 pixels from
// the left and 2 below the top in `font` (bold, and red when the row is selected, `textColour`
// otherwise, or black when `textColour` does not read on the row's colour), and a dotted
// focus rectangle in that same colour around the row with the keyboard focus. Nothing is
// drawn outside `rect`.
void paintDueListRow(QPainter &painter, const QRect &rect, const DueListRow &row, const QFont &font,
                     const QColor &textColour);

// The delegate installed on dueList; the row's text is its display text and the font is
// the list's own.
class DueListDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DueListDelegate)
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace tavirel
