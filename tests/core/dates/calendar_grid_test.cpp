/*
 * Checks the month grid of a calendar popup: how days fall into 42 numbered cells, how key steps
 * move a date, how font metrics size the window, which points hit which area and where the popup
 * opens. Cells are numbered from 1, seven to a row starting on Sunday, and that numbering ties the
 * month layout, the date lookup and the hit tests together. The tests share no state.
 */
#include "core/dates/calendar_grid.h"

#include "core/common/error.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

TEST(CalendarGrid, MonthLengths)
{
    struct Case
    {
        int month;
        int year;
        int days;
    };
    // The century rule decides two rows: 1900 divides by 100 but not by 400, so it has no 29
    // February, while 2000 has one.
    const Case cases[] = {{1, 2005, 31}, {2, 2004, 29}, {2, 2003, 28}, {2, 1900, 28},
                          {2, 2000, 29}, {4, 2004, 30}, {9, 1, 30},    {12, 9999, 31}};
    for (const Case &c : cases)
        EXPECT_EQ(daysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

// Filled cells of a month, as "first-last".
std::string filledCells(int year, int month)
{
    const auto cells = monthCells(year, month);
    int first = 0;
    int last = 0;
    for (int cell = 1; cell <= kCalendarCells; ++cell) {
        const QString text = cells[cell - 1];
        // A blank cell holds two spaces; an empty string would fail the number check below.
        if (text == QStringLiteral("  "))
            continue;
        if (first == 0)
            first = cell;
        // Days must run on without a gap: with day 1 in cell 7, cell 37 must read 31.
        EXPECT_EQ(text, QString::number(cell - first + 1)) << "cell " << cell;
        last = cell;
    }
    return std::to_string(first) + "-" + std::to_string(last);
}

TEST(CalendarGrid, MonthLayouts)
{
    struct Case
    {
        int year;
        int month;
        const char *cells;
    };
    // The first cell is the weekday of the 1st, Sunday being 1, and the last is first + days - 1:
    // January 2005 gives 7 + 31 - 1 = 37.
    const Case cases[] = {
        {2005, 1, "7-37"},  // 31 days from a Saturday: six week rows
        {2009, 2, "1-28"},  // 28 days from a Sunday: the last two rows empty
        {2004, 2, "1-29"},  // leap February from a Sunday
        {2004, 6, "3-32"},  // from a Tuesday
        {2004, 12, "4-34"}, // from a Wednesday
        {1, 1, "2-32"},     // 1 January of year 1 was a Monday
        {9999, 12, "4-34"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(filledCells(c.year, c.month), c.cells) << c.year << "-" << c.month;
    EXPECT_EQ(cellOfDate(QDate(2004, 6, 15)), 17);
    EXPECT_EQ(cellOfDate(QDate(2005, 1, 31)), 37);
}

std::string stepped(const QDate &from, CalendarStep step)
{
    // A refused step becomes its message text, so one table column can hold either a date or an
    // error.
    try {
        return stepDate(from, step).toString(Qt::ISODate).toStdString();
    } catch (const Error &error) {
        return error.message().toStdString();
    }
}

TEST(CalendarGrid, KeySteps)
{
    using S = CalendarStep;
    const std::string encoding = "Argument incorrect pour l'encodage de date";
    struct Case
    {
        QDate from;
        CalendarStep step;
        std::string to;
    };
    // A step forward can run past a short month: 31 January 2005 plus 31 days is 3 March. A step
    // back from 31 March stops at the end of February instead. The edges differ too: forward from
    // December 9999 keeps the date, back from January of year 1 gives the error.
    const Case cases[] = {
        {QDate(2005, 1, 15), S::NextMonth, "2005-02-15"},
        {QDate(2005, 1, 31), S::NextMonth, "2005-03-03"},
        {QDate(2004, 1, 31), S::NextMonth, "2004-03-02"},
        {QDate(2004, 12, 31), S::NextMonth, "2005-01-31"},
        {QDate(2005, 3, 31), S::PreviousMonth, "2005-02-28"},
        {QDate(2005, 1, 15), S::PreviousMonth, "2004-12-15"},
        {QDate(2004, 3, 31), S::PreviousMonth, "2004-02-29"},
        {QDate(2004, 2, 29), S::NextYear, "2005-02-28"},
        {QDate(2004, 2, 29), S::PreviousYear, "2003-02-28"},
        {QDate(2004, 6, 15), S::NextYear, "2005-06-15"},
        {QDate(2004, 12, 31), S::NextDay, "2005-01-01"},
        {QDate(2005, 1, 1), S::PreviousDay, "2004-12-31"},
        {QDate(2004, 6, 15), S::NextWeek, "2004-06-22"},
        {QDate(2004, 6, 3), S::PreviousWeek, "2004-05-27"},
        // The edges of years 1 to 9999: month and year steps fail as the run time's date
        // encoding does; day steps keep the date.
        {QDate(1, 1, 15), S::PreviousMonth, encoding},
        {QDate(1, 2, 15), S::PreviousMonth, "0001-01-15"},
        {QDate(1, 6, 15), S::PreviousYear, encoding},
        {QDate(9999, 6, 15), S::NextYear, encoding},
        {QDate(9998, 6, 15), S::NextYear, "9999-06-15"},
        {QDate(9999, 12, 15), S::NextMonth, "9999-12-15"},
        {QDate(9999, 12, 31), S::NextDay, "9999-12-31"},
        {QDate(9999, 12, 28), S::NextWeek, "9999-12-28"},
        {QDate(1, 1, 1), S::PreviousDay, "0001-01-01"},
        {QDate(1, 1, 5), S::PreviousWeek, "0001-01-05"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stepped(c.from, c.step), c.to)
            << c.from.toString(Qt::ISODate).toStdString() << " step " << int(c.step);
}

TEST(CalendarLayout, SizeFromFontMetrics)
{
    struct Case
    {
        int averageCharWidth;
        int height;
        int cellUnit;
        int rowHeight;
        QSize window;
    };
    // The cell unit is 1.6 times the character width and the row height 4/3 of the font height,
    // both rounded to nearest. With 8 and 17 the window is 21 * 8 + 8 = 176 wide and 8 * 17 + 2 =
    // 138 high.
    const Case cases[] = {
        {5, 13, 8, 17, QSize(176, 138)},  {4, 9, 6, 12, QSize(134, 98)}, // 6.4 and 12
        {6, 13, 10, 17, QSize(218, 138)},                                // 9.6 and 17.33
        {7, 16, 11, 21, QSize(239, 170)},                                // 11.2 and 21.33
        {3, 11, 5, 15, QSize(113, 122)},                                 // 4.8 and 14.67
    };
    for (const Case &c : cases) {
        const CalendarLayout layout = CalendarLayout::fromFontMetrics(c.averageCharWidth, c.height);
        EXPECT_EQ(layout.cellUnit(), c.cellUnit) << c.averageCharWidth;
        EXPECT_EQ(layout.rowHeight(), c.rowHeight) << c.height;
        EXPECT_EQ(layout.windowSize(), c.window) << c.averageCharWidth << "x" << c.height;
    }
}

// left, top, right, bottom with right and bottom exclusive.
QRect edges(int left, int top, int right, int bottom)
{
    // QRect takes a width and a height, so the exclusive edges are turned into sizes here.
    return QRect(left, top, right - left, bottom - top);
}

TEST(CalendarLayout, Areas)
{
    // A column is 3 * 8 = 24 pixels wide after a margin of 4, and the grid starts at 36. Cell 9 is
    // row 2, column 2: left 4 + 24 = 28, top 36 + 17 = 53.
    const CalendarLayout layout(8, 17);
    EXPECT_EQ(layout.previousButton(), edges(4, 2, 20, 18));
    EXPECT_EQ(layout.nextButton(), edges(156, 2, 172, 18));
    EXPECT_EQ(layout.header(176), edges(20, 2, 156, 17));
    EXPECT_EQ(layout.dayNameBox(1), edges(4, 19, 28, 36));
    EXPECT_EQ(layout.dayNameBox(7), edges(148, 19, 172, 36));
    EXPECT_EQ(layout.dayGrid(), edges(4, 36, 172, 138));
    EXPECT_EQ(layout.cellRect(1), edges(4, 36, 28, 53));
    EXPECT_EQ(layout.cellRect(9), edges(28, 53, 52, 70));
    EXPECT_EQ(layout.cellRect(42), edges(148, 121, 172, 138));
}

TEST(CalendarLayout, HitTestsIncludeAllFourEdges)
{
    const CalendarLayout layout(8, 17);
    struct Case
    {
        QPoint point;
        bool previous;
        bool next;
        bool grid;
    };
    // Right and bottom edges count as hits, though the rectangles in Areas exclude them: (20, 18)
    // still hits the previous button, which ends there.
    const Case cases[] = {
        {QPoint(4, 2), true, false, false},      {QPoint(20, 18), true, false, false},
        {QPoint(21, 10), false, false, false},   {QPoint(156, 2), false, true, false},
        {QPoint(172, 18), false, true, false},   {QPoint(155, 10), false, false, false},
        {QPoint(4, 36), false, false, true},     {QPoint(172, 138), false, false, true},
        {QPoint(3, 100), false, false, false},   {QPoint(100, 35), false, false, false},
        {QPoint(173, 100), false, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(layout.hitsPreviousButton(c.point), c.previous)
            << c.point.x() << "," << c.point.y();
        EXPECT_EQ(layout.hitsNextButton(c.point), c.next) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(layout.hitsDayGrid(c.point), c.grid) << c.point.x() << "," << c.point.y();
    }
}

TEST(CalendarLayout, CellAtPoints)
{
    const CalendarLayout layout(8, 17);
    struct Case
    {
        int x;
        int y;
        int cell;
    };
    // At (100, 53) the column edge goes left to column 4 and the row edge down to row 2, so the
    // cell is 7 + 4 = 11. A point on the grid's border, such as (172, 40), satisfies hitsDayGrid
    // yet has no cell.
    const Case cases[] = {
        {5, 37, 1},
        {27, 52, 1},
        {28, 40, 1}, // a shared column edge belongs to the left
                     // column
        {29, 40, 2},
        {100, 53, 11}, // a row edge belongs to the lower row
        {171, 137, 42},
        {4, 40, -1}, // the grid's own edges are not inside it
        {172, 40, -1},
        {100, 36, -1},
        {100, 138, -1},
        {100, 20, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layout.cellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(PopupPlacement, UnderTheOwnerInsideTheScreen)
{
    const QSize popup(176, 138);
    const QRect screen(0, 0, 1024, 768);
    struct Case
    {
        const char *name;
        QRect owner;
        QRect screen;
        QPoint position;
    };
    // The popup opens one pixel right of the owner's left edge and one below its bottom: 200 + 21
    // + 1 = 222. Touching the screen edge is allowed, as 848 + 176 = 1024; past it, the left
    // becomes 1024 - 176 - 1 = 847. Past the bottom it moves above the owner: 700 - 138 = 562.
    const Case cases[] = {
        {"under", QRect(100, 200, 97, 21), screen, QPoint(101, 222)},
        {"right edge reached exactly", QRect(847, 200, 97, 21), screen, QPoint(848, 222)},
        {"past the right edge", QRect(900, 200, 97, 21), screen, QPoint(847, 222)},
        {"bottom reached exactly", QRect(100, 608, 97, 21), screen, QPoint(101, 630)},
        {"past the bottom", QRect(100, 700, 97, 21), screen, QPoint(101, 562)},
        {"bottom right corner", QRect(1000, 740, 97, 21), screen, QPoint(847, 602)},
        {"second screen", QRect(1950, 100, 97, 21), QRect(1024, 0, 1024, 768), QPoint(1871, 122)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(popupPosition(c.owner, popup, c.screen), c.position) << c.name;
}

} // namespace
} // namespace tavirel
