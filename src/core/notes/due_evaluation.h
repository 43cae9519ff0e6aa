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
#include <functional>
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
    // The due notes whose reminder is put off: they stay due, but nothing warns of them; and
    // whether any due note is not put off, which alone warns.
    std::array<bool, noteCount> putOff{};
    bool anyToWarn = false;

    bool isDue(int k) const { return due.at(k - 1); }
    bool isPutOff(int k) const { return putOff.at(k - 1); }
    bool warnsOf(int k) const { return isDue(k) && !isPutOff(k); }
};

// The evaluation at a showing (or at a new day in a visible window): today's date, as the
// clock gives it, goes into the model first, then every note is evaluated against it with the
// lead in days the model holds. Throws the conversion error when that lead is not a number.
DueEvaluation evaluateShowing(NotesModel &model, const QDate &clockToday, const DateLocale &locale);

// The same at the clock's time `now`, with the reminders put off: those whose time has come or
// whose due date changed end first (in the model), then the due notes still put off are
// marked. The notes whose put-off ended go to `ended` when given.
DueEvaluation evaluateShowing(NotesModel &model, const QDateTime &now, const DateLocale &locale,
                              QList<int> *ended = nullptr);

// Ends in the model the reminders put off whose time has come at `now` or whose due date has
// changed since; one that does not read is kept as it is. Gives the notes whose put-off ended.
QList<int> endPutOffs(NotesModel &model, const QDateTime &now);

// Whether note k's reminder is put off at `now`.
bool isPutOff(const NotesModel &model, int k, const QDateTime &now);

// Marks in an evaluation the due notes put off at `now`.
void markPutOffs(DueEvaluation &evaluation, const NotesModel &model, const QDateTime &now);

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
    // The same at the clock's time `now`, leaving out the notes put off then.
    QList<DueNote> notesToName(const NotesModel &model, const QDateTime &now,
                               const DateLocale &locale);
    // Note k may be named again today (its put-off ended, or it was announced otherwise).
    void forget(int k) { m_named.remove(k); }

private:
    QList<DueNote> notesToName(const NotesModel &model, const QDate &today,
                               const DateLocale &locale, const std::function<bool(int)> &skip);

    QDate m_day;
    QSet<int> m_named;
};

// The notes whose time of day on their due day has come: each warns once for its due date
// and time, when that moment falls between two checks of a run (the first check starts the
// watch: a start after the hour warns as a showing does). A clock set back does not warn
// again of what was warned; a suspend across the hour warns at the first check after it.
// Notes put off, and all notes while no lead is chosen, warn of nothing.
class DueTimeWarnings
{
public:
    QList<DueNote> notesToWarn(const NotesModel &model, const QDateTime &now,
                               const DateLocale &locale);

private:
    QDateTime m_lastCheck;
    QSet<QString> m_warned;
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
    // Every check, after newDay if any: for what comes at a time of day.
    void checked(const QDateTime &now);

private:
    void armDayTimer();

    Clock &m_clock;
    std::unique_ptr<Timer> m_dayTimer;
    std::unique_ptr<Timer> m_minuteTimer;
    QDate m_evaluatedDay;
};

} // namespace tavirel
