/*
 * Gives storage tests real files and the failures a disk can produce: a full or read-only
 * filesystem, an immutable file, a process without root rights. The file helpers throw on failure,
 * except the folder listing. The two guard classes instead record in a flag whether the setup
 * worked, and undo in their destructors only what that flag says was done.
 */
#include "storage_test_support.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace tavirel::testing {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure, and the flush pushes out Qt's buffer here, since an error
    // met while the file closes in its destructor would go unnoticed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

unsigned permissionBits(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        throw std::runtime_error("cannot stat " + path.toStdString());
    // Drops the file type and keeps set-id and sticky bits with the permissions: 0100644 gives
    // 0644.
    return status.st_mode & 07777;
}

ScratchMount::ScratchMount(const char *size)
{
    if (!m_folder.isValid())
        return;
    const QByteArray options = QByteArray("size=") + size + ",mode=0755";
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0,
                        options.constData()) == 0;
}

ScratchMount::~ScratchMount()
{
    // A plain unmount fails while a file on the mount is open. The lazy detach still frees the
    // folder, which m_folder removes after this body.
    if (m_mounted && ::umount(QFile::encodeName(m_folder.path()).constData()) != 0)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

bool ScratchMount::remountReadOnly()
{
    return m_mounted && ::mount(nullptr, QFile::encodeName(m_folder.path()).constData(), nullptr,
                                MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void ScratchMount::fillUp()
{
    QFile filler(filePath(QStringLiteral("filler")));
    // Unbuffered, so that each write's result comes from the filesystem; a buffer would accept
    // bytes that no longer fit.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw std::runtime_error("cannot create the filler file");
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    // The last block may have gone in part; write byte by byte until nothing fits.
    while (filler.write("f", 1) == 1) {
    }
}

ImmutableMark::ImmutableMark(const QString &path) : m_path(path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    int flags = 0;
    // The current flags are read first because the set call replaces them all.
    if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_IMMUTABLE_FL;
        m_active = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
}

ImmutableMark::~ImmutableMark()
{
    if (!m_active)
        return;
    // Read-only is enough for the flag calls, and an immutable file refuses to open for writing.
    const int descriptor = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    int flags = 0;
    if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    }
    ::close(descriptor);
}

int runUnprivileged(const std::function<int()> &work, const std::vector<unsigned> &groups)
{
    // Here work shares the caller's memory and its exceptions reach the caller; in the child,
    // changes to captured variables are lost.
    if (::geteuid() != 0)
        return work();
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const std::vector<gid_t> memberOf(groups.begin(), groups.end());
        // The user id goes last: once root is given up, the group calls would be refused.
        if (::setgroups(memberOf.size(), memberOf.data()) != 0 || ::setgid(unprivilegedId) != 0 ||
            ::setuid(unprivilegedId) != 0)
            ::_exit(255);
        // An exception in work is reported as 254. Results travel as an exit status, so only the
        // low eight bits arrive (256 would read as 0), and 255 is taken for a failed drop and
        // becomes -1.
        int result = 254;
        try {
            result = work();
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace tavirel::testing
