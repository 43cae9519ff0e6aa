// Whether a file is still the one a run last saw, from its stamp alone or only from its
// contents.
#include "core/storage/file_stamp.h"

#include "storage_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

constexpr qint64 second = 1000000000;

FileStamp stampAt(qint64 modified, qint64 changed)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = 1;
    stamp.inode = 2;
    stamp.size = 3;
    stamp.modifiedNanoseconds = modified;
    stamp.changedNanoseconds = changed;
    return stamp;
}

// An edit within the file system's time step after the look can keep every time: the stamp is
// certain only when the look came a whole step after both of the file's times.
TEST(SeenStamp, IsCertainOnlyAWholeTimeStepAfterTheFilesTimes)
{
    const qint64 look = 1000 * second;
    struct Case
    {
        const char *name;
        qint64 modified;
        qint64 changed;
        qint64 step;
        bool certain;
    };
    const Case cases[] = {
        {"written long before", look - 60 * second, look - 60 * second, 2 * second, true},
        {"written a step before", look - 2 * second, look - 2 * second, 2 * second, true},
        {"written within the step (FAT)", look - second, look - second, 2 * second, false},
        {"time put back, changed just now", look - 3600 * second, look - second / 100, second / 50,
         false},
        {"a tick before on a fine file system", look - second / 10, look - second / 10, second / 50,
         true},
        {"times ahead of the look", look + 5 * second, look + 5 * second, second / 50, false},
    };
    for (const Case &c : cases) {
        const FileStamp stamp = stampAt(c.modified, c.changed);
        EXPECT_EQ(SeenStamp(stamp, look, c.step).certainlyHolds(stamp), c.certain) << c.name;
    }
    // A missing file is certain: anything that comes shows.
    EXPECT_TRUE(SeenStamp(FileStamp{}, look, 2 * second).certainlyHolds(FileStamp{}));
    // Nothing is certain of a stamp never seen.
    EXPECT_FALSE(SeenStamp().certainlyHolds(FileStamp{}));
}

// A write changes the change time, which no tool sets back; a rename of the same file changes
// it too, so a file renamed since is judged by its identity, size and modification time.
TEST(SeenStamp, TellsAnotherStampAndForgivesARenameOnlyWhenAsked)
{
    const qint64 look = 1000 * second;
    const FileStamp seen = stampAt(look - 60 * second, look - 60 * second);
    const SeenStamp stamp(seen, look, 2 * second);
    FileStamp rewritten = seen;
    rewritten.changedNanoseconds = look + second;
    FileStamp other = seen;
    other.inode = 9;
    FileStamp longer = seen;
    longer.size = 4;
    EXPECT_TRUE(stamp.certainlyHolds(seen));
    EXPECT_FALSE(stamp.certainlyHolds(rewritten));
    EXPECT_TRUE(stamp.certainlyHolds(rewritten, true));
    EXPECT_FALSE(stamp.certainlyHolds(other, true));
    EXPECT_FALSE(stamp.certainlyHolds(longer, true));
}

TEST(FileStamp, CarriesBothTimesOfTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Notes.not"));
    EXPECT_FALSE(stampOf(path).exists);
    testing::writeBytes(path, "N1!a\r\n");
    const FileStamp stamp = stampOf(path);
    EXPECT_TRUE(stamp.exists);
    EXPECT_EQ(stamp.size, 6);
    // Setting the modification time back is itself a change of the file's attributes. The
    // times are compared with each other: under a faked clock a file's times read shifted.
    const auto setDay = [&path](int day) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) &&
               file.setFileTime(QDateTime::fromSecsSinceEpoch(qint64(day) * 86400),
                                QFileDevice::FileModificationTime);
    };
    ASSERT_TRUE(setDay(2));
    const qint64 dayTwo = stampOf(path).modifiedNanoseconds;
    ASSERT_TRUE(setDay(1));
    const FileStamp backdated = stampOf(path);
    EXPECT_EQ(dayTwo - backdated.modifiedNanoseconds, 86400 * second);
    EXPECT_GE(backdated.changedNanoseconds, stamp.changedNanoseconds);
    EXPECT_FALSE(sameFileAndTime(backdated, stamp));
}

// Where the file system is known to count file times finely, the step is a clock tick; where
// it is not known (nothing there to ask, FAT, a share), two seconds.
TEST(FileStamp, TimeStepFollowsTheFileSystem)
{
    EXPECT_EQ(timeStepOf(QStringLiteral("/no/such/folder/Notes.not")), 2 * second);
    testing::ScratchMount mount;
    if (!mount.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    EXPECT_LT(timeStepOf(mount.path()), second / 10);
}

} // namespace
} // namespace tavirel
