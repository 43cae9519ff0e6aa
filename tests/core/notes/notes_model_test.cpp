// The notes model: what it holds, what it signals, and the notes' bodies kept as stored until
// a view opens them.
#include "notes_fixture.h"

#include "core/common/error.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace tavirel::test {
namespace {

// Every signal of the model, in order, as "title 3", "changed" and so on.
class SignalLog
{
public:
    explicit SignalLog(NotesModel &model)
    {
        const auto note = [this](const char *what) {
            return
                [this, what](int k) { events << QString::fromLatin1(what) + QString::number(k); };
        };
        const auto plain = [this](const char *what) {
            return [this, what] { events << QString::fromLatin1(what); };
        };
        QObject::connect(&model, &NotesModel::titleChanged, note("title "));
        QObject::connect(&model, &NotesModel::dueDateChanged, note("due "));
        QObject::connect(&model, &NotesModel::bodyReplaced, note("body "));
        QObject::connect(&model, &NotesModel::leadChanged, plain("lead"));
        QObject::connect(&model, &NotesModel::appearanceChanged, plain("appearance"));
        QObject::connect(&model, &NotesModel::todayChanged, plain("today"));
        QObject::connect(&model, &NotesModel::settingsReplaced, plain("settings"));
        QObject::connect(&model, &NotesModel::changed, plain("changed"));
    }
    QStringList take() { return std::exchange(events, {}); }
    QStringList events;
};

TEST(NotesModel, SignalsEachActualChangeAndWhetherASaveStoresIt)
{
    NotesModel model;
    SignalLog log(model);

    model.setTitle(3, QStringLiteral("Loyer"));
    model.setDueDateText(3, QStringLiteral("01/07/2004"));
    EXPECT_EQ(log.take(), (QStringList{QStringLiteral("title 3"), QStringLiteral("changed"),
                                       QStringLiteral("due 3"), QStringLiteral("changed")}));
    // The same value again is no change.
    model.setTitle(3, QStringLiteral("Loyer"));
    model.setDueDateText(3, QStringLiteral("01/07/2004"));
    EXPECT_TRUE(log.take().isEmpty());

    // Today's date is shown and stored, but never a change to save on its own.
    model.setTodayText(QStringLiteral("15/06/2004"));
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("today")});

    model.chooseLead(2);
    EXPECT_EQ(model.leadIndex(), 2);
    EXPECT_EQ(model.leadText(), QStringLiteral("5"));
    EXPECT_EQ(log.take(), (QStringList{QStringLiteral("lead"), QStringLiteral("changed")}));
    // An index outside the five choices chooses nothing.
    model.chooseLead(5);
    model.chooseLead(-1);
    EXPECT_EQ(model.leadIndex(), 2);
    EXPECT_TRUE(log.take().isEmpty());

    model.setAppearance(NoteAppearance{255, QStringLiteral("Arial"), 0, 12});
    EXPECT_EQ(log.take(), (QStringList{QStringLiteral("appearance"), QStringLiteral("changed")}));
}

TEST(NotesModel, ABodyStaysAsStoredUntilAViewOpensItThenComesFromTheView)
{
    NotesModel model;
    SignalLog log(model);
    const QByteArray stored = "N2!un\r\nN2!deux\r\n";
    model.setStoredBody(2, stored);
    EXPECT_EQ(log.take(), (QStringList{QStringLiteral("body 2"), QStringLiteral("changed")}));
    EXPECT_FALSE(model.isBodyOpen(2));
    EXPECT_EQ(model.storedBody(2), stored);
    EXPECT_EQ(model.bodyLines(2), (QStringList{QStringLiteral("un"), QStringLiteral("deux")}));

    // The view takes the stored body and from then on holds the lines.
    QStringList inTheView;
    EXPECT_EQ(model.openBody(2, [&inTheView] { return inTheView; }), stored);
    EXPECT_TRUE(model.isBodyOpen(2));
    inTheView = {QStringLiteral("un"), QStringLiteral("deux et trois")};
    model.bodyEdited(2);
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("changed")});
    EXPECT_EQ(model.storedBody(2), QByteArray("N2!un\r\nN2!deux et trois\r\n"));
    EXPECT_EQ(model.storedNotes().at(1), model.storedBody(2));
    EXPECT_TRUE(model.storedNotes().at(0).isEmpty());

    // A body replaced from outside the view is stored again, and the view is told.
    model.setBodyLines(2, {QStringLiteral("remplacé")});
    EXPECT_FALSE(model.isBodyOpen(2));
    EXPECT_EQ(model.storedBody(2), QByteArray("N2!remplac\xE9\r\n"));
    EXPECT_EQ(log.take(), (QStringList{QStringLiteral("body 2"), QStringLiteral("changed")}));
}

// Only a body without a line is empty, stored or open: one empty line, or blanks, are text.
TEST(NotesModel, OnlyABodyWithoutALineIsEmpty)
{
    const struct
    {
        QStringList lines;
        bool empty;
    } cases[] = {
        {{}, true},
        {{QString()}, false},
        {{QStringLiteral("  ")}, false},
        {{QStringLiteral("mot")}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        NotesModel model;
        model.setBodyLines(1, c.lines);
        EXPECT_EQ(model.isBodyEmpty(1), c.empty);
        model.openBody(1, [&c] { return c.lines; });
        EXPECT_EQ(model.isBodyEmpty(1), c.empty);
    }
}

TEST(NotesModel, TakesAndGivesTheSettingsFilesKeys)
{
    Settings stored;
    stored.todayText = QStringLiteral("14/06/2004");
    stored.leadText = QStringLiteral("15");
    stored.noteColour = 255;
    stored.fontName = QStringLiteral("Arial");
    stored.fontColour = 32768;
    stored.fontSize = -13;
    for (int k = 1; k <= noteCount; ++k) {
        stored.titles.at(k - 1) = QStringLiteral("Titre %1").arg(k);
        stored.dueDates.at(k - 1) = QStringLiteral("0%1/07/2004").arg(k);
    }
    stored.leadIndex = 3;

    NotesModel model;
    SignalLog log(model);
    model.setSettings(stored);
    EXPECT_EQ(model.settings(), stored);
    // The lead is read before the due dates, whose views mark their tabs by it.
    const QStringList events = log.take();
    EXPECT_LT(events.indexOf(QStringLiteral("lead")), events.indexOf(QStringLiteral("due 1")));
    EXPECT_EQ(events.last(), QStringLiteral("settings"));

    // A chosen lead counts its own days, whatever days were stored beside it.
    stored.leadText = QStringLiteral("4");
    model.setSettings(stored);
    EXPECT_EQ(model.leadText(), QStringLiteral("15"));

    // A lead index outside the five choices leaves none chosen, which is stored as the second;
    // the stored days count then.
    stored.leadIndex = 9;
    model.setSettings(stored);
    EXPECT_EQ(model.leadIndex(), -1);
    EXPECT_EQ(model.leadText(), QStringLiteral("4"));
    EXPECT_EQ(model.settings().leadIndex, defaultLeadIndex);
}

// A cleared note has no body, its number as title and a date 31 calendar days on, read from
// the clock for each note.
TEST(NotesModel, ClearingEmptiesTheBodyNamesTheNoteAndDatesItAMonthOn)
{
    FakeClock clock;
    clock.set(QDateTime(QDate(2004, 1, 31), QTime(23, 59, 59)));
    const DateLocale locale = frenchDateLocale();
    NotesModel model;
    for (int k = 1; k <= noteCount; ++k) {
        model.setBodyLines(k, {QStringLiteral("texte")});
        model.setTitle(k, QStringLiteral("Titre"));
    }

    model.setRepetition(2, Repetition::Yearly);
    clearNote(model, 2, clock, locale);
    EXPECT_EQ(model.repetition(2), Repetition::None);
    EXPECT_TRUE(model.isBodyEmpty(2));
    EXPECT_EQ(model.title(2), QStringLiteral("Note2"));
    EXPECT_EQ(model.dueDateText(2), QStringLiteral("02/03/2004"));
    EXPECT_FALSE(model.isBodyEmpty(1));

    // Midnight strikes once note 3 has its date.
    QObject::connect(&model, &NotesModel::dueDateChanged, [&clock](int k) {
        if (k == 3)
            clock.set(QDateTime(QDate(2004, 2, 1), QTime(0, 0)));
    });
    clearAllNotes(model, clock, locale);
    for (int k = 1; k <= noteCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(model.isBodyEmpty(k));
        EXPECT_EQ(model.title(k), QStringLiteral("Note%1").arg(k));
        EXPECT_EQ(model.dueDateText(k),
                  k <= 3 ? QStringLiteral("02/03/2004") : QStringLiteral("03/03/2004"));
    }
}

// Moving on keeps the day occurrences count from; a date set by hand starts them anew.
TEST(NotesModel, MovingOnKeepsTheStartingDayAndATypedDateStartsAgain)
{
    const DateLocale locale = frenchDateLocale();
    const QDate today(2027, 2, 10);
    NotesModel model;
    model.chooseLead(1);
    model.setDueDateText(1, QStringLiteral("31/01/2027"));
    EXPECT_FALSE(moveToNextOccurrence(model, 1, today, locale)); // no repetition
    EXPECT_EQ(model.dueDateText(1), QStringLiteral("31/01/2027"));

    model.setRepetition(1, Repetition::Monthly);
    EXPECT_TRUE(moveToNextOccurrence(model, 1, today, locale));
    EXPECT_EQ(model.dueDateText(1), QStringLiteral("28/02/2027"));
    EXPECT_EQ(model.repetitionStart(1), QStringLiteral("31/01/2027"));
    EXPECT_TRUE(moveToNextOccurrence(model, 1, today, locale));
    EXPECT_EQ(model.dueDateText(1), QStringLiteral("31/03/2027"));

    // Stored, and read back the same.
    const Settings stored = model.settings();
    EXPECT_EQ(stored.repetitions.at(0), QStringLiteral("mois"));
    EXPECT_EQ(stored.repetitionStarts.at(0), QStringLiteral("31/01/2027"));
    NotesModel again;
    again.setSettings(stored);
    EXPECT_EQ(again.settings(), stored);
    EXPECT_EQ(again.repetition(1), Repetition::Monthly);

    // A date typed by the user is the new starting day.
    model.setDueDateText(1, QStringLiteral("30/04/2027"));
    EXPECT_EQ(model.repetitionStart(1), QString());
    EXPECT_TRUE(moveToNextOccurrence(model, 1, today, locale));
    EXPECT_EQ(model.dueDateText(1), QStringLiteral("30/05/2027"));

    // A due date that does not read is the user's to mend.
    model.setDueDateText(1, QStringLiteral("bientôt"));
    EXPECT_THROW(moveToNextOccurrence(model, 1, today, locale), Error);

    // Past the calendar's end there is no next due date: the note stays as it is, and reads.
    model.setDueDateText(1, QStringLiteral("15/12/9999"));
    model.setRepetition(1, Repetition::Monthly);
    EXPECT_FALSE(moveToNextOccurrence(model, 1, today, locale));
    EXPECT_EQ(model.dueDateText(1), QStringLiteral("15/12/9999"));
    EXPECT_EQ(model.repetitionStart(1), QString());
}

// A due date and a starting day written with dots or dashes (under another locale by an
// earlier build) move on as with slashes; the dates the model writes, a cleared note's too,
// have slashes under every locale.
TEST(NotesModel, DatesWithDotsOrDashesMoveOnAndClearToSlashes)
{
    const DateLocale german = dateLocaleFor(QLocale(QLocale::German, QLocale::Germany));
    NotesModel model;
    model.setDueDateText(1, QStringLiteral("28.02.2027"));
    model.setRepetition(1, Repetition::Monthly);
    model.setRepetitionStart(1, QStringLiteral("31-01-2027"));
    EXPECT_TRUE(moveToNextOccurrence(model, 1, QDate(2027, 3, 10), german));
    EXPECT_EQ(model.dueDateText(1), QStringLiteral("31/03/2027"));
    EXPECT_EQ(model.repetitionStart(1), QStringLiteral("31/01/2027"));

    FakeClock clock;
    clock.set(QDateTime(QDate(2004, 1, 31), QTime(12, 0)));
    clearNote(model, 2, clock, german);
    EXPECT_EQ(model.dueDateText(2), QStringLiteral("02/03/2004"));
}

// A value this version does not know reads as no repetition and stays in the file as it is,
// until the user chooses another.
TEST(NotesModel, AnUnknownRepetitionIsKeptAsStored)
{
    Settings settings;
    settings.repetitions.at(2) = QStringLiteral("chaque lune");
    NotesModel model;
    model.setSettings(settings);
    EXPECT_EQ(model.repetition(3), Repetition::None);
    EXPECT_EQ(model.settings().repetitions.at(2), QStringLiteral("chaque lune"));
    model.setRepetition(3, Repetition::None);
    EXPECT_EQ(model.settings().repetitions.at(2), QString());
}

} // namespace
} // namespace tavirel::test
