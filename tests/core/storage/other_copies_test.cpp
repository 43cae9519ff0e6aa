// The other versions of the data files found by their names, and a settled one put away: to
// the trash, or renamed as settled, never over a file.
#include "core/storage/other_copies.h"

#include "storage_test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tavirel {
namespace {

using testing::fileBytes;
using testing::folderEntries;
using testing::writeBytes;

TEST(OtherVersionName, KnowsEachToolsNamesAndTheProgramsOwn)
{
    struct Case
    {
        const char *name;
        const char *dataFile;
        bool other;
        CopyMaker maker;
    };
    const Case cases[] = {
        // Syncthing
        {"Notes.sync-conflict-20270101-120000-ABCDEFG.not", "Notes.not", true, CopyMaker::SyncTool},
        {"Tavirel.sync-conflict-20261231-235959-Z7Q2XYA.ini", "Tavirel.ini", true,
         CopyMaker::SyncTool},
        // Nextcloud and ownCloud
        {"Notes (conflicted copy 2027-01-01 120000).not", "Notes.not", true, CopyMaker::SyncTool},
        {"Tavirel (conflicted copy pierre 2027-01-01 120000).ini", "Tavirel.ini", true,
         CopyMaker::SyncTool},
        // Dropbox
        {"Notes (Pierre's conflicted copy 2027-01-01).not", "Notes.not", true, CopyMaker::SyncTool},
        {"Notes (PC-de-Pierre's conflicted copy 2027-01-01 (1)).not", "Notes.not", true,
         CopyMaker::SyncTool},
        // Seafile
        {"Notes (SFConflict pierre@example.org 2027-01-01-12-00-00).not", "Notes.not", true,
         CopyMaker::SyncTool},
        // The program's own
        {"Notes (conflit 2027-01-01 12-00).not", "Notes.not", true, CopyMaker::Tavirel},
        {"Tavirel (conflit 2027-01-01 12-00 2).ini", "Tavirel.ini", true, CopyMaker::Tavirel},
        {"Notes-secours-2027-01-01.not", "Notes.not", true, CopyMaker::Tavirel},
        {"Notes-interrompu-2027-01-01-3.not", "Notes.not", true, CopyMaker::Tavirel},
        // Near misses: other files, other suffixes, shapes that only look alike
        {"Notes.not", "Notes.not", false, {}},
        {"Agenda.sync-conflict-20270101-120000-ABCDEFG.not", "Notes.not", false, {}},
        {"MesNotes.sync-conflict-20270101-120000-ABCDEFG.not", "Notes.not", false, {}},
        {"Notes.sync-conflict-20270101-120000-ABCDEFG.txt", "Notes.not", false, {}},
        {"Notes.sync-conflict-2027011-120000-ABCDEFG.not", "Notes.not", false, {}},
        {"Notes.sync-conflict-20270101-120000-.not", "Notes.not", false, {}},
        {"Notes.sync-conflict-20270101-120000-AB CD.not", "Notes.not", false, {}},
        {"notes.sync-conflict-20270101-120000-ABCDEFG.not", "Notes.not", false, {}},
        {"Notes.not.sync-conflict-20270101-120000-ABCDEFG", "Notes.not", false, {}},
        {"Notes (conflicted copy 2027-01-01 120000).txt", "Notes.not", false, {}},
        {"Notes (conflicted copy ).not", "Notes.not", false, {}},
        {"Notes (copie).not", "Notes.not", false, {}},
        {"Notes (conflicted copy).not", "Notes.not", false, {}},
        {"Agenda (SFConflict pierre 2027-01-01-12-00-00).not", "Notes.not", false, {}},
        {"Notes (conflit hier).not", "Notes.not", false, {}},
        {"Notes-secours-2027-1-01.not", "Notes.not", false, {}},
        {"Notes-illisible-2027-01-01.not", "Notes.not", false, {}},
        {"Notes.not~", "Notes.not", false, {}},
        {".Notes.not.tavirel-AbC123", "Notes.not", false, {}},
        {"Notes.sync-conflict-20270101-120000-ABCDEFG.not", "Tavirel.ini", false, {}},
        // Once settled and renamed, a copy is none any more.
        {"Notes.sync-conflict-20270101-120000-ABCDEFG (réglé).not", "Notes.not", false, {}},
        {"Notes (conflit 2027-01-01 12-00) (réglé 2).not", "Notes.not", false, {}},
    };
    for (const Case &c : cases) {
        CopyMaker maker{};
        EXPECT_EQ(
            isOtherVersionName(QString::fromUtf8(c.name), QString::fromUtf8(c.dataFile), maker),
            c.other)
            << c.name << " of " << c.dataFile;
        if (c.other) {
            EXPECT_EQ(maker, c.maker) << c.name;
        }
    }
}

TEST(OtherVersionName, FindsThemInOneListing)
{
    QTemporaryDir dir;
    for (const char *name : {"Notes.not", "Tavirel.ini", "Notes (conflit 2027-01-01 12-00).not",
                             "Tavirel.sync-conflict-20270101-120000-ABCDEFG.ini", "Agenda.txt",
                             "Notes (conflicted copy).not"})
        writeBytes(dir.filePath(QString::fromUtf8(name)), "N1!x\r\n");
    QDir(dir.path()).mkdir(QStringLiteral("Notes.sync-conflict-20270101-120000-ABCDEFG.not"));
    const QStringList found =
        findOtherVersions(dir.path(), {QStringLiteral("Notes.not"), QStringLiteral("Tavirel.ini")});
    EXPECT_EQ(found,
              (QStringList{dir.filePath(QStringLiteral("Notes (conflit 2027-01-01 12-00).not")),
                           dir.filePath(QStringLiteral(
                               "Tavirel.sync-conflict-20270101-120000-ABCDEFG.ini"))}));
}

TEST(SettledCopy, GoesToTheDesktopsTrash)
{
    QTemporaryDir dir;
    QTemporaryDir home;
    // The trash of the home folder is on the same file system as the temporary folder.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    const QString copy =
        dir.filePath(QStringLiteral("Notes.sync-conflict-20270101-120000-ABC.not"));
    writeBytes(copy, "N1!autre\r\n");
    const PutAway away = putAwaySettledCopy(copy);
    qunsetenv("XDG_DATA_HOME");
    if (away.way != PutAway::Way::Trash)
        GTEST_SKIP() << "no trash usable here";
    EXPECT_FALSE(QFileInfo::exists(copy));
    QStringList inTrash;
    QDirIterator it(home.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        inTrash << it.next();
    ASSERT_FALSE(inTrash.isEmpty());
    const auto kept = std::find_if(inTrash.cbegin(), inTrash.cend(),
                                   [](const QString &p) { return p.endsWith(u".not"); });
    ASSERT_NE(kept, inTrash.cend());
    EXPECT_EQ(fileBytes(*kept), QByteArray("N1!autre\r\n"));
}

TEST(SettledCopy, WithoutTrashIsRenamedAsSettledNeverOverAFile)
{
    QTemporaryDir dir;
    const Trash noTrash = [](const QString &) { return false; };
    const QString copy = dir.filePath(QStringLiteral("Notes (conflit 2027-01-01 12-00).not"));
    writeBytes(copy, "N1!premier\r\n");
    PutAway away = putAwaySettledCopy(copy, noTrash);
    ASSERT_EQ(away.way, PutAway::Way::Renamed);
    EXPECT_EQ(away.path,
              dir.filePath(QStringLiteral("Notes (conflit 2027-01-01 12-00) (réglé).not")));
    EXPECT_EQ(fileBytes(away.path), QByteArray("N1!premier\r\n"));

    // The same name settled again: the first settled file stays as it is.
    writeBytes(copy, "N1!second\r\n");
    away = putAwaySettledCopy(copy, noTrash);
    ASSERT_EQ(away.way, PutAway::Way::Renamed);
    EXPECT_EQ(away.path,
              dir.filePath(QStringLiteral("Notes (conflit 2027-01-01 12-00) (réglé 2).not")));
    EXPECT_EQ(fileBytes(away.path), QByteArray("N1!second\r\n"));
    EXPECT_EQ(
        fileBytes(dir.filePath(QStringLiteral("Notes (conflit 2027-01-01 12-00) (réglé).not"))),
        QByteArray("N1!premier\r\n"));
    EXPECT_EQ(folderEntries(dir.path()).size(), 2);
    // And neither is found as another version.
    EXPECT_TRUE(findOtherVersions(dir.path(), {QStringLiteral("Notes.not")}).isEmpty());
}

TEST(SettledCopy, InAFolderThatCannotBeWrittenStaysWhereItIs)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes any folder";
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Notes-secours-2027-01-01.not"));
    writeBytes(copy, "N1!x\r\n");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const PutAway away = putAwaySettledCopy(copy, [](const QString &) { return false; });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(away.way, PutAway::Way::Failed);
    EXPECT_EQ(fileBytes(copy), QByteArray("N1!x\r\n"));
}

} // namespace
} // namespace tavirel
