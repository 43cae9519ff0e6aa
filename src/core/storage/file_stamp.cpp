#include "core/storage/file_stamp.h"

#include <QFile>

#include <algorithm>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>

namespace tavirel {

namespace {

constexpr qint64 nanosecondsPerSecond = 1000000000;

qint64 nanoseconds(const struct timespec &time)
{
    return static_cast<qint64>(time.tv_sec) * nanosecondsPerSecond + time.tv_nsec;
}

} // namespace

FileStamp stampOf(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<quint64>(status.st_dev);
    stamp.inode = static_cast<quint64>(status.st_ino);
    stamp.size = static_cast<qint64>(status.st_size);
    stamp.modifiedNanoseconds = nanoseconds(status.st_mtim);
    stamp.changedNanoseconds = nanoseconds(status.st_ctim);
    return stamp;
}

bool sameFileAndTime(const FileStamp &a, const FileStamp &b)
{
    return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modifiedNanoseconds == b.modifiedNanoseconds;
}

qint64 fileSystemNow()
{
    // The kernel's own time, which file times come from, whatever clock the program is shown.
    struct timespec now
    {
    };
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

SeenStamp::SeenStamp(const FileStamp &stamp, qint64 lookedAt, qint64 step) : m_stamp(stamp)
{
    // A missing file shows any newcomer. Otherwise the look must come a whole step after both
    // of the file's times; a time ahead of the look (another machine's clock on a share) is
    // no help either.
    const qint64 latest = std::max(stamp.modifiedNanoseconds, stamp.changedNanoseconds);
    m_certain = !stamp.exists || lookedAt - latest >= step;
}

SeenStamp SeenStamp::look(const QString &path)
{
    const qint64 lookedAt = fileSystemNow();
    const FileStamp stamp = stampOf(path);
    return SeenStamp(stamp, lookedAt, stamp.exists ? timeStepOf(path) : 0);
}

bool SeenStamp::certainlyHolds(const FileStamp &now, bool renamedSince) const
{
    return m_certain && (renamedSince ? sameFileAndTime(now, m_stamp) : now == m_stamp);
}

qint64 timeStepOf(const QString &path)
{
    // The local file systems that count file times in nanoseconds; their times still go by
    // the kernel's clock tick, a few milliseconds at most.
    constexpr qint64 tick = 20 * 1000 * 1000;
    struct statfs system
    {
    };
    if (::statfs(QFile::encodeName(path).constData(), &system) != 0)
        return 2 * nanosecondsPerSecond;
    switch (static_cast<unsigned long>(system.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2, ext3 and ext4 share it
    case TMPFS_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case 0x2fc12fc1: // ZFS
    case OVERLAYFS_SUPER_MAGIC:
        return tick;
    default:
        return 2 * nanosecondsPerSecond;
    }
}

} // namespace tavirel
