// The model's two files without a window: reading a folder, the autosave on fake timers, the
// backup of the files as the run found them, the files that are never saved over, the end of
// a run, and the due evaluation of what was read.
#include "notes_fixture.h"

#include "core/notes/due_evaluation.h"
#include "core/storage/file_stamp.h"

#include <QDir>
#include <gtest/gtest.h>
#include <utility>

namespace tavirel::test {
namespace {

const QString notesName = QStringLiteral("Notes.not");
const QString settingsName = QStringLiteral("Tavirel.ini");
const QString notesBackup = QStringLiteral("Notes.not~");
const QString settingsBackup = QStringLiteral("Tavirel.ini~");

const QByteArray startNotes = "N1!Payer le loyer\r\nN3!Vidange\r\nN3!et pneus\r\n";
const QByteArray startSettings = "[Echeance Note]\r\nDatN1=16/06/2004\r\nDatN3=30/06/2004\r\n"
                                 "[Date du jour]\r\nDatejour=14/06/2004\r\n"
                                 "[Titre Note]\r\nTitre 1=Loyer\r\nTitre 3=Auto\r\n"
                                 "[Valeur Notes]\r\nValeurEcheance=2\r\n"
                                 "[CONFIGURATION]\r\nRappel d'\xE9"
                                 "cheance=1\r\n";

// The whole path of the program's notes, with no widget at all: a folder is read, a note
// changes, the autosave saves it after its wait and keeps the files as they were found, and
// the due dates read are evaluated at a showing and at a new day.
TEST(NotesWithoutAWindow, ReadChangeAutosaveAndEvaluate)
{
    NotesFixture f;
    f.writeFile(notesName, startNotes);
    f.writeFile(settingsName, startSettings);
    f.load();
    EXPECT_TRUE(f.messages.events.isEmpty()) << f.messages.events.join('|').toStdString();
    EXPECT_EQ(f.model.title(1), QStringLiteral("Loyer"));
    EXPECT_EQ(f.model.dueDateText(3), QStringLiteral("30/06/2004"));
    EXPECT_EQ(f.model.bodyLines(3),
              (QStringList{QStringLiteral("Vidange"), QStringLiteral("et pneus")}));
    EXPECT_EQ(f.model.leadIndex(), 1);
    EXPECT_EQ(f.model.todayText(), QStringLiteral("14/06/2004"));

    f.model.setTitle(2, QStringLiteral("Impôts"));
    f.model.setBodyLines(2, {QStringLiteral("Déclarer avant le 30")});
    f.advance(Autosave::delay - 1);
    EXPECT_EQ(f.readFile(notesName), startNotes);
    f.advance(1);
    EXPECT_EQ(f.readFile(notesName), "N1!Payer le loyer\r\nN2!D\xE9"
                                     "clarer avant le 30\r\nN3!Vidange\r\nN3!et pneus\r\n");
    EXPECT_TRUE(f.readFile(settingsName).contains("Titre 2=Imp\xF4ts\r\n"));
    // The step back holds the files as the run found them.
    EXPECT_EQ(f.readFile(notesBackup), startNotes);
    EXPECT_EQ(f.readFile(settingsBackup), startSettings);
    EXPECT_FALSE(f.autosave->hasUnsavedChanges());

    // A later change saves again; the backup stays as it was.
    f.model.setDueDateText(2, QStringLiteral("30/06/2004"));
    f.advance(Autosave::delay);
    EXPECT_TRUE(f.readFile(settingsName).contains("DatN2=30/06/2004\r\n"));
    EXPECT_EQ(f.readFile(settingsBackup), startSettings);

    // The showing: note 1 is due in one day with a lead of two.
    DueEvaluation showing = evaluateShowing(f.model, f.clock.now().date(), f.locale);
    EXPECT_EQ(f.model.todayText(), QStringLiteral("15/06/2004"));
    EXPECT_TRUE(showing.anyDue);
    EXPECT_TRUE(showing.isDue(1));
    EXPECT_FALSE(showing.isDue(3));
    EXPECT_EQ(showing.daysLeft.at(2), 15);

    // Two weeks on, while out of sight: the next check names the due notes once.
    DayWatch watch(f.clock, f.timers);
    watch.setEvaluatedDay(f.clock.now().date());
    DueNotifications notifications;
    QList<DueNote> named;
    QObject::connect(&watch, &DayWatch::newDay, [&](const QDate &day) {
        watch.setEvaluatedDay(day);
        named << notifications.notesToName(f.model, day, f.locale);
    });
    f.clock.set(QDateTime(QDate(2004, 6, 28), QTime(10, 0)));
    f.advance(DayWatch::checkInterval);
    ASSERT_EQ(named.size(), 3);
    EXPECT_EQ(named.at(0).title, QStringLiteral("Loyer"));
    EXPECT_EQ(named.at(1).title, QStringLiteral("Impôts"));
    EXPECT_EQ(named.at(2).dueDate, QStringLiteral("30/06/2004"));
    // Nothing the evaluation did is a change to save.
    EXPECT_FALSE(f.autosave->hasUnsavedChanges());
}

TEST(NotesWithoutAWindow, TheFirstStartReadsNothingAndTheFirstSaveMakesTheFolder)
{
    NotesFixture f;
    const QString folder = f.path(QStringLiteral("neuf/Tavirel"));
    NotesStorage storage(f.model, folder, f.clock, f.messages);
    storage.load();
    EXPECT_TRUE(f.messages.events.isEmpty());
    EXPECT_FALSE(QDir(folder).exists());
    f.model.setTitle(1, QStringLiteral("Premier"));
    storage.save();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Notes.not")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Tavirel.ini")));
    // No backup of files that were not there.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Notes.not~")));
}

TEST(NotesWithoutAWindow, AnUnreadableNotesFileIsKeptAndTheRunsNotesGoBesideIt)
{
    NotesFixture f;
    const QByteArray utf16("\xFF\xFEN\0"
                           "1\0!\0x\0",
                           10);
    f.writeFile(notesName, utf16);
    f.writeFile(settingsName, startSettings);
    f.load();
    ASSERT_EQ(f.messages.events.size(), 1);
    EXPECT_EQ(f.messages.events.at(0), QStringLiteral("error: Le fichier ") + f.path(notesName) +
                                           QStringLiteral(" n'a pas été compris : il ne sera pas "
                                                          "remplacé."));

    f.model.setBodyLines(1, {QStringLiteral("nouveau")});
    f.advance(Autosave::delay);
    EXPECT_EQ(f.readFile(notesName), utf16);
    const QString recovery = QStringLiteral("Notes-secours-2004-06-15.not");
    EXPECT_EQ(f.readFile(recovery), "N1!nouveau\r\n");
    // Where they went is told once, not at every autosave.
    EXPECT_EQ(f.messages.events.size(), 2);
    EXPECT_TRUE(f.messages.events.at(1).contains(QDir::toNativeSeparators(f.path(recovery))));
    f.model.setBodyLines(1, {QStringLiteral("nouveau, encore")});
    f.advance(Autosave::delay);
    EXPECT_EQ(f.readFile(recovery), "N1!nouveau, encore\r\n");
    EXPECT_EQ(f.messages.events.size(), 2);
}

// A notes file gone with its backup still there: the user may take the backup's notes.
TEST(NotesWithoutAWindow, TheBackupIsOfferedWhenTheNotesFileIsMissing)
{
    const struct
    {
        const char *name;
        Answer answer;
        bool restored;
        bool notesWritten;
    } cases[] = {
        {"yes", Answer::Yes, true, true},
        {"no", Answer::No, false, true},
        // Nobody chose: neither file is written, and the next start asks again.
        {"unanswered", Answer::Unanswered, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NotesFixture f;
        f.writeFile(notesBackup, startNotes);
        f.writeFile(settingsName, startSettings);
        f.messages.answers << c.answer;
        f.load();
        ASSERT_FALSE(f.messages.events.isEmpty());
        EXPECT_TRUE(f.messages.events.at(0).startsWith(
            QStringLiteral("question: Impossible d'ouvrir le fichier ")));
        EXPECT_EQ(f.storage->restoredFromBackup(), c.restored);
        EXPECT_EQ(f.model.bodyLines(1).value(0),
                  c.restored ? QStringLiteral("Payer le loyer") : QString());
        // Restored notes are not in the notes file yet: the autosave writes them.
        EXPECT_EQ(f.autosave->hasUnsavedChanges(), c.restored);

        f.model.setTitle(5, QStringLiteral("Ajout"));
        f.advance(Autosave::delay);
        EXPECT_EQ(f.exists(notesName), c.notesWritten);
        EXPECT_EQ(f.readFile(settingsName).contains("Titre 5=Ajout"), c.notesWritten);
        if (c.restored) {
            EXPECT_EQ(f.readFile(notesName), startNotes);
        }
    }
}

TEST(NotesWithoutAWindow, SavesLeftBehindByAnInterruptedRunAreKeptAndTold)
{
    NotesFixture f;
    f.writeFile(notesName, startNotes);
    // A complete save that never got its name: it holds what was being saved.
    const QString leftover = QStringLiteral(".Notes.not.tavirel-AbC123");
    f.writeFile(leftover, "N1!plus r\xE9"
                          "cent\r\n");
    // Newer than the file it was to replace, at set times: the check holds at any moment.
    const QDateTime fileTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC);
    for (const auto &[name, time] :
         {std::pair{notesName, fileTime}, std::pair{leftover, fileTime.addSecs(60)}}) {
        QFile file(f.path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    f.load();
    ASSERT_EQ(f.messages.events.size(), 1);
    EXPECT_TRUE(f.messages.events.at(0).startsWith(
        QStringLiteral("message: Un enregistrement interrompu a été gardé sous le nom ")));
    EXPECT_FALSE(f.exists(leftover));
    const QStringList kept =
        QDir(f.dir.path()).entryList({QStringLiteral("Notes-interrompu-*.not")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(f.messages.events.at(0).endsWith(kept.at(0)));
    EXPECT_EQ(f.readFile(kept.at(0)), "N1!plus r\xE9"
                                      "cent\r\n");
    // The file itself is untouched.
    EXPECT_EQ(f.readFile(notesName), startNotes);
}

// A conflict copy whose save was cut short is sorted out as the data files' own saves are:
// the complete one is kept under a visible name and told, the incomplete one removed.
TEST(NotesWithoutAWindow, AConflictCopyCutShortIsKeptOrRemovedAsAnyInterruptedSave)
{
    NotesFixture f;
    f.writeFile(notesName, startNotes);
    const QString finished = QStringLiteral(".Notes (conflit 2026-12-16 14-03).not.tavirel-AbC123");
    const QString unfinished =
        QStringLiteral(".Notes (conflit 2026-12-16 14-03 2).not.tavirel-XyZ789.part");
    f.writeFile(finished, "N1!ma version\r\n");
    f.writeFile(unfinished, "N1!ma ver");
    f.load();
    EXPECT_FALSE(f.exists(finished));
    EXPECT_FALSE(f.exists(unfinished));
    const QStringList kept =
        QDir(f.dir.path()).entryList({QStringLiteral("Notes-interrompu-*.not")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(f.readFile(kept.at(0)), "N1!ma version\r\n");
    ASSERT_EQ(f.messages.events.size(), 1);
    EXPECT_TRUE(f.messages.events.at(0).endsWith(kept.at(0)));
    EXPECT_EQ(f.readFile(notesName), startNotes);
}

// A due date still being typed is stored as the date field will complete it once the focus
// leaves it, never as typed (a date without its year would mean another day once the year
// turns); one that does not read as a date leaves the stored date as it was. The field keeps
// what was typed.
TEST(NotesWithoutAWindow, ADueDateBeingTypedIsStoredAsTheFieldWillCompleteIt)
{
    NotesFixture f;
    f.writeFile(notesName, startNotes);
    f.writeFile(settingsName, startSettings);
    f.load();
    struct Case
    {
        QString typed;
        QByteArray stored;
    };
    const Case cases[] = {
        {QStringLiteral("25/12"), "DatN1=25/12/2004\r\n"},
        {QStringLiteral("/"), "DatN1=15/06/2004\r\n"}, // the fixture's today
        {QStringLiteral("3 mars 05"), "DatN1=03/03/2005\r\n"},
        {QStringLiteral("31.12.2026"), "DatN1=31/12/2026\r\n"},
        {QStringLiteral("45/12"), "DatN1=31/12/2026\r\n"}, // no day 45: as it was
        {QStringLiteral("25/"), "DatN1=31/12/2026\r\n"},
        {QString(), "DatN1=\r\n"},
    };
    for (const Case &c : cases) {
        f.model.setDueDateText(1, c.typed);
        f.advance(Autosave::delay);
        EXPECT_TRUE(f.readFile(settingsName).contains(c.stored)) << c.typed.toStdString();
        EXPECT_EQ(f.model.dueDateText(1), c.typed);
        EXPECT_FALSE(f.autosave->hasUnsavedChanges()) << c.typed.toStdString();
    }
    // The end of a run stores it so too.
    f.model.setDueDateText(3, QStringLiteral("1/7"));
    EXPECT_EQ(f.storage->saveAtEnd(f.path(QStringLiteral("copies"))), 0);
    EXPECT_TRUE(f.readFile(settingsName).contains("DatN3=01/07/2004\r\n"));
}

// A save writes a file only when what it would hold differs from what the file holds: a sync
// tool takes every write for a change, and an unchanged file written on one machine would
// stand against a change made on the other.
TEST(NotesWithoutAWindow, AFileIsWrittenOnlyWhenItsBytesWouldChange)
{
    NotesFixture f;
    f.writeFile(notesName, startNotes);
    f.writeFile(settingsName, startSettings);
    f.load();
    FileStamp notes = stampOf(f.path(notesName));
    FileStamp settings = stampOf(f.path(settingsName));

    f.model.setTitle(2, QStringLiteral("Banque"));
    f.advance(Autosave::delay);
    EXPECT_EQ(stampOf(f.path(notesName)), notes);
    EXPECT_NE(stampOf(f.path(settingsName)), settings);
    settings = stampOf(f.path(settingsName));

    f.model.setBodyLines(2, {QStringLiteral("relevé")});
    f.advance(Autosave::delay);
    EXPECT_NE(stampOf(f.path(notesName)), notes);
    EXPECT_EQ(stampOf(f.path(settingsName)), settings);
    notes = stampOf(f.path(notesName));

    // An ending run that changed nothing writes nothing.
    EXPECT_EQ(f.storage->saveAtEnd(f.path(QStringLiteral("copies"))), 0);
    EXPECT_EQ(stampOf(f.path(notesName)), notes);
    EXPECT_EQ(stampOf(f.path(settingsName)), settings);
}

// A file holding the same notes in another form (other line ends, its notes' lines apart) is
// written in the usual form at the next save, even when the notes did not change.
TEST(NotesWithoutAWindow, AFileInAnotherFormIsWrittenInTheUsualOne)
{
    const QByteArray forms[] = {"N1!a\nN1!b\n", "N1!a\r\nN2!b\r\nN1!c\r\n", "\xEF\xBB\xBFN1!a\r\n"};
    for (const QByteArray &form : forms) {
        NotesFixture f;
        f.writeFile(notesName, form);
        f.load();
        const StoredNotes read = f.model.storedNotes();
        f.model.setTitle(1, QStringLiteral("x"));
        f.advance(Autosave::delay);
        EXPECT_EQ(f.readFile(notesName), joinStoredNotes(read)) << form.toStdString();
    }
}

TEST(NotesWithoutAWindow, AFailingAutosaveTellsOnceRetriesAndTellsWhenItWorksAgain)
{
    NotesFixture f;
    f.writeFile(notesName, startNotes);
    f.load();
    QList<bool> marks;
    QObject::connect(f.autosave.get(), &Autosave::failingChanged,
                     [&marks](bool failing) { marks << failing; });
    // A folder where the notes file was: it cannot be replaced.
    ASSERT_TRUE(QFile::remove(f.path(notesName)));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(notesName));

    f.model.setBodyLines(1, {QStringLiteral("important")});
    f.advance(Autosave::delay);
    ASSERT_EQ(f.messages.events.size(), 1);
    EXPECT_TRUE(f.messages.events.at(0).startsWith(
        QStringLiteral("error: L'enregistrement automatique des notes a échoué :\r")));
    EXPECT_EQ(marks, QList<bool>{true});
    EXPECT_TRUE(f.autosave->isFailing());
    f.advance(Autosave::retryDelay);
    EXPECT_EQ(f.messages.events.size(), 1);

    ASSERT_TRUE(QDir(f.dir.path()).rmdir(notesName));
    f.advance(Autosave::retryDelay);
    EXPECT_EQ(f.readFile(notesName), "N1!important\r\nN3!Vidange\r\nN3!et pneus\r\n");
    EXPECT_EQ(marks, (QList<bool>{true, false}));
    EXPECT_EQ(f.messages.events.last(),
              QStringLiteral("message: L'enregistrement automatique fonctionne de nouveau : les "
                             "notes sont enregistrées."));
}

// Typing that never pauses is saved once the first change not saved is the longest wait old.
TEST(NotesWithoutAWindow, TheAutosaveWaitsForAPauseButNotForever)
{
    NotesFixture f;
    f.writeFile(notesName, startNotes);
    f.load();
    int savedAt = -1;
    for (int second = 1; second <= 40 && savedAt < 0; ++second) {
        f.model.setBodyLines(7, {QString(second, QLatin1Char('x'))});
        f.advance(1000);
        if (f.readFile(notesName) != startNotes)
            savedAt = second;
    }
    EXPECT_EQ(savedAt, Autosave::longestWait / 1000);

    // A change undone before the wait ends is nothing to save.
    const QByteArray saved = f.readFile(notesName);
    f.model.setTitle(4, QStringLiteral("x"));
    f.model.setTitle(4, QString());
    f.model.setTodayText(QStringLiteral("01/01/2005"));
    EXPECT_FALSE(f.autosave->hasUnsavedChanges());
}

// The end of a run saves once; when that fails the notes go to copies and the status says so.
TEST(NotesWithoutAWindow, AnEndingRunSavesOnceOrLeavesRecoveryCopies)
{
    NotesFixture f;
    f.writeFile(notesName, startNotes);
    f.load();
    f.model.setBodyLines(2, {QStringLiteral("dernier mot")});
    ASSERT_TRUE(QFile::remove(f.path(notesName)));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(notesName));
    f.storage->beginEnding();
    const QString copies = f.path(QStringLiteral("copies"));
    EXPECT_EQ(f.storage->saveAtEnd(copies), 1);
    const QStringList written = QDir(copies).entryList({QStringLiteral("*.not")}, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(QFile(copies + QLatin1Char('/') + written.at(0)).open(QIODevice::ReadOnly));
    // Nothing autosaves or asks any more.
    f.model.setTitle(1, QStringLiteral("trop tard"));
    f.advance(Autosave::retryDelay);
    EXPECT_TRUE(f.messages.events.isEmpty());

    ASSERT_TRUE(QDir(f.dir.path()).rmdir(notesName));
    EXPECT_EQ(f.storage->saveAtEnd(copies), 0);
    EXPECT_TRUE(f.readFile(notesName).contains("N2!dernier mot\r\n"));
}

} // namespace
} // namespace tavirel::test
