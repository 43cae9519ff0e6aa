#include "core/notes/due_evaluation.h"

#include "core/common/error.h"
#include "core/dates/date_conversions.h"
#include "core/notes/notes_model.h"

#include <algorithm>

namespace tavirel {

namespace {

std::array<DaysLeft, noteCount> daysLeftOfNotes(const NotesModel &model, const QDate &today,
                                                const DateLocale &locale, QStringList &unreadable)
{
    std::array<DaysLeft, noteCount> left{};
    for (int k = 1; k <= noteCount; ++k) {
        // A note without a due date is simply not due. A date text that does not read (only a
        // settings file edited by hand can hold one) must not keep the other notes from being
        // warned about: the note counts as not due and its text is reported.
        try {
            left.at(k - 1) = daysLeftOfText(model.dueDateText(k), today, locale);
        } catch (const Error &error) {
            unreadable << error.message();
        }
    }
    return left;
}

DueEvaluation evaluate(const NotesModel &model, int lead, const QDate &today,
                       const DateLocale &locale)
{
    DueEvaluation result;
    result.daysLeft = daysLeftOfNotes(model, today, locale, result.unreadable);
    result.leadChosen = model.leadIndex() >= 0 && model.leadIndex() <= 4;
    for (int i = 0; i < noteCount; ++i) {
        const DaysLeft days = result.daysLeft.at(i);
        result.due.at(i) = isDue(days, lead);
        result.anyDue = result.anyDue || result.due.at(i);
        result.anyPast = result.anyPast || (days && *days < 0);
        // A note without a due date is beyond any lead.
        result.insideLead.at(i) = days && *days < lead;
    }
    result.anyToWarn = result.anyDue;
    return result;
}

} // namespace

DueEvaluation evaluateShowing(NotesModel &model, const QDate &clockToday, const DateLocale &locale)
{
    model.setTodayText(textFromDate(clockToday, locale));
    const int lead = integerFromText(model.leadText());
    const QDate today = dateFromText(model.todayText(), locale, clockToday);
    return evaluate(model, lead, today, locale);
}

DueEvaluation evaluateShowing(NotesModel &model, const QDateTime &now, const DateLocale &locale,
                              QList<int> *ended)
{
    const QList<int> endedHere = endPutOffs(model, now);
    if (ended)
        *ended = endedHere;
    DueEvaluation result = evaluateShowing(model, now.date(), locale);
    markPutOffs(result, model, now);
    return result;
}

QList<int> endPutOffs(NotesModel &model, const QDateTime &now)
{
    QList<int> ended;
    for (int k = 1; k <= noteCount; ++k) {
        const std::optional<PutOff> putOff = model.putOff(k);
        if (putOff && !putOffHolds(*putOff, model.putOffDueDate(k), model.dueDateText(k), now)) {
            model.endPutOff(k);
            ended << k;
        }
    }
    return ended;
}

bool isPutOff(const NotesModel &model, int k, const QDateTime &now)
{
    const std::optional<PutOff> putOff = model.putOff(k);
    return putOff && putOffHolds(*putOff, model.putOffDueDate(k), model.dueDateText(k), now);
}

void markPutOffs(DueEvaluation &evaluation, const NotesModel &model, const QDateTime &now)
{
    evaluation.anyToWarn = false;
    for (int k = 1; k <= noteCount; ++k) {
        evaluation.putOff.at(k - 1) = evaluation.isDue(k) && isPutOff(model, k, now);
        evaluation.anyToWarn = evaluation.anyToWarn || evaluation.warnsOf(k);
    }
}

DueEvaluation evaluateConfirmation(const NotesModel &model, const QDate &clockToday,
                                   const DateLocale &locale)
{
    const int lead = integerFromText(model.leadText());
    const QDate today = dateFromText(model.todayText(), locale, clockToday);
    return evaluate(model, lead, today, locale);
}

std::optional<bool> isDueAfterEdit(const NotesModel &model, int k, const QDate &today,
                                   const DateLocale &locale)
{
    if (model.dueDateText(k).isEmpty())
        return false;
    try {
        const int lead = integerFromText(model.leadText());
        const QDate due = dateFromText(model.dueDateText(k), locale, today);
        return isDue(daysLeft(due, today), lead);
    } catch (const Error &) {
        return std::nullopt;
    }
}

QList<DueNote> DueNotifications::notesToName(const NotesModel &model, const QDate &today,
                                             const DateLocale &locale)
{
    return notesToName(model, today, locale, [](int) { return false; });
}

QList<DueNote> DueNotifications::notesToName(const NotesModel &model, const QDateTime &now,
                                             const DateLocale &locale)
{
    return notesToName(model, now.date(), locale,
                       [&model, &now](int k) { return isPutOff(model, k, now); });
}

QList<DueNote> DueNotifications::notesToName(const NotesModel &model, const QDate &today,
                                             const DateLocale &locale,
                                             const std::function<bool(int)> &skip)
{
    const std::optional<int> lead = tryIntegerFromText(model.leadText());
    if (!lead)
        return {};
    if (m_day != today) {
        m_day = today;
        m_named.clear();
    }
    QStringList unreadable; // reported when the window shows
    const std::array<DaysLeft, noteCount> left = daysLeftOfNotes(model, today, locale, unreadable);
    QList<DueNote> due;
    for (int k = 1; k <= noteCount; ++k) {
        // The date as the program writes it, whatever form the file gave it.
        if (isDue(left.at(k - 1), *lead) && !m_named.contains(k) && !skip(k))
            due << DueNote{k, model.title(k), textFromDate(today.addDays(*left.at(k - 1)), locale)};
    }
    for (const DueNote &note : std::as_const(due))
        m_named.insert(note.number);
    return due;
}

QList<DueNote> DueTimeWarnings::notesToWarn(const NotesModel &model, const QDateTime &now,
                                            const DateLocale &locale)
{
    const QDateTime since = m_lastCheck;
    m_lastCheck = now;
    // The first check starts the watch; a clock set back starts it again from there.
    if (!since.isValid() || now <= since || !reminderLead(model.leadIndex()))
        return {};
    QList<DueNote> notes;
    for (int k = 1; k <= noteCount; ++k) {
        const std::optional<QTime> time = model.dueTime(k);
        if (!time || model.dueDateText(k).isEmpty())
            continue;
        QDate due;
        try {
            due = dateFromText(model.dueDateText(k), locale, now.date());
        } catch (const Error &) {
            continue; // reported when the window shows
        }
        const QDateTime at = localMoment(due, *time);
        const QString key = QString::number(k) + QLatin1Char(' ') + textFromDate(due, locale) +
                            QLatin1Char(' ') + storedDueTime(*time);
        if (!at.isValid() || at <= since || at > now || m_warned.contains(key) ||
            isPutOff(model, k, now))
            continue;
        m_warned.insert(key);
        notes << DueNote{k, model.title(k), textFromDate(due, locale)};
    }
    return notes;
}

DayWatch::DayWatch(Clock &clock, Timers &timers, QObject *parent) : QObject(parent), m_clock(clock)
{
    m_dayTimer = timers.create(QStringLiteral("new day"), [this] { check(); });
    m_minuteTimer = timers.create(QStringLiteral("minute"), [this] { check(); });
    m_minuteTimer->start(checkInterval);
    armDayTimer();
}

DayWatch::~DayWatch() = default;

void DayWatch::armDayTimer()
{
    // A second past the start of the next day. Where the clocks go forward at midnight, 00:00
    // does not exist that day and the day starts at its first valid time (01:00, say). A day
    // the time zone skips altogether has no start at all: the minute timer alone then sees the
    // new day.
    const QDateTime now = m_clock.now();
    const QDateTime nextDay = now.date().addDays(1).startOfDay().addSecs(1);
    if (!now.isValid() || !nextDay.isValid()) {
        m_dayTimer->stop();
        return;
    }
    m_dayTimer->start(int(std::clamp<qint64>(now.msecsTo(nextDay), 1000, 86400000)));
}

void DayWatch::check()
{
    armDayTimer();
    // The minute timer is one-shot: each check starts the next wait.
    if (!m_minuteTimer->isActive())
        m_minuteTimer->start(checkInterval);
    const QDateTime now = m_clock.now();
    const QDate today = now.date();
    if (m_evaluatedDay.isValid() && today != m_evaluatedDay)
        Q_EMIT newDay(today);
    Q_EMIT checked(now);
}

} // namespace tavirel
