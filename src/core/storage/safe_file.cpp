#include "core/storage/safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavirel {
namespace {

// As many links as the kernel follows itself before it gives up.
constexpr int maximumLinkDepth = 40;

// The file a save replaces: the path itself or, through symbolic links, the file they name
// (which may not exist yet). Nothing for a loop of links.
std::optional<QString> resolveLinks(const QString &path)
{
    QString current = path;
    for (int depth = 0; depth < maximumLinkDepth; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
        if (current.isEmpty())
            return std::nullopt;
    }
    return std::nullopt;
}

// Makes the rename itself durable. The new file is already in place by then and a failure
// here cannot be undone, so it is not reported.
void syncFolder(const QString &folder)
{
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

SaveResult saveWholeFile(const QString &path, QByteArrayView contents)
{
    const std::optional<QString> target = resolveLinks(path);
    if (!target)
        return SaveResult::CannotCreate;
    const QByteArray nativeTarget = QFile::encodeName(*target);

    struct stat old = {};
    const bool replacing = ::stat(nativeTarget.constData(), &old) == 0;
    // A read-only file refuses the save even though its folder would let us replace it.
    if (replacing && (!S_ISREG(old.st_mode) || ::access(nativeTarget.constData(), W_OK) != 0))
        return SaveResult::CannotCreate;

    QSaveFile file(*target);
    // Writing straight into the old file would lose it on a failure; never do that.
    file.setDirectWriteFallback(false);
    // Unbuffered: a write that stops short (full disk) shows in its result at once, where
    // QSaveFile's own buffer would let commit() keep a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveResult::CannotCreate;

    if (replacing) {
        // Only root may hand the file back to another owner; for anyone else it is a no-op
        // or refused, and either way the save goes on.
        [[maybe_unused]] const int ownerKept = ::fchown(file.handle(), old.st_uid, old.st_gid);
        if (::fchmod(file.handle(), old.st_mode & 07777) != 0)
            return SaveResult::CannotCreate;
    }

    if (!contents.isEmpty() && file.write(contents.data(), contents.size()) != contents.size())
        return SaveResult::CannotWrite;
    if (!file.flush() || ::fsync(file.handle()) != 0)
        return SaveResult::CannotWrite;
    if (!file.commit())
        return SaveResult::CannotWrite;

    syncFolder(QFileInfo(*target).absolutePath());
    return SaveResult::Saved;
}

std::optional<QByteArray> readWholeFile(const QString &path)
{
    // Opening a pipe or a device would block or never end; only plain files hold our data.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace tavirel
