#include "core/dates/calendar_grid.h"

#include "core/common/error.h"

#include <QCoreApplication>
#include <cmath>

namespace tavirel {

namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

[[noreturn]] void encodingFailed()
{
    throw Error(QCoreApplication::translate("Dates", "Argument incorrect pour l'encodage de date"));
}

// left, top, right, bottom with right and bottom exclusive.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// Inside, or on any of the four edges (the exclusive right and bottom ones too).
bool withinEdges(const QRect &rect, const QPoint &point)
{
    return point.x() >= rect.left() && point.x() <= rect.left() + rect.width() &&
           point.y() >= rect.top() && point.y() <= rect.top() + rect.height();
}

bool inRange(const QDate &date)
{
    return date.isValid() && date.year() >= kFirstYear && date.year() <= kLastYear;
}

} // namespace

int daysInMonth(int month, int year)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (month == 2 && leap)
        return 29;
    return lengths[month - 1];
}

int firstCellOfMonth(int year, int month)
{
    // Qt counts Monday as 1 and Sunday as 7; the grid starts on Sunday.
    return QDate(year, month, 1).dayOfWeek() % 7 + 1;
}

int cellOfDate(const QDate &date)
{
    return firstCellOfMonth(date.year(), date.month()) + date.day() - 1;
}

std::array<QString, kCalendarCells> monthCells(int year, int month)
{
    const int first = firstCellOfMonth(year, month);
    const int last = first + daysInMonth(month, year) - 1;
    std::array<QString, kCalendarCells> cells;
    for (int cell = 1; cell <= kCalendarCells; ++cell) {
        cells[cell - 1] = (cell < first || cell > last) ? QStringLiteral("  ")
                                                        : QString::number(cell - first + 1);
    }
    return cells;
}

QDate offsetDate(const QDate &current, qint64 days)
{
    const QDate target = current.addDays(days);
    return inRange(target) ? target : current;
}

QDate stepDate(const QDate &current, CalendarStep step)
{
    int year = current.year();
    int month = current.month();
    int day = current.day();
    switch (step) {
    case CalendarStep::PreviousMonth:
        if (--month == 0) {
            month = 12;
            --year;
        }
        if (year < kFirstYear)
            encodingFailed();
        return QDate(year, month, qMin(day, daysInMonth(month, year)));
    case CalendarStep::NextMonth:
        return offsetDate(current, daysInMonth(month, year));
    case CalendarStep::NextYear:
    case CalendarStep::PreviousYear:
        year += step == CalendarStep::NextYear ? 1 : -1;
        if (year < kFirstYear || year > kLastYear)
            encodingFailed();
        if (month == 2 && day == 29)
            day = 28;
        return QDate(year, month, day);
    case CalendarStep::PreviousDay:
        return offsetDate(current, -1);
    case CalendarStep::PreviousWeek:
        return offsetDate(current, -7);
    case CalendarStep::NextDay:
        return offsetDate(current, 1);
    case CalendarStep::NextWeek:
        return offsetDate(current, 7);
    }
    return current;
}

CalendarLayout CalendarLayout::fromFontMetrics(int averageCharWidth, int height)
{
    // 1.6 and 4/3 of the metrics; neither can fall on a half, so the rounding mode is moot.
    return CalendarLayout(int(std::lround(averageCharWidth + 6.0 * averageCharWidth / 10.0)),
                          int(std::lround(height + height / 3.0)));
}

CalendarLayout::CalendarLayout(int cellUnit, int rowHeight)
    : m_cellUnit(cellUnit), m_rowHeight(rowHeight)
{
}

QSize CalendarLayout::windowSize() const
{
    return QSize(21 * m_cellUnit + 8, 8 * m_rowHeight + 2);
}

QRect CalendarLayout::previousButton() const
{
    return edges(4, 2, 20, 18);
}

QRect CalendarLayout::nextButton() const
{
    return edges(21 * m_cellUnit - 12, 2, 21 * m_cellUnit + 4, 18);
}

QRect CalendarLayout::header(int clientWidth) const
{
    return edges(20, 2, clientWidth - 20, m_rowHeight);
}

QRect CalendarLayout::dayNameBox(int column) const
{
    const int u = m_cellUnit;
    const int h = m_rowHeight;
    return edges(4 + 3 * u * (column - 1), h + 2, 4 + 3 * u * column, 2 * h + 2);
}

QRect CalendarLayout::dayGrid() const
{
    return edges(4, 2 * m_rowHeight + 2, 21 * m_cellUnit + 4, 8 * m_rowHeight + 2);
}

QRect CalendarLayout::cellRect(int cell) const
{
    const int row = (cell - 1) / 7 + 1;
    const int column = (cell - 1) % 7 + 1;
    const int u = m_cellUnit;
    const int h = m_rowHeight;
    return edges(4 + 3 * u * (column - 1), h * (row + 1) + 2, 4 + 3 * u * column,
                 h * (row + 2) + 2);
}

bool CalendarLayout::hitsPreviousButton(const QPoint &point) const
{
    return withinEdges(previousButton(), point);
}

bool CalendarLayout::hitsNextButton(const QPoint &point) const
{
    return withinEdges(nextButton(), point);
}

bool CalendarLayout::hitsDayGrid(const QPoint &point) const
{
    return withinEdges(dayGrid(), point);
}

int CalendarLayout::cellAt(int x, int y) const
{
    const QRect grid = dayGrid();
    const int right = grid.left() + grid.width();
    const int bottom = grid.top() + grid.height();
    if (x <= grid.left() || x >= right || y <= grid.top() || y >= bottom)
        return -1;
    const int row = int(double(y - 2) / m_rowHeight - 1);
    for (int column = 1; column <= 7; ++column) {
        if (x >= 4 + 3 * m_cellUnit * (column - 1) && x <= 4 + 3 * m_cellUnit * column)
            return 7 * (row - 1) + column;
    }
    return -1;
}

QPoint popupPosition(const QRect &ownerClient, const QSize &popupSize, const QRect &screen)
{
    const int screenRight = screen.left() + screen.width();
    const int screenBottom = screen.top() + screen.height();
    const int ownerBottom = ownerClient.top() + ownerClient.height();
    int left = ownerClient.left() + 1;
    if (left + popupSize.width() > screenRight)
        left = screenRight - popupSize.width() - 1;
    int top = ownerBottom + 1;
    if (top + popupSize.height() > screenBottom)
        top = ownerClient.top() - popupSize.height();
    return QPoint(left, top);
}

} // namespace tavirel
