// The other versions kept beside the data files: the rule note by note against the version
// both came from, the notes taken without a question, those left to the user and settled,
// the copies that do not read, and where a settled copy goes.
#include "notes_fixture.h"

#include "core/common/error.h"
#include "core/notes/other_versions.h"
#include "core/storage/storage_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tavirel::test {
namespace {

const QString notesName = QStringLiteral("Notes.not");
const QString settingsName = QStringLiteral("Tavirel.ini");
const QString syncthingNotes = QStringLiteral("Notes.sync-conflict-20270101-120000-ABCDEFG.not");
const QString syncthingSettings =
    QStringLiteral("Tavirel.sync-conflict-20270101-120000-ABCDEFG.ini");

const QByteArray startNotes = "N1!un\r\nN2!deux\r\nN3!trois\r\n";
QByteArray settingsBytes(const QByteArray &extra = {})
{
    return "[Echeance Note]\r\nDatN1=01/01/2030\r\nDatN2=02/02/2030\r\nDatN3=03/03/2030\r\n"
           "[Titre Note]\r\nTitre 1=Courses\r\nTitre 2=Travail\r\nTitre 3=Maison\r\n"
           "[CONFIGURATION]\r\nRappel d'\xE9"
           "cheance=1\r\n" +
           extra;
}

StoredNotes notes(std::initializer_list<const char *> bodies)
{
    StoredNotes stored;
    int i = 0;
    for (const char *body : bodies) {
        stored.at(i) = *body ? storeNote(i, {QString::fromLatin1(body)}) : QByteArray();
        ++i;
    }
    return stored;
}

TEST(NoteRule, EachNoteOnItsOwnAgainstWhatBothCameFrom)
{
    struct Case
    {
        const char *what;
        const char *common;
        const char *here;
        const char *there;
        NoteComparison expected;
    };
    const Case cases[] = {
        {"changed there only", "a", "a", "b", NoteComparison::TakeOther},
        {"changed here only", "a", "b", "a", NoteComparison::KeepCurrent},
        {"the same change on both sides", "a", "b", "b", NoteComparison::Same},
        {"changed on both sides, differently", "a", "b", "c", NoteComparison::Differ},
        {"cleared there", "a", "a", "", NoteComparison::TakeOther},
        {"cleared here", "a", "", "a", NoteComparison::KeepCurrent},
        {"cleared here, changed there", "a", "", "c", NoteComparison::Differ},
        {"written there, empty before", "", "", "c", NoteComparison::TakeOther},
    };
    for (const Case &c : cases) {
        const NoteComparisons got =
            compareBodies(notes({c.here}), notes({c.there}), noteFingerprints(notes({c.common})));
        EXPECT_EQ(got.at(0), c.expected) << c.what;
        for (int i = 1; i < noteCount; ++i)
            EXPECT_EQ(got.at(i), NoteComparison::Same) << c.what;
    }
    // Nothing known of what both came from: every note that differs is the user's.
    const NoteComparisons unknown =
        compareBodies(notes({"a", "b"}), notes({"a", "c"}), std::nullopt);
    EXPECT_EQ(unknown.at(0), NoteComparison::Same);
    EXPECT_EQ(unknown.at(1), NoteComparison::Differ);
}

TEST(NoteRule, TitleDateAndRepetitionMakeOneNote)
{
    Settings common;
    common.titles = {QStringLiteral("Courses"), QStringLiteral("Travail"),
                     QStringLiteral("Maison")};
    common.dueDates = {QStringLiteral("01/01/2030"), QStringLiteral("02/02/2030"),
                       QStringLiteral("03/03/2030")};
    Settings here = common;
    Settings there = common;
    there.titles[0] = QStringLiteral("Achats");    // a title only, there
    there.repetitions[1] = QStringLiteral("mois"); // a repetition only, there
    there.repetitionStarts[1] = QStringLiteral("31/01/2030");
    here.dueDates[2] = QStringLiteral("04/04/2030"); // the date here, the title there
    there.titles[2] = QStringLiteral("Jardin");
    here.titles[3] = QStringLiteral("Ici"); // a title here only
    here.leadIndex = 3;                     // options are no note
    const NoteComparisons got = compareHeadings(here, there, common);
    EXPECT_EQ(got.at(0), NoteComparison::TakeOther);
    EXPECT_EQ(got.at(1), NoteComparison::TakeOther);
    EXPECT_EQ(got.at(2), NoteComparison::Differ);
    EXPECT_EQ(got.at(3), NoteComparison::KeepCurrent);
    EXPECT_EQ(got.at(4), NoteComparison::Same);
}

class OtherVersionsTest : public ::testing::Test, public NotesFixture
{
public:
    OtherVersionsTest()
    {
        writeFile(notesName, startNotes);
        writeFile(settingsName, settingsBytes());
        clock.set(QDateTime(QDate(2027, 1, 1), QTime(12, 0)));
    }
    void start()
    {
        load();
        versions = std::make_unique<OtherVersions>(model, *storage, timers, messages,
                                                   [this](const QString &path) {
                                                       if (!trashWorks)
                                                           return false;
                                                       trashed << QFileInfo(path).fileName();
                                                       return QFile::remove(path);
                                                   });
        examine();
    }
    // What the watcher's look does, and the examination it starts.
    void look()
    {
        storage->takeOutsideChanges();
        examine();
    }
    void examine()
    {
        if (FakeTimer *timer = timers.find(QStringLiteral("other versions")); timer)
            timer->fire();
    }
    // As a sync tool delivers the other machine's file.
    void deliver(const QString &name, const QByteArray &bytes)
    {
        writeFile(QStringLiteral(".sync-tmp"), bytes);
        QFile::remove(path(name));
        QFile::rename(path(QStringLiteral(".sync-tmp")), path(name));
    }
    QStringList notices() const
    {
        QStringList found;
        for (const QString &event : messages.events)
            if (event.startsWith(QStringLiteral("notice: ")))
                found << event;
        return found;
    }

    std::unique_ptr<OtherVersions> versions;
    bool trashWorks = true;
    QStringList trashed;
};

TEST_F(OtherVersionsTest, FoundAtStartUpEveryDifferingNoteWaitsForTheUser)
{
    writeFile(syncthingNotes, "N1!un autre\r\nN2!deux\r\nN3!trois\r\n");
    start();
    ASSERT_EQ(notices().size(), 1) << messages.events.join('|').toStdString();
    EXPECT_TRUE(notices().at(0).contains(path(syncthingNotes)));
    EXPECT_TRUE(notices().at(0).contains(QStringLiteral("note 1")));
    // Nothing taken, nothing written, the copy where it was.
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("un")});
    EXPECT_EQ(readFile(notesName), startNotes);
    EXPECT_TRUE(exists(syncthingNotes));
    const QList<OtherVersions::Version> pending = versions->pending();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_FALSE(pending.at(0).settings);
    ASSERT_EQ(pending.at(0).notes.size(), 1);
    EXPECT_EQ(pending.at(0).notes.at(0).note, 1);
    EXPECT_EQ(pending.at(0).notes.at(0).current.body, QStringLiteral("un"));
    EXPECT_EQ(pending.at(0).notes.at(0).other.body, QStringLiteral("un autre"));
}

TEST_F(OtherVersionsTest, TheOtherMachinesVersionSetAsideGivesItsNoteWithoutAQuestion)
{
    start();
    // Typed here and saved; meanwhile the other machine changed note 2 of the same version,
    // and the sync tool kept this machine's file and set the other one aside.
    model.setBodyLines(1, {QStringLiteral("un, tapé ici")});
    storage->save();
    writeFile(syncthingNotes, "N1!un\r\nN2!deux, tap\xE9 l\xE0-bas\r\nN3!trois\r\n");
    look();
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("un, tapé ici")});
    EXPECT_EQ(model.bodyLines(2), QStringList{QStringLiteral("deux, tapé là-bas")});
    EXPECT_EQ(readFile(notesName), QByteArray("N1!un, tap\xE9 ici\r\nN2!deux, tap\xE9 l\xE0-bas\r\n"
                                              "N3!trois\r\n"));
    EXPECT_EQ(trashed, QStringList{syncthingNotes});
    ASSERT_EQ(notices().size(), 1);
    EXPECT_TRUE(notices().at(0).contains(QStringLiteral("sans question")));
    EXPECT_TRUE(notices().at(0).contains(QStringLiteral("note 2")));
    EXPECT_TRUE(versions->pending().isEmpty());
}

TEST_F(OtherVersionsTest, ThisMachinesVersionSetAsideGivesBackTheWordsTypedHere)
{
    start();
    model.setBodyLines(1, {QStringLiteral("un, tapé ici")});
    storage->save();
    // The sync tool kept the other machine's file and renamed this one's aside.
    ASSERT_TRUE(QFile::rename(path(notesName), path(syncthingNotes)));
    deliver(notesName, "N1!un\r\nN2!deux, tap\xE9 l\xE0-bas\r\nN3!trois\r\n");
    look();
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("un, tapé ici")});
    EXPECT_EQ(model.bodyLines(2), QStringList{QStringLiteral("deux, tapé là-bas")});
    EXPECT_EQ(readFile(notesName), QByteArray("N1!un, tap\xE9 ici\r\nN2!deux, tap\xE9 l\xE0-bas\r\n"
                                              "N3!trois\r\n"));
    EXPECT_EQ(trashed, QStringList{syncthingNotes});
}

TEST_F(OtherVersionsTest, TheProgramsOwnConflictCopyIsSettledTheSameWay)
{
    start();
    model.setBodyLines(1, {QStringLiteral("un, tapé ici")});
    deliver(notesName, "N1!un\r\nN2!deux, tap\xE9 l\xE0-bas\r\nN3!trois\r\n");
    look();
    // Its version went beside the file, the other was taken, then its note came back from it.
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("un, tapé ici")});
    EXPECT_EQ(model.bodyLines(2), QStringList{QStringLiteral("deux, tapé là-bas")});
    ASSERT_EQ(trashed.size(), 1);
    EXPECT_TRUE(trashed.at(0).startsWith(QStringLiteral("Notes (conflit 2027-01-01 12-00")));
    // One notice, naming the copy.
    ASSERT_EQ(notices().size(), 1) << messages.events.join('|').toStdString();
    EXPECT_TRUE(notices().at(0).contains(trashed.at(0)));
}

TEST_F(OtherVersionsTest, NotesChangedOnBothSidesAreSettledAsChosen)
{
    start();
    model.setBodyLines(1, {QStringLiteral("un ici")});
    model.setBodyLines(2, {QStringLiteral("deux ici")});
    model.setBodyLines(3, {QStringLiteral("trois ici")});
    storage->save();
    const QByteArray saved = readFile(notesName);
    writeFile(syncthingNotes, "N1!un ailleurs\r\nN2!deux ailleurs\r\nN3!trois ailleurs\r\n");
    look();
    ASSERT_EQ(versions->pending().size(), 1);
    EXPECT_EQ(versions->pending().at(0).notes.size(), 3);
    // Nothing is written before the user settles.
    EXPECT_EQ(readFile(notesName), saved);
    EXPECT_TRUE(trashed.isEmpty());

    versions->settle(
        path(syncthingNotes),
        {{1, NoteChoice::KeepThis}, {2, NoteChoice::TakeOther}, {3, NoteChoice::KeepBoth}});
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("un ici")});
    EXPECT_EQ(model.bodyLines(2), QStringList{QStringLiteral("deux ailleurs")});
    const QStringList both = model.bodyLines(3);
    ASSERT_EQ(both.size(), 3);
    EXPECT_EQ(both.at(0), QStringLiteral("trois ici"));
    EXPECT_TRUE(both.at(1).startsWith(QStringLiteral("--- Autre version (") + syncthingNotes));
    EXPECT_EQ(both.at(2), QStringLiteral("trois ailleurs"));
    EXPECT_TRUE(readFile(notesName).contains("N2!deux ailleurs\r\nN3!trois ici\r\nN3!--- Autre"));
    EXPECT_EQ(trashed, QStringList{syncthingNotes});
    EXPECT_TRUE(versions->pending().isEmpty());
}

TEST_F(OtherVersionsTest, ASettingsCopyGivesTitlesDatesAndRepetitionsNoteByNote)
{
    start();
    model.setTitle(3, QStringLiteral("Ici"));
    storage->save();
    writeFile(syncthingSettings, QByteArray(settingsBytes("[Repetition Note]\r\nRepN2=mois\r\n"))
                                     .replace("Titre 1=Courses", "Titre 1=Achats")
                                     .replace("DatN3=03/03/2030", "DatN3=04/04/2030"));
    look();
    EXPECT_EQ(model.title(1), QStringLiteral("Achats"));
    EXPECT_EQ(model.storedRepetitionText(2), QStringLiteral("mois"));
    EXPECT_EQ(model.title(3), QStringLiteral("Ici"));
    EXPECT_EQ(model.dueDateText(3), QStringLiteral("03/03/2030"));
    const QList<OtherVersions::Version> pending = versions->pending();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_TRUE(pending.at(0).settings);
    ASSERT_EQ(pending.at(0).notes.size(), 1);
    EXPECT_EQ(pending.at(0).notes.at(0).other.dueDate, QStringLiteral("04/04/2030"));
    // The taken notes are saved already; the copy waits.
    EXPECT_TRUE(readFile(settingsName).contains("Titre 1=Achats"));
    EXPECT_TRUE(exists(syncthingSettings));

    // Both kept: the title and date here, the other's told in the body.
    versions->settle(path(syncthingSettings), {{3, NoteChoice::KeepBoth}});
    EXPECT_EQ(model.title(3), QStringLiteral("Ici"));
    EXPECT_TRUE(model.bodyLines(3).last().startsWith(QStringLiteral("--- Autre version (") +
                                                     syncthingSettings +
                                                     QStringLiteral(", enregistrée le ")));
    EXPECT_TRUE(model.bodyLines(3).last().endsWith(
        QStringLiteral(") : titre « Maison », échéance 04/04/2030, répétition aucune ---")));
    EXPECT_EQ(trashed, QStringList{syncthingSettings});
}

TEST_F(OtherVersionsTest, ACopyThatDoesNotReadIsNamedAndLeftAlone)
{
    struct Case
    {
        const char *what;
        QString name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-16", syncthingNotes,
         QByteArray("\xFF\xFEN\0"
                    "1\0!\0x\0\r\0\n\0",
                    14)},
        {"empty", QStringLiteral("Notes (conflicted copy 2027-01-01 120000).not"), QByteArray()},
        {"half written", QStringLiteral("Notes (SFConflict p 2027-01-01-12-00-00).not"),
         QByteArray("N1!un autre\r\nN2!de")},
        {"no notes file at all", QStringLiteral("Notes (Pierre's conflicted copy 2027-01-01).not"),
         QByteArray("<html><body>Page</body></html>\n")},
        {"no settings file at all", syncthingSettings, QByteArray("N1!un\r\n")},
    };
    for (const Case &c : cases)
        writeFile(c.name, c.bytes);
    start();
    for (const Case &c : cases) {
        EXPECT_TRUE(exists(c.name)) << c.what;
        EXPECT_EQ(readFile(c.name), c.bytes) << c.what;
        EXPECT_TRUE(messages.events.join('|').contains(
            path(c.name) + QStringLiteral(" ressemble à une autre version des notes, mais il "
                                          "n'a pas pu être lu : il est laissé tel quel")))
            << c.what;
    }
    EXPECT_TRUE(trashed.isEmpty());
    EXPECT_TRUE(versions->pending().isEmpty());
    EXPECT_EQ(model.bodyLines(1), QStringList{QStringLiteral("un")});
    // Told once.
    look();
    EXPECT_EQ(notices().size(), 1);
    // The half-written one, once whole, is read.
    writeFile(cases[2].name, "N1!un autre\r\nN2!deux\r\nN3!trois\r\n");
    look();
    EXPECT_EQ(notices().size(), 2);
    ASSERT_EQ(versions->pending().size(), 1);
    EXPECT_EQ(versions->pending().at(0).path, path(cases[2].name));
}

TEST_F(OtherVersionsTest, WithoutATrashTheSettledCopyIsRenamed)
{
    trashWorks = false;
    start();
    writeFile(syncthingNotes, "N1!un\r\nN2!deux, tap\xE9 l\xE0-bas\r\nN3!trois\r\n");
    look();
    EXPECT_EQ(model.bodyLines(2), QStringList{QStringLiteral("deux, tapé là-bas")});
    const QString settled =
        QStringLiteral("Notes.sync-conflict-20270101-120000-ABCDEFG (réglé).not");
    EXPECT_FALSE(exists(syncthingNotes));
    EXPECT_TRUE(exists(settled));
    EXPECT_TRUE(messages.events.join('|').contains(path(settled)));
    // Not found again.
    look();
    EXPECT_TRUE(versions->pending().isEmpty());
    EXPECT_TRUE(exists(settled));
}

TEST_F(OtherVersionsTest, ASaveThatFailsKeepsTheCopy)
{
    start();
    model.setBodyLines(1, {QStringLiteral("un ici")});
    storage->save();
    writeFile(syncthingNotes, "N1!un ailleurs\r\nN2!deux\r\nN3!trois\r\n");
    look();
    ASSERT_EQ(versions->pending().size(), 1);
    {
        // The notes file may be neither replaced nor changed, not even by root.
        const testing::ImmutableMark mark(path(notesName));
        if (!mark.active())
            GTEST_SKIP() << "no immutable files here";
        EXPECT_THROW(versions->settle(path(syncthingNotes), {{1, NoteChoice::KeepBoth}}), Error);
        // The choice is in the notes; the copy stays until they are saved.
        EXPECT_EQ(model.bodyLines(1).size(), 3);
        EXPECT_TRUE(exists(syncthingNotes));
        EXPECT_TRUE(trashed.isEmpty());
    }
    storage->save();
    examine();
    EXPECT_TRUE(readFile(notesName).contains("N1!un ailleurs\r\n"));
    EXPECT_EQ(trashed, QStringList{syncthingNotes});
}

} // namespace
} // namespace tavirel::test
