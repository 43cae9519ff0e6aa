#include "core/storage/backup.h"

#include "core/common/error.h"
#include "storage_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/error_message.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

using test::errorMessageOf;

using testing::fileBytes;
using testing::folderEntries;
using testing::writeBytes;

const QDate kDay(2026, 12, 16);

class Folder
{
public:
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

TEST(KeepPreviousVersion, CopiesTheFileWholeOverItsBackup)
{
    Folder f;
    const QString notes = f.path(QStringLiteral("Notes.not"));
    const QByteArray bytes("N1!caf\xE9\r\nN2!\r\n\x81\x8D", 14);
    writeBytes(notes, bytes);
    writeBytes(backupPath(notes), "N1!une version plus ancienne\r\n");

    EXPECT_TRUE(keepPreviousVersion(notes));
    EXPECT_EQ(fileBytes(backupPath(notes)), bytes);
    EXPECT_EQ(fileBytes(notes), bytes);
    // No temporary file is left beside them.
    EXPECT_EQ(folderEntries(f.folder()),
              (QStringList{QStringLiteral("Notes.not"), QStringLiteral("Notes.not~")}));
}

// No file, a folder in its place or a link to nothing: the backup of an earlier run stays.
TEST(KeepPreviousVersion, NothingToKeepLeavesTheOldBackup)
{
    Folder f;
    const QString missing = f.path(QStringLiteral("Notes.not"));
    const QString folder = f.path(QStringLiteral("Dossier.not"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString link = f.path(QStringLiteral("Lien.not"));
    ASSERT_TRUE(QFile::link(f.path(QStringLiteral("parti")), link));
    for (const QString &path : {missing, folder, link}) {
        writeBytes(backupPath(path), "N1!d'une autre session\r\n");
        EXPECT_FALSE(keepPreviousVersion(path)) << path.toStdString();
        EXPECT_EQ(fileBytes(backupPath(path)), QByteArray("N1!d'une autre session\r\n"));
    }
}

// The file is not replaced without its copy: each failure says why and changes nothing.
TEST(KeepPreviousVersion, FailuresLeaveTheOldBackupAsItWas)
{
    Folder f;
    // A folder in the backup's place cannot be replaced.
    const QString settings = f.path(QStringLiteral("Tavirel.ini"));
    writeBytes(settings, "[Titre Note]\r\n");
    ASSERT_TRUE(QDir().mkdir(backupPath(settings)));
    EXPECT_EQ(errorMessageOf([&] { keepPreviousVersion(settings); }),
              QStringLiteral("Impossible de créer le fichier ") + backupPath(settings));

    testing::ScratchMount mount;
    if (!mount.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const QString notes = mount.filePath(QStringLiteral("Notes.not"));
    writeBytes(notes, QByteArray(8192, 'x'));
    writeBytes(backupPath(notes), "ancien");
    mount.fillUp();
    EXPECT_EQ(errorMessageOf([&] { keepPreviousVersion(notes); }),
              QStringLiteral("Erreur d'écriture dans le flux"));
    EXPECT_EQ(fileBytes(backupPath(notes)), QByteArray("ancien"));
    EXPECT_EQ(folderEntries(mount.path()),
              (QStringList{QStringLiteral("Notes.not"), QStringLiteral("Notes.not~"),
                           QStringLiteral("filler")}));
}

// A backup left read-only (a run as another user, a protected copy) is the program's own
// copy: where the folder may be written, it is replaced by a rename like any save.
TEST(KeepPreviousVersion, AReadOnlyBackupIsReplacedWhenItsFolderMayBeWritten)
{
    Folder f;
    ASSERT_TRUE(QFile::setPermissions(f.folder(), QFileDevice::Permissions(0x7777)));
    const QString notes = f.path(QStringLiteral("Notes.not"));
    writeBytes(notes, "N1!maintenant\r\n");
    writeBytes(backupPath(notes), "N1!avant\r\n");
    ASSERT_TRUE(QFile::setPermissions(notes, QFileDevice::Permissions(0x6666)));
    ASSERT_TRUE(QFile::setPermissions(backupPath(notes), QFileDevice::ReadOwner |
                                                             QFileDevice::ReadGroup |
                                                             QFileDevice::ReadOther));
    // As root every file may be written: the run goes as an ordinary user.
    const int kept = testing::runUnprivileged([&] { return keepPreviousVersion(notes) ? 1 : 0; });
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(fileBytes(backupPath(notes)), QByteArray("N1!maintenant\r\n"));
}

// An immutable backup cannot be replaced, even by root: the failure is told and nothing
// changes.
TEST(KeepPreviousVersion, AnImmutableBackupIsLeftAsItWas)
{
    Folder f;
    const QString notes = f.path(QStringLiteral("Notes.not"));
    writeBytes(notes, "N1!maintenant\r\n");
    writeBytes(backupPath(notes), "N1!avant\r\n");
    testing::ImmutableMark mark(backupPath(notes));
    if (!mark.active())
        GTEST_SKIP() << "files cannot be made immutable here";
    EXPECT_FALSE(errorMessageOf([&] { keepPreviousVersion(notes); }).isEmpty());
    EXPECT_EQ(fileBytes(backupPath(notes)), QByteArray("N1!avant\r\n"));
    EXPECT_EQ(folderEntries(f.folder()),
              (QStringList{QStringLiteral("Notes.not"), QStringLiteral("Notes.not~")}));
}

TEST(SetAside, MovesTheFileWholeUnderANameNothingHas)
{
    Folder f;
    const QString notes = f.path(QStringLiteral("Notes.not"));
    writeBytes(f.path(QStringLiteral("Notes-illisible-2026-12-16.not")), "premier");
    writeBytes(notes, "\xFF\xFE illisible");

    const QString aside = setAside(notes, kDay);
    EXPECT_EQ(aside, f.path(QStringLiteral("Notes-illisible-2026-12-16-2.not")));
    EXPECT_EQ(fileBytes(aside), QByteArray("\xFF\xFE illisible"));
    EXPECT_FALSE(QFile::exists(notes));
    EXPECT_EQ(fileBytes(f.path(QStringLiteral("Notes-illisible-2026-12-16.not"))),
              QByteArray("premier"));

    EXPECT_EQ(errorMessageOf([&] { setAside(notes, kDay); }),
              QStringLiteral("Impossible de renommer le fichier ") + notes);
}

} // namespace
} // namespace tavirel
