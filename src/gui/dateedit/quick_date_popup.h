#pragma once

#include "core/dates/calendar_grid.h"
#include "core/dates/date_locale.h"

#include <QDate>
#include <QDialog>
#include <QFont>

#include <array>
#include <functional>

class QPainter;

namespace tavirel {

class QuickDateEdit;

// The month calendar that drops down under a date edit: a borderless modal window that
// draws a header with the date and two month buttons, the day names and a grid of days.
// Keys and the mouse move the selected day; Enter or a click on a day confirms, Escape or
// a click outside the active areas cancels.
class QuickDatePopup final : public QDialog
{
    Q_OBJECT
public:
    enum ModalResult
    {
        Confirmed = 1,
        Cancelled = 2
    };

    // Measures the font, sizes the window and places it under the owner (above it near the
    // screen's bottom). The owner also gives the date locale and today's date.
    explicit QuickDatePopup(QuickDateEdit *owner, const QFont &font = calendarFont());
    Q_DISABLE_COPY_MOVE(QuickDatePopup)

    // "MS Sans Serif" at 6 points where it exists, else the closest small sans-serif.
    static QFont calendarFont();

    // Starts at date (today when it is null) and runs modally. On Confirmed, date becomes the
    // chosen one; on Cancelled, it is untouched.
    ModalResult pick(QDate &date);

    // Makes the date current; the grid is refilled and the window repainted only when the
    // month changes.
    void goToDate(const QDate &date);
    // Shows cell as the selected day and the previous selection as a plain day, by
    // repainting just those two cells.
    void drawSelectedDay(int cell);

    QRect cellRect(int cell) const { return m_layout.cellRect(cell); }
    int cellAt(int x, int y) const { return m_layout.cellAt(x, y); }
    const CalendarLayout &layout() const { return m_layout; }

    QDate currentDate() const { return m_currentDate; }
    int currentCell() const { return m_currentCell; }
    int previousCell() const { return m_previousCell; }
    bool isTracking() const { return m_tracking; }
    const std::array<QString, kCalendarCells> &dayCells() const { return m_dayCells; }
    QString headerText() const;
    // The name over a column of days, 1 (Sunday) to 7.
    static QString dayName(int column);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void handleKey(int key);
    void pressAt(const QPoint &point);
    void dragTo(const QPoint &point);
    void endPress();
    // A key or month-button step: moves there and shows the new day selected.
    void step(CalendarStep step);
    void moveTo(const QDate &date);
    bool holdsDay(int cell) const;
    void drawCell(QPainter &painter, int cell) const;
    void drawMonthButton(QPainter &painter, const QRect &button, bool previous) const;

    QFont m_font;
    QFont m_boldFont;
    CalendarLayout m_layout;
    DateLocale m_locale;
    std::function<QDate()> m_today;
    std::array<QString, kCalendarCells> m_dayCells;
    int m_currentCell = 0;
    int m_previousCell = 0;
    QDate m_currentDate;
    bool m_tracking = false;
    bool m_gridFilled = false;
};

} // namespace tavirel
