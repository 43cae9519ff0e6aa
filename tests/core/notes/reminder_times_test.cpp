// Reminders that wait for a time, on the notes model and a fake clock: a reminder put off and
// its end, and a due day's time of day.
#include "notes_fixture.h"

#include "core/notes/due_evaluation.h"
#include "core/notes/notes_model.h"

#include <gtest/gtest.h>

namespace tavirel::test {
namespace {

const QDate today(2027, 1, 31);
QDateTime at(int hour, int minute, int days = 0)
{
    return QDateTime(today.addDays(days), QTime(hour, minute));
}

// Note 1 due in five days with a lead of five (inclusive: it is due), note 2 due today, note 3
// not due.
void fill(NotesModel &model)
{
    model.chooseLead(2);
    model.setDueDateText(1, QStringLiteral("05/02/2027"));
    model.setDueDateText(2, QStringLiteral("31/01/2027"));
    model.setDueDateText(3, QStringLiteral("28/02/2027"));
}

std::array<bool, noteCount> warned(const DueEvaluation &evaluation)
{
    std::array<bool, noteCount> result{};
    for (int k = 1; k <= noteCount; ++k)
        result.at(k - 1) = evaluation.warnsOf(k);
    return result;
}

TEST(PutOffs, ANotePutOffStaysDueButWarnsOfNothingUntilItsTime)
{
    NotesModel model;
    fill(model);
    model.setPutOff(1, putOffFrom(at(10, 0), PutOffChoice::OneHour));

    DueEvaluation evaluation = evaluateShowing(model, at(10, 59), frenchDateLocale());
    EXPECT_TRUE(evaluation.isDue(1));
    EXPECT_TRUE(evaluation.isPutOff(1));
    EXPECT_EQ(warned(evaluation), (std::array<bool, noteCount>{false, true}));
    EXPECT_TRUE(evaluation.anyToWarn);

    // Every due note put off: nothing to warn of, though both stay due.
    model.setPutOff(2, putOffFrom(at(10, 0), PutOffChoice::Tomorrow));
    evaluation = evaluateShowing(model, at(10, 59), frenchDateLocale());
    EXPECT_TRUE(evaluation.anyDue);
    EXPECT_FALSE(evaluation.anyToWarn);

    // Its time come, note 1's put-off ends (in the model too) and it warns again; note 2's
    // lasts until the next day.
    QList<int> ended;
    evaluation = evaluateShowing(model, at(11, 0), frenchDateLocale(), &ended);
    EXPECT_EQ(ended, QList<int>{1});
    EXPECT_TRUE(model.putOffText(1).isEmpty());
    EXPECT_EQ(warned(evaluation), (std::array<bool, noteCount>{true, false}));
    evaluation = evaluateShowing(model, at(0, 0, 1), frenchDateLocale(), &ended);
    EXPECT_EQ(ended, QList<int>{2});
    EXPECT_TRUE(evaluation.anyToWarn);
}

TEST(PutOffs, ChangingTheDueDateMovingOnOrClearingEndsIt)
{
    const DateLocale locale = frenchDateLocale();
    FakeClock clock;
    clock.set(at(9, 0));
    const struct
    {
        const char *what;
        std::function<void(NotesModel &)> change;
        bool ends;
    } cases[] = {
        {"a new due date", [](NotesModel &m) { m.setDueDateText(2, QStringLiteral("01/02/2027")); },
         true},
        {"moved on",
         [&locale](NotesModel &m) {
             m.setRepetition(2, Repetition::Weekly);
             ASSERT_TRUE(moveToNextOccurrence(m, 2, today, locale));
         },
         true},
        {"cleared", [&](NotesModel &m) { clearNote(m, 2, clock, locale); }, true},
        {"all cleared", [&](NotesModel &m) { clearAllNotes(m, clock, locale); }, true},
        {"a new title", [](NotesModel &m) { m.setTitle(2, QStringLiteral("Médecin")); }, false},
        {"a new lead", [](NotesModel &m) { m.chooseLead(4); }, false},
    };
    for (const auto &c : cases) {
        NotesModel model;
        fill(model);
        model.setPutOff(2, PutOff{}); // "Ne plus rappeler"
        c.change(model);
        EXPECT_EQ(model.putOffText(2).isEmpty(), c.ends) << c.what;
        EXPECT_EQ(isPutOff(model, 2, at(9, 0, 400)), !c.ends) << c.what;
    }
}

// A due date changed in the file by a program that knows nothing of put-offs ends it too,
// since the put-off names the date it was made for.
TEST(PutOffs, KeptThroughARestartAndEndedByADateChangedElsewhere)
{
    NotesModel model;
    fill(model);
    model.setPutOff(1, putOffFrom(at(10, 0), PutOffChoice::OneWeek));
    Settings stored = settingsFromBytes(formatSettings(model.settings()), Settings{});
    EXPECT_EQ(stored.putOffs.at(0), QStringLiteral("07/02/2027 00:00"));
    EXPECT_EQ(stored.putOffDueDates.at(0), QStringLiteral("05/02/2027"));

    NotesModel restarted;
    restarted.setSettings(stored);
    EXPECT_TRUE(isPutOff(restarted, 1, at(23, 59, 6)));
    EXPECT_FALSE(isPutOff(restarted, 1, at(0, 0, 7)));

    stored.dueDates.at(0) = QStringLiteral("06/02/2027");
    restarted.setSettings(stored);
    EXPECT_FALSE(isPutOff(restarted, 1, at(10, 0)));
    EXPECT_EQ(endPutOffs(restarted, at(10, 0)), QList<int>{1});
    EXPECT_TRUE(restarted.settings().putOffs.at(0).isEmpty());
}

TEST(PutOffs, AValueThatDoesNotReadCountsAsNoneAndIsKept)
{
    NotesModel model;
    fill(model);
    Settings settings = model.settings();
    settings.putOffs.at(1) = QStringLiteral("bientôt");
    settings.putOffDueDates.at(1) = QStringLiteral("30/01/2027");
    model.setSettings(settings);
    const DueEvaluation evaluation = evaluateShowing(model, at(10, 0), frenchDateLocale());
    EXPECT_TRUE(evaluation.warnsOf(2));
    EXPECT_EQ(model.putOffText(2), QStringLiteral("bientôt"));
    EXPECT_EQ(model.settings().putOffs, settings.putOffs);
    EXPECT_EQ(model.settings().putOffDueDates, settings.putOffDueDates);
}

TEST(PutOffs, NotificationsLeaveOutNotesPutOffAndNameThemAgainOnceForgotten)
{
    NotesModel model;
    fill(model);
    model.setPutOff(1, putOffFrom(at(10, 0), PutOffChoice::OneHour));
    DueNotifications notifications;
    QList<DueNote> named = notifications.notesToName(model, at(10, 30), frenchDateLocale());
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named.at(0).number, 2);
    // Its time come, note 1 is named; note 2 was named today already.
    named = notifications.notesToName(model, at(11, 0), frenchDateLocale());
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named.at(0).number, 1);
    // Put off and back again the same day: named again once forgotten.
    notifications.forget(2);
    EXPECT_EQ(notifications.notesToName(model, at(12, 0), frenchDateLocale()).size(), 1);
}

TEST(DueTimes, WarnOnceAtTheHourOfTheDueDayWhileTheProgramRuns)
{
    NotesModel model;
    fill(model);
    model.setDueTime(2, QTime(14, 30)); // due today
    model.setDueTime(1, QTime(14, 30)); // due in five days: not today
    model.setTitle(2, QStringLiteral("Médecin"));
    DueTimeWarnings warnings;
    const DateLocale locale = frenchDateLocale();

    EXPECT_TRUE(warnings.notesToWarn(model, at(9, 0), locale).isEmpty()); // starts the watch
    EXPECT_TRUE(warnings.notesToWarn(model, at(14, 29), locale).isEmpty());
    const QList<DueNote> notes = warnings.notesToWarn(model, at(14, 30), locale);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.at(0).number, 2);
    EXPECT_EQ(notes.at(0).title, QStringLiteral("Médecin"));
    EXPECT_EQ(notes.at(0).dueDate, QStringLiteral("31/01/2027"));
    EXPECT_TRUE(warnings.notesToWarn(model, at(14, 31), locale).isEmpty());

    // The clock set back across the hour: no second warning.
    EXPECT_TRUE(warnings.notesToWarn(model, at(14, 0), locale).isEmpty());
    EXPECT_TRUE(warnings.notesToWarn(model, at(14, 45), locale).isEmpty());
    // A new hour the same day is a new warning.
    model.setDueTime(2, QTime(16, 0));
    EXPECT_EQ(warnings.notesToWarn(model, at(16, 0), locale).size(), 1);
}

TEST(DueTimes, AStartAfterTheHourOrAPutOffWarnsOfNothingAndASuspendLosesNothing)
{
    const DateLocale locale = frenchDateLocale();
    NotesModel model;
    fill(model);
    model.setDueTime(2, QTime(14, 30));
    {
        DueTimeWarnings startedLate;
        EXPECT_TRUE(startedLate.notesToWarn(model, at(15, 0), locale).isEmpty());
        EXPECT_TRUE(startedLate.notesToWarn(model, at(15, 1), locale).isEmpty());
    }
    {
        // Asleep from 14:00 to 18:00: the first check after it warns.
        DueTimeWarnings suspended;
        suspended.notesToWarn(model, at(14, 0), locale);
        EXPECT_EQ(suspended.notesToWarn(model, at(18, 0), locale).size(), 1);
    }
    {
        DueTimeWarnings putOff;
        putOff.notesToWarn(model, at(14, 0), locale);
        model.setPutOff(2, putOffFrom(at(14, 0), PutOffChoice::OneHour));
        EXPECT_TRUE(putOff.notesToWarn(model, at(14, 30), locale).isEmpty());
    }
    {
        // Without a lead chosen no showing warns, and no hour either.
        Settings settings = model.settings();
        settings.leadIndex = 9;
        model.setSettings(settings);
        model.endPutOff(2);
        DueTimeWarnings noLead;
        noLead.notesToWarn(model, at(14, 0), locale);
        EXPECT_TRUE(noLead.notesToWarn(model, at(14, 30), locale).isEmpty());
    }
}

// A user who never puts a reminder off nor sets an hour keeps a file without these sections;
// once used, they are written, and emptied rather than removed.
TEST(ReminderKeys, WrittenOnlyOnceUsed)
{
    NotesModel model;
    fill(model);
    const QByteArray plain = formatSettings(model.settings());
    EXPECT_FALSE(plain.contains("[Rappel Reporte]"));
    EXPECT_FALSE(plain.contains("[Heure Note]"));

    model.setPutOff(2, PutOff{});
    model.setDueTime(2, QTime(8, 0));
    const QByteArray used = formatSettings(model.settings());
    EXPECT_TRUE(
        used.contains("[Rappel Reporte]\r\nReportN2=echeance\r\nEcheanceN2=31/01/2027\r\n"));
    EXPECT_TRUE(used.contains("[Heure Note]\r\nHeureN2=08:00\r\n"));
}

} // namespace
} // namespace tavirel::test
