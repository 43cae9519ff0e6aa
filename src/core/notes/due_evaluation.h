#pragma once

#include "core/common/note_slots.h"
#include "core/common/time_services.h"
#include "core/dates/date_locale.h"
#include "core/reminders/due_dates.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace tavirel {

class NotesModel;

// What the due dates of the model say on a given day, for the window to show: the days left
// of each note (nothing for a note without a due date), which notes are due, and the message
// of each due-date text that does not read (such a note counts as not due, and must not keep
// the others from being warned about).
struct DueEvaluation
{
    std::array<DaysLeft, noteCount> daysLeft{};
    QStringList unreadable;
    // A lead is chosen: without one a showing warns of nothing.
    bool leadChosen = false;
    std::array<bool, noteCount> due{};
    bool anyDue = false;
    // Some due date has passed, and the notes strictly inside the lead, which alone stay
    // marked after a confirmation that finds a past date.
    bool anyPast = false;
    std::array<bool, noteCount> insideLead{};

    bool isDue(int k) const { return due.at(k - 1); }
};

// The evaluation at a showing (or at a new day in a visible window): today's date, as the
// clock gives it, goes into the model first, then every note is evaluated against it with the
// lead in days the model holds. Throws the conversion error when that lead is not a number.
DueEvaluation evaluateShowing(NotesModel &model, const QDate &clockToday, const DateLocale &locale);

// The evaluation when the user confirms the due dates: against today's date as the model
// shows it. Throws the conversion error when the lead or that date does not read.
DueEvaluation evaluateConfirmation(const NotesModel &model, const QDate &clockToday,
                                   const DateLocale &locale);

// Whether note k is due once its date was typed or picked, for its tab to follow at once: false
// for a note without a due date, nothing while the text is not yet a date (typing in progress)
// or the lead is not a number.
std::optional<bool> isDueAfterEdit(const NotesModel &model, int k, const QDate &today,
                                   const DateLocale &locale);

// The notes a desktop notification names on a new day while the window is out of sight: the
// due notes not named yet that day, in note order. Nothing when the lead is not a number.
class DueNotifications
{
public:
    QList<DueNote> notesToName(const NotesModel &model, const QDate &today,
                               const DateLocale &locale);

private:
    QDate m_day;
    QSet<int> m_named;
};

// Watches for a new local day: at a second past the start of the next day, from the wall
// clock as it stands (re-armed at every check), and every minute, since a timer alone drifts
// across a suspend or a clock change. newDay is emitted once the day differs from the day of
// the last evaluation; before the first evaluation there is nothing to compare with.
class DayWatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DayWatch)
public:
    static constexpr int checkInterval = 60 * 1000;

    DayWatch(Clock &clock, Timers &timers, QObject *parent = nullptr);
    ~DayWatch() override;

    // What the timers run.
    void check();
    QDate evaluatedDay() const { return m_evaluatedDay; }
    void setEvaluatedDay(const QDate &day) { m_evaluatedDay = day; }

Q_SIGNALS:
    void newDay(const QDate &today);

private:
    void armDayTimer();

    Clock &m_clock;
    std::unique_ptr<Timer> m_dayTimer;
    std::unique_ptr<Timer> m_minuteTimer;
    QDate m_evaluatedDay;
};

} // namespace tavirel
