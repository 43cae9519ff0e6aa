// The files changed by another program while the run goes on (a sync tool, an editor): taken
// in when nothing changed here, both versions kept when both sides changed, and nothing lost
// whatever the order of outside changes and local edits.
#include "notes_fixture.h"

#include "core/notes/outside_watch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace tavirel::test {
namespace {

const QString notesName = QStringLiteral("Notes.not");
const QString settingsName = QStringLiteral("Tavirel.ini");

const QByteArray startNotes = "N1!D\xE9part\r\nN2!deux\r\n";
const QByteArray startSettings = "[Echeance Note]\r\nDatN1=01/01/2030\r\n"
                                 "[Titre Note]\r\nTitre 1=Courses\r\n"
                                 "[Valeur Notes]\r\nValeurEcheance=2\r\n"
                                 "[CONFIGURATION]\r\nRappel d'\xE9"
                                 "cheance=1\r\n";
const QByteArray outsideNotes = "N1!Venu d'ailleurs\r\nN3!nouvelle note\r\n";

class OutsideChanges : public ::testing::Test, public NotesFixture
{
public:
    OutsideChanges()
    {
        writeFile(notesName, startNotes);
        writeFile(settingsName, startSettings);
        clock.set(QDateTime(QDate(2026, 12, 16), QTime(14, 3)));
        load();
        QObject::connect(storage.get(), &NotesStorage::outsideChangesTaken, [this] { ++taken; });
    }
    // As a sync tool replaces a file: a new file written beside it, then renamed over it.
    void replaceFromOutside(const QString &name, const QByteArray &bytes)
    {
        const QString temporary = path(QStringLiteral(".sync-") + name);
        writeFile(QStringLiteral(".sync-") + name, bytes);
        QFile::remove(path(name));
        ASSERT_TRUE(QFile::rename(temporary, path(name)));
    }
    QStringList conflictFiles() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("* (conflit *)*")}, QDir::Files);
    }
    int taken = 0;
};

TEST_F(OutsideChanges, NothingChangedHereTakesTheOtherVersionQuietly)
{
    replaceFromOutside(notesName, outsideNotes);
    QString settings = QString::fromLatin1(startSettings);
    replaceFromOutside(settingsName,
                       settings.replace(QStringLiteral("Courses"), QStringLiteral("Achats"))
                           .replace(QStringLiteral("01/01/2030"), QStringLiteral("02/02/2031"))
                           .toLatin1());
    const NotesStorage::OutsideChanges changes = storage->takeOutsideChanges();
    EXPECT_TRUE(changes.notesTaken);
    EXPECT_TRUE(changes.settingsTaken);
    EXPECT_TRUE(changes.conflictCopies.isEmpty());
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("Venu d'ailleurs")});
    EXPECT_EQ(model.bodyLines(2), QStringList());
    EXPECT_EQ(model.bodyLines(3), QStringList{QStringLiteral("nouvelle note")});
    EXPECT_EQ(model.title(1), QStringLiteral("Achats"));
    EXPECT_EQ(model.dueDateText(1), QStringLiteral("02/02/2031"));
    EXPECT_TRUE(messages.events.isEmpty()) << messages.events.join('|').toStdString();
    EXPECT_TRUE(conflictFiles().isEmpty());

    // Nothing left to save: the autosave writes nothing over the version taken.
    EXPECT_FALSE(autosave->hasUnsavedChanges());
    advance(Autosave::delay);
    EXPECT_EQ(readFile(notesName), outsideNotes);
    // A second look finds nothing new.
    EXPECT_FALSE(storage->takeOutsideChanges().notesTaken);
    EXPECT_EQ(taken, 1);
}

TEST_F(OutsideChanges, BothSidesChangedKeepsBothAndTellsWhereOursIs)
{
    model.setBodyLines(1, {QStringLiteral("tapé ici")});
    replaceFromOutside(notesName, outsideNotes);
    // The autosave comes: it looks before saving.
    advance(Autosave::delay);

    EXPECT_EQ(readFile(notesName), outsideNotes);
    const QStringList conflicts = conflictFiles();
    ASSERT_EQ(conflicts, QStringList{QStringLiteral("Notes (conflit 2026-12-16 14-03).not")});
    EXPECT_EQ(readFile(conflicts.at(0)), "N1!tap\xE9 ici\r\nN2!deux\r\n");
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("Venu d'ailleurs")});
    ASSERT_EQ(messages.events.size(), 1);
    EXPECT_TRUE(messages.events.at(0).startsWith(QStringLiteral("notice: ")));
    EXPECT_TRUE(messages.events.at(0).contains(QDir::toNativeSeparators(path(conflicts.at(0)))));

    // Again in the same minute: a copy of its own, never over the first.
    model.setBodyLines(2, {QStringLiteral("encore")});
    replaceFromOutside(notesName, "N1!troisi\xE8me\r\n");
    advance(Autosave::delay);
    EXPECT_EQ(conflictFiles().size(), 2);
    EXPECT_EQ(readFile(QStringLiteral("Notes (conflit 2026-12-16 14-03 2).not")),
              "N1!Venu d'ailleurs\r\nN2!encore\r\nN3!nouvelle note\r\n");
    EXPECT_EQ(readFile(notesName), "N1!troisi\xE8me\r\n");
}

// A title typed while the notes file changes outside is no conflict: the settings are saved,
// the notes taken in.
TEST_F(OutsideChanges, EachFileIsJudgedOnItsOwn)
{
    model.setTitle(2, QStringLiteral("Banque"));
    replaceFromOutside(notesName, outsideNotes);
    advance(Autosave::delay);
    EXPECT_TRUE(conflictFiles().isEmpty());
    EXPECT_EQ(readFile(notesName), outsideNotes);
    EXPECT_TRUE(readFile(settingsName).contains("Titre 2=Banque\r\n"));
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("Venu d'ailleurs")});

    // And the other way round: a settings file changed outside while a note was typed.
    model.setBodyLines(5, {QStringLiteral("cinq")});
    QString settings = QString::fromLatin1(readFile(settingsName));
    replaceFromOutside(
        settingsName,
        settings.replace(QStringLiteral("Banque"), QStringLiteral("Poste")).toLatin1());
    advance(Autosave::delay);
    EXPECT_TRUE(conflictFiles().isEmpty());
    EXPECT_EQ(model.title(2), QStringLiteral("Poste"));
    EXPECT_TRUE(readFile(notesName).contains("N5!cinq\r\n"));
    EXPECT_TRUE(readFile(settingsName).contains("Titre 2=Poste\r\n"));

    // Both files changed on both sides: two copies.
    model.setTitle(3, QStringLiteral("ici"));
    model.setBodyLines(6, {QStringLiteral("ici")});
    replaceFromOutside(notesName, "N7!l\xE0-bas\r\n");
    settings = QString::fromLatin1(readFile(settingsName));
    replaceFromOutside(
        settingsName, settings.replace(QStringLiteral("Poste"), QStringLiteral("Gare")).toLatin1());
    advance(Autosave::delay);
    EXPECT_EQ(conflictFiles(),
              (QStringList{QStringLiteral("Notes (conflit 2026-12-16 14-03).not"),
                           QStringLiteral("Tavirel (conflit 2026-12-16 14-03).ini")}));
    EXPECT_TRUE(readFile(QStringLiteral("Tavirel (conflit 2026-12-16 14-03).ini"))
                    .contains("Titre 3=ici\r\n"));
    EXPECT_EQ(model.title(2), QStringLiteral("Gare"));
    EXPECT_EQ(model.title(3), QString());
    EXPECT_EQ(readFile(notesName), "N7!l\xE0-bas\r\n");
}

// A file written in place (an editor that does not rename) shows by its size and time; one
// touched or written back as it was is no change.
TEST_F(OutsideChanges, AFileWrittenInPlaceIsAChangeButTheSameNotesAreNot)
{
    writeFile(notesName, startNotes);
    EXPECT_FALSE(storage->takeOutsideChanges().notesTaken);
    writeFile(notesName, "N1!modifi\xE9 sur place\r\n");
    EXPECT_TRUE(storage->takeOutsideChanges().notesTaken);
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("modifié sur place")});
}

// A notes file deleted is not recreated empty: the next save writes this run's notes; one that
// comes back before is a change like any other.
TEST_F(OutsideChanges, ADeletedFileIsSavedAgainOrTakenWhenItComesBack)
{
    ASSERT_TRUE(QFile::remove(path(notesName)));
    EXPECT_FALSE(storage->takeOutsideChanges().notesTaken);
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("Départ")});
    model.setTitle(1, QStringLiteral("Suite"));
    advance(Autosave::delay);
    EXPECT_EQ(readFile(notesName), startNotes);

    ASSERT_TRUE(QFile::remove(path(notesName)));
    storage->takeOutsideChanges();
    replaceFromOutside(notesName, outsideNotes);
    EXPECT_TRUE(storage->takeOutsideChanges().notesTaken);
    EXPECT_EQ(model.bodyLines(3), QStringList{QStringLiteral("nouvelle note")});
    EXPECT_TRUE(conflictFiles().isEmpty());
}

// Half written by a slow sync, or saved in another encoding: never loaded over good notes,
// never replaced, told once; the run's notes go to a recovery file.
TEST_F(OutsideChanges, AnOutsideVersionThatDoesNotReadIsKeptAndNeverLoaded)
{
    const QByteArray utf16("\xFF\xFEN\0"
                           "1\0!\0x\0",
                           10);
    replaceFromOutside(notesName, utf16);
    model.setBodyLines(1, {QStringLiteral("à garder")});
    advance(Autosave::delay);
    EXPECT_EQ(readFile(notesName), utf16);
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("à garder")});
    EXPECT_EQ(readFile(QStringLiteral("Notes-secours-2026-12-16.not")),
              "N1!\xE0 garder\r\nN2!deux\r\n");
    const QStringList errors = messages.events.filter(QStringLiteral("error: "));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("n'a pas été compris")));

    // Once the sync has finished, the good version is a change like any other: it is taken
    // in, this run's notes staying in their recovery file, and saved over from then on.
    replaceFromOutside(notesName, outsideNotes);
    storage->takeOutsideChanges();
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("Venu d'ailleurs")});
    EXPECT_EQ(readFile(QStringLiteral("Notes-secours-2026-12-16.not")),
              "N1!\xE0 garder\r\nN2!deux\r\n");
    model.setBodyLines(4, {QStringLiteral("quatre")});
    advance(Autosave::delay);
    EXPECT_EQ(readFile(notesName), outsideNotes + "N4!quatre\r\n");
}

// The backup keeps the files as the run found them: a version taken in does not rotate it.
TEST_F(OutsideChanges, AVersionTakenInNeverGoesToTheBackup)
{
    replaceFromOutside(notesName, outsideNotes);
    storage->takeOutsideChanges();
    model.setBodyLines(4, {QStringLiteral("quatre")});
    advance(Autosave::delay);
    EXPECT_EQ(readFile(notesName), outsideNotes + "N4!quatre\r\n");
    EXPECT_FALSE(exists(QStringLiteral("Notes.not~")));
}

// The watcher looks once the changes settle, however many came; a save looks anyway.
TEST_F(OutsideChanges, TheWatcherLooksOncePerSettledChange)
{
    OutsideWatch watch(*storage, timers, messages);
    const auto waitForTheWatcher = [this] {
        QElapsedTimer waited;
        waited.start();
        FakeTimer *settle = timers.find(QStringLiteral("outside changes"));
        while (!settle->isActive() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return settle->isActive();
    };
    for (int i = 0; i < 5; ++i)
        replaceFromOutside(notesName, "N1!version " + QByteArray::number(i) + "\r\n");
    ASSERT_TRUE(waitForTheWatcher());
    advance(OutsideWatch::settleDelay - 1);
    EXPECT_EQ(taken, 0);
    advance(1);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("version 4")});

    // The renamed file is watched anew: an edit in place shows too.
    writeFile(notesName, "N1!sur place\r\n");
    ASSERT_TRUE(waitForTheWatcher());
    advance(OutsideWatch::settleDelay);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("sur place")});
}

} // namespace
} // namespace tavirel::test
