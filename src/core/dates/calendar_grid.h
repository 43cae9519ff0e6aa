#pragma once

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace tavirel {

// The calendar popup's maths: month grids, date steps, geometry. Cells are numbered 1 to
// 42, six week rows of seven days from Sunday to Saturday.

inline constexpr int kCalendarCells = 42;

// 28 to 31.
int daysInMonth(int month, int year);

// Weekday of the month's first day, 1 = Sunday to 7 = Saturday.
int firstCellOfMonth(int year, int month);

// The cell holding the date in its month's grid.
int cellOfDate(const QDate &date);

// Each cell's text: the day number, or two blanks outside the month. Index 0 is cell 1.
std::array<QString, kCalendarCells> monthCells(int year, int month);

// Steps of the popup's keys and month buttons.
enum class CalendarStep
{
    PreviousMonth, // Page Up: the day lowered to the target month's length
    NextMonth,     // Page Down: plus the current month's length
    NextYear,      // End: 29 February becomes 28 February
    PreviousYear,  // Home: likewise
    PreviousDay,
    PreviousWeek,
    NextDay,
    NextWeek,
};

// The date a step leads to. Dates stay within years 1 to 9999: a month or year step that
// would leave them raises tavirel::Error with the date encoding message, which the error box
// shows, so the user learns why the calendar did not move; a day step that would leave them
// keeps the current date.
QDate stepDate(const QDate &current, CalendarStep step);

// current + days, or current when that leaves years 1 to 9999.
QDate offsetDate(const QDate &current, qint64 days);

// Placement and size of everything in the popup, from two font metrics.
class CalendarLayout final
{
public:
    // averageCharWidth and height are the font's text metrics in pixels.
    static CalendarLayout fromFontMetrics(int averageCharWidth, int height);
    CalendarLayout(int cellUnit, int rowHeight);

    int cellUnit() const { return m_cellUnit; }
    int rowHeight() const { return m_rowHeight; }
    QSize windowSize() const;

    QRect previousButton() const;
    QRect nextButton() const;
    QRect header(int clientWidth) const;
    QRect dayNameBox(int column) const; // column 1 to 7
    QRect dayGrid() const;
    QRect cellRect(int cell) const; // cell 1 to 42

    // Hit tests with the right and bottom edges included.
    bool hitsPreviousButton(const QPoint &point) const;
    bool hitsNextButton(const QPoint &point) const;
    bool hitsDayGrid(const QPoint &point) const;

    // The cell under a point strictly inside the grid, or -1.
    int cellAt(int x, int y) const;

private:
    int m_cellUnit;
    int m_rowHeight;
};

// Top-left corner of the popup: under the owner's client area (left + 1, bottom + 1), kept
// one pixel inside the screen's right edge, and above the owner when it would pass the
// screen's bottom. ownerClient is in screen coordinates.
QPoint popupPosition(const QRect &ownerClient, const QSize &popupSize, const QRect &screen);

} // namespace tavirel
