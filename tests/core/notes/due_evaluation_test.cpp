// What the due dates of the model say on a day, and the watch for a new day.
#include "notes_fixture.h"

#include "core/common/error.h"
#include "core/notes/due_evaluation.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace tavirel::test {
namespace {

const QDate today(2004, 6, 15);

// Seven due dates as the model holds them, with the lead chosen by index.
void fill(NotesModel &model, int leadIndex, const std::array<QString, noteCount> &dates)
{
    model.chooseLead(leadIndex);
    for (int k = 1; k <= noteCount; ++k)
        model.setDueDateText(k, dates.at(k - 1));
}

TEST(DueEvaluation, DaysLeftDueNotesAndUnreadableDatesOfEveryNote)
{
    NotesModel model;
    // The lead of choice 1 is 2 days, inclusive.
    fill(model, 1,
         {QStringLiteral("15/06/2004"), QStringLiteral("17/06/2004"), QStringLiteral("18/06/2004"),
          QStringLiteral("01/06/2004"), QString(), QStringLiteral("31/02/2004"),
          QStringLiteral("16/06/2004")});
    const DueEvaluation evaluation = evaluateShowing(model, today, frenchDateLocale());

    EXPECT_EQ(model.todayText(), QStringLiteral("15/06/2004"));
    const std::array<DaysLeft, noteCount> left = {0, 2, 3, -14, std::nullopt, std::nullopt, 1};
    EXPECT_EQ(evaluation.daysLeft, left);
    const std::array<bool, noteCount> due = {true, true, false, true, false, false, true};
    EXPECT_EQ(evaluation.due, due);
    EXPECT_TRUE(evaluation.leadChosen);
    EXPECT_TRUE(evaluation.anyDue);
    EXPECT_TRUE(evaluation.anyPast);
    // Strictly inside the lead: due in exactly the lead is not, nor a note without a date.
    const std::array<bool, noteCount> inside = {true, false, false, true, false, false, true};
    EXPECT_EQ(evaluation.insideLead, inside);
    EXPECT_EQ(evaluation.unreadable,
              QStringList{QStringLiteral("'31/02/2004' n'est pas une date correcte")});
}

TEST(DueEvaluation, NothingDueWithoutAChosenLeadOrADateWithinIt)
{
    NotesModel model;
    fill(model, 0, {QStringLiteral("17/06/2004")});
    DueEvaluation evaluation = evaluateShowing(model, today, frenchDateLocale());
    EXPECT_TRUE(evaluation.leadChosen);
    EXPECT_FALSE(evaluation.anyDue);
    EXPECT_FALSE(evaluation.anyPast);

    // A lead read from a file whose index is none of the five: the showing warns of nothing.
    Settings settings = model.settings();
    settings.leadIndex = 7;
    model.setSettings(settings);
    evaluation = evaluateShowing(model, today, frenchDateLocale());
    EXPECT_FALSE(evaluation.leadChosen);
}

// A lead that does not read stops the evaluation, today's date already shown.
TEST(DueEvaluation, ALeadThatIsNoNumberIsAnError)
{
    NotesModel model;
    model.setLeadText(QStringLiteral("deux"));
    EXPECT_THROW(evaluateShowing(model, today, frenchDateLocale()), Error);
    EXPECT_EQ(model.todayText(), QStringLiteral("15/06/2004"));
    EXPECT_THROW(evaluateConfirmation(model, today, frenchDateLocale()), Error);
}

// A confirmation counts from today's date as shown, which the user may have changed.
TEST(DueEvaluation, AConfirmationCountsFromTheDateShown)
{
    NotesModel model;
    fill(model, 1, {QStringLiteral("20/06/2004")});
    model.setTodayText(QStringLiteral("18/06/2004"));
    const DueEvaluation evaluation = evaluateConfirmation(model, today, frenchDateLocale());
    EXPECT_EQ(evaluation.daysLeft.at(0), 2);
    EXPECT_TRUE(evaluation.isDue(1));
    EXPECT_EQ(model.todayText(), QStringLiteral("18/06/2004"));
}

// A repeating note is due, overdue and named exactly as a plain one with the same date.
TEST(DueEvaluation, ARepeatingNoteIsEvaluatedAsAPlainOne)
{
    NotesModel plain;
    NotesModel repeating;
    for (NotesModel *model : {&plain, &repeating})
        fill(*model, 1,
             {QStringLiteral("10/06/2004"), QStringLiteral("16/06/2004"),
              QStringLiteral("30/06/2004")});
    for (int k = 1; k <= 3; ++k)
        repeating.setRepetition(k, Repetition::Monthly);
    const DueEvaluation a = evaluateShowing(plain, today, frenchDateLocale());
    const DueEvaluation b = evaluateShowing(repeating, today, frenchDateLocale());
    EXPECT_EQ(a.daysLeft, b.daysLeft);
    EXPECT_EQ(a.due, b.due);
    EXPECT_EQ(a.insideLead, b.insideLead);
    DueNotifications notifications;
    EXPECT_EQ(notifications.notesToName(repeating, today, frenchDateLocale()).size(), 2);
}

// Dates written with dots or dashes (under de_DE or nl_NL by an earlier build) are the same
// days as with slashes under every locale; today's date and the notification's dates are
// written with slashes.
TEST(DueEvaluation, DatesWithDotsOrDashesAreTheSameDaysUnderEveryLocale)
{
    const DateLocale german = dateLocaleFor(QLocale(QLocale::German, QLocale::Germany));
    for (const DateLocale &locale : {frenchDateLocale(), german}) {
        NotesModel model;
        fill(model, 1,
             {QStringLiteral("15.06.2004"), QStringLiteral("17-06-2004"),
              QStringLiteral("18.06.2004"), QStringLiteral(" 01 . 06 . 2004 ")});
        const DueEvaluation evaluation = evaluateShowing(model, today, locale);
        EXPECT_EQ(model.todayText(), QStringLiteral("15/06/2004"));
        const std::array<DaysLeft, noteCount> left = {0, 2, 3, -14};
        EXPECT_EQ(evaluation.daysLeft, left);
        EXPECT_TRUE(evaluation.unreadable.isEmpty());

        DueNotifications notifications;
        QStringList named;
        for (const DueNote &note : notifications.notesToName(model, today, locale))
            named << note.dueDate;
        EXPECT_EQ(named, (QStringList{QStringLiteral("15/06/2004"), QStringLiteral("17/06/2004"),
                                      QStringLiteral("01/06/2004")}));

        // Today's date as a file of an earlier build holds it, for a confirmation.
        model.setTodayText(QStringLiteral("14.06.2004"));
        EXPECT_EQ(evaluateConfirmation(model, today, locale).daysLeft.at(0), 1);
    }
}

TEST(DueEvaluation, ATypedDateMarksItsNoteOnlyOnceItReads)
{
    const struct
    {
        const char *lead;
        const char *date;
        std::optional<bool> due;
    } cases[] = {
        {"2", "17/06/2004", true}, // at the lead
        {"2", "18/06/2004", false},
        {"2", "07/06/2004", true}, // past
        {"2", "", false},          // no date: never due
        {"x", "", false},
        {"2", "1", std::nullopt}, // typing in progress
        {"2", "17/13/2004", std::nullopt},
        {"x", "16/06/2004", std::nullopt}, // no lead that reads
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.lead) + " " + c.date);
        NotesModel model;
        model.setLeadText(QString::fromLatin1(c.lead));
        model.setDueDateText(4, QString::fromLatin1(c.date));
        EXPECT_EQ(isDueAfterEdit(model, 4, today, frenchDateLocale()), c.due);
    }
}

TEST(DueNotifications, NameEachDueNoteOnceADay)
{
    NotesModel model;
    fill(model, 1, {QStringLiteral("15/06/2004"), QString(), QStringLiteral("16/06/2004")});
    model.setTitle(1, QStringLiteral("Loyer"));
    DueNotifications notifications;

    QList<DueNote> named = notifications.notesToName(model, today, frenchDateLocale());
    ASSERT_EQ(named.size(), 2);
    EXPECT_EQ(named.at(0).number, 1);
    EXPECT_EQ(named.at(0).title, QStringLiteral("Loyer"));
    EXPECT_EQ(named.at(0).dueDate, QStringLiteral("15/06/2004"));
    EXPECT_EQ(named.at(1).number, 3);

    // The same day names nothing twice, but a note that became due then is named.
    EXPECT_TRUE(notifications.notesToName(model, today, frenchDateLocale()).isEmpty());
    model.setDueDateText(2, QStringLiteral("14/06/2004"));
    named = notifications.notesToName(model, today, frenchDateLocale());
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named.at(0).number, 2);

    // The next day names them all again; a lead that does not read names none.
    EXPECT_EQ(notifications.notesToName(model, today.addDays(1), frenchDateLocale()).size(), 3);
    model.setLeadText(QStringLiteral("x"));
    EXPECT_TRUE(notifications.notesToName(model, today.addDays(2), frenchDateLocale()).isEmpty());
}

TEST(DayWatch, TellsANewDayOnceTheDayDiffersFromTheLastEvaluation)
{
    FakeClock clock;
    FakeTimers timers(clock);
    clock.set(QDateTime(today, QTime(23, 0)));
    DayWatch watch(clock, timers);
    QList<QDate> days;
    QObject::connect(&watch, &DayWatch::newDay, [&days](const QDate &day) { days << day; });

    // A second past midnight, and every minute.
    EXPECT_EQ(timers.find(QStringLiteral("new day"))->interval(), 3600 * 1000 + 1000);
    EXPECT_EQ(timers.find(QStringLiteral("minute"))->interval(), DayWatch::checkInterval);

    // Before the first evaluation there is nothing to compare with.
    timers.advance(2 * 3600 * 1000);
    EXPECT_TRUE(days.isEmpty());

    watch.setEvaluatedDay(today);
    clock.set(QDateTime(today, QTime(23, 59, 30)));
    watch.check();
    timers.advance(31 * 1000);
    ASSERT_EQ(days, QList<QDate>{today.addDays(1)});
    // Each check tells it again until the new day has been evaluated.
    EXPECT_TRUE(timers.find(QStringLiteral("minute"))->isActive());
    watch.check();
    EXPECT_EQ(days.size(), 2);
    watch.setEvaluatedDay(today.addDays(1));
    watch.check();
    EXPECT_EQ(days.size(), 2);
}

} // namespace
} // namespace tavirel::test
