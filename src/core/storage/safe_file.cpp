#include "core/storage/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace tavirel {
namespace {

// As many links as the kernel follows itself before it gives up.
constexpr int maximumLinkDepth = 40;

// Tries at a free temporary name before giving up; a clash needs the same six random
// characters twice in one folder.
constexpr int maximumNameTries = 100;

// Trades of places tried before a save gives up on a file that other programs keep replacing.
constexpr int maximumPlacingRounds = 3;

std::function<void(const QString &)> &beforeReplaceHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

// What marks our temporary files, between the saved file's name and the random part.
const QString temporaryMark = QStringLiteral(".tavirel-");
// Ends the name of a temporary file whose contents are still being written.
const QString unfinishedEnd = QStringLiteral(".part");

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

// The random part of a temporary file's name: six letters or digits.
constexpr std::string_view randomCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype randomPartSize = 6;

QString randomPart()
{
    QString part;
    for (qsizetype i = 0; i < randomPartSize; ++i)
        part += QLatin1Char(randomCharacters[QRandomGenerator::system()->bounded(
            quint32(randomCharacters.size()))]);
    return part;
}

// "Notes.not" saves through ".Notes.not.tavirel-Ab3xY9": hidden, and found again by its
// pattern when a save was cut short.
QString finishedName(const QString &folder, const QString &fileName, const QString &random)
{
    return QDir(folder).filePath(QLatin1Char('.') + fileName + temporaryMark + random);
}

bool exists(const QByteArray &path)
{
    struct stat status = {};
    return ::lstat(path.constData(), &status) == 0 || errno != ENOENT;
}

bool writeAll(int descriptor, QByteArrayView contents)
{
    const char *data = contents.data();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// Whether the new contents go over the file at the target or only where nothing is.
enum class Placing
{
    Replacing,
    NotReplacing
};

// The new contents on their way to the file they replace. They are written where no one
// sees them, then get a temporary name only once they are whole and on disk, and that name
// is renamed over the old file (or, for a file that must not replace anything, given the
// file's name only while it is free). Whatever moment a save is cut at, the only thing it
// can leave behind is a file under a temporary name, recognised by leftoverSaves below: one
// ending in ".part" while the contents are incomplete, one without it once they are whole.
class NewContents final
{
public:
    NewContents(QString folder, QString fileName)
        : m_folder(std::move(folder)), m_fileName(std::move(fileName))
    {
    }
    ~NewContents()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_namedAt.isEmpty())
            ::unlink(m_namedAt.constData());
    }
    Q_DISABLE_COPY_MOVE(NewContents)

    // A file without a name, which simply vanishes if the save stops before it is linked
    // in; where the file system cannot make one, or nameless is false, a file under an
    // unfinished temporary name.
    bool create(mode_t mode, bool nameless)
    {
        // The nameless file is linked in through /proc, which a bare chroot may lack.
        if (nameless && ::access("/proc/self/fd", X_OK) == 0) {
            m_descriptor = ::open(QFile::encodeName(m_folder).constData(),
                                  O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (m_descriptor >= 0)
                return true;
        }
        for (int tries = 0; tries < maximumNameTries; ++tries) {
            m_random = randomPart();
            // The finished name must be free too, for the rename that comes later.
            const QByteArray finished = finishedPath();
            const QByteArray unfinished = finished + QFile::encodeName(unfinishedEnd);
            if (exists(finished))
                continue;
            m_descriptor =
                ::open(unfinished.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            if (m_descriptor >= 0) {
                m_namedAt = unfinished;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int descriptor() const { return m_descriptor; }

    // Once the contents are whole and synced: closes the file and gives it its finished
    // temporary name.
    bool finish()
    {
        bool named = false;
        if (m_namedAt.isEmpty()) {
            // Some sandboxes show a /proc whose links to open files cannot be followed:
            // linkRefused() then tells the caller to write the contents under a name.
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
            for (int tries = 0; tries < maximumNameTries && !named; ++tries) {
                m_random = randomPart();
                const QByteArray finished = finishedPath();
                if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, finished.constData(),
                             AT_SYMLINK_FOLLOW) == 0) {
                    m_namedAt = finished;
                    named = true;
                } else if (errno != EEXIST) {
                    m_linkRefused = true;
                    break;
                }
            }
        } else {
            const QByteArray finished = finishedPath();
            named = ::rename(m_namedAt.constData(), finished.constData()) == 0;
            if (named)
                m_namedAt = finished;
        }
        struct stat status = {};
        if (::fstat(m_descriptor, &status) == 0) {
            m_device = status.st_dev;
            m_inode = status.st_ino;
        }
        const int descriptor = std::exchange(m_descriptor, -1);
        const bool closed = ::close(descriptor) == 0;
        return named && closed;
    }

    // Whether finish() could not link the nameless file in (nothing went wrong with the
    // contents themselves).
    bool linkRefused() const { return m_linkRefused; }

    // Puts the finished file in place of the target. Returns 0 or the errno of the failure.
    int place(const QByteArray &target, Placing placing)
    {
        if (placing == Placing::Replacing) {
            if (::rename(m_namedAt.constData(), target.constData()) != 0)
                return errno;
            m_namedAt.clear();
            return 0;
        }
        bool linked = false;
        const int error = nameWithoutReplacing(m_namedAt, target, linked);
        // A second link leaves the temporary name to the destructor, which removes it.
        if (error == 0 && !linked)
            m_namedAt.clear();
        return error;
    }

    // Puts the finished file in place of the target when check knows what it displaces.
    // Returns 0, otherVersionFound, or the errno of the failure.
    int placeChecked(const QByteArray &target, const ReplacedVersionCheck &check)
    {
        for (int round = 0; round < maximumPlacingRounds; ++round) {
            if (::renameat2(AT_FDCWD, m_namedAt.constData(), AT_FDCWD, target.constData(),
                            RENAME_EXCHANGE) == 0) {
                // The temporary name now holds what stood at the target.
                if (check(QFile::decodeName(m_namedAt))) {
                    ::unlink(m_namedAt.constData());
                    m_namedAt.clear();
                    return 0;
                }
                // Another program's version: back in its place, ours out of the way.
                if (::renameat2(AT_FDCWD, m_namedAt.constData(), AT_FDCWD, target.constData(),
                                RENAME_EXCHANGE) != 0)
                    return errno;
                // A third version that came between the two trades is the file's newest: it
                // stays under the temporary name, which the next start keeps in sight.
                if (!holdsOurs(m_namedAt))
                    m_namedAt.clear();
                return otherVersionFound;
            }
            switch (errno) {
            case ENOENT: {
                // Nothing to trade with: the file is gone. Named only while nothing came.
                bool linked = false;
                const int error = nameWithoutReplacing(m_namedAt, target, linked);
                if (error == EEXIST)
                    continue;
                if (error == 0 && !linked)
                    m_namedAt.clear();
                return error;
            }
            case EINVAL:
            case ENOSYS:
            case EOPNOTSUPP:
                // This file system cannot trade two files: one last look, then the rename.
                if (exists(target) && !check(QFile::decodeName(target)))
                    return otherVersionFound;
                return place(target, Placing::Replacing);
            default:
                return errno;
            }
        }
        return otherVersionFound;
    }

    static constexpr int otherVersionFound = -1;

private:
    QByteArray finishedPath() const
    {
        return QFile::encodeName(finishedName(m_folder, m_fileName, m_random));
    }

    // Whether the file at path is the one this save wrote.
    bool holdsOurs(const QByteArray &path) const
    {
        struct stat status = {};
        return ::lstat(path.constData(), &status) == 0 && status.st_dev == m_device &&
               status.st_ino == m_inode;
    }

    QString m_folder;
    QString m_fileName;
    QString m_random;
    int m_descriptor = -1;
    QByteArray m_namedAt; // the name the contents have while the save goes on
    bool m_linkRefused = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// Writes pieces whole into a new file beside the target and puts it in the target's place:
// over the old file (after check, when there is one), or only where nothing is. old is the
// file replaced, when there is one: its owner and mode carry over. Where the error of the
// placing step is wanted, it goes to placeError.
SaveResult writeAndPlace(const QFileInfo &target, std::span<const QByteArrayView> pieces,
                         const struct stat *old, Placing placing, int &placeError,
                         const ReplacedVersionCheck &check = {})
{
    const QByteArray nativeTarget = QFile::encodeName(target.absoluteFilePath());
    // A nameless file first; where it could not be linked in, the same again under a name.
    for (const bool nameless : {true, false}) {
        NewContents file(target.absolutePath(), target.fileName());
        // A new file gets the usual mode (the umask decides); a replacing one starts as near
        // the old one as the umask lets it.
        if (!file.create(old ? old->st_mode & 0777 : 0666, nameless))
            return SaveResult::CannotCreate;

        if (old) {
            // Only root may hand the file back to another owner. Anyone else may still give
            // it a group they belong to: a file shared through its group stays shared. The
            // exact mode is set after it (a change of owner may clear bits); a file system
            // that keeps no modes refuses it. Either way the save goes on: losing the user's
            // text for a permission bit would be the worse outcome.
            if (::fchown(file.descriptor(), old->st_uid, old->st_gid) != 0) {
                [[maybe_unused]] const int groupKept =
                    ::fchown(file.descriptor(), static_cast<uid_t>(-1), old->st_gid);
            }
            [[maybe_unused]] const int modeKept = ::fchmod(file.descriptor(), old->st_mode & 07777);
        }

        for (QByteArrayView piece : pieces)
            if (!writeAll(file.descriptor(), piece))
                return SaveResult::CannotWrite;
        if (::fsync(file.descriptor()) != 0)
            return SaveResult::CannotWrite;
        if (!file.finish()) {
            if (file.linkRefused())
                continue;
            return SaveResult::CannotWrite;
        }
        if (beforeReplaceHook())
            beforeReplaceHook()(target.absoluteFilePath());
        placeError = check && placing == Placing::Replacing ? file.placeChecked(nativeTarget, check)
                                                            : file.place(nativeTarget, placing);
        if (placeError == NewContents::otherVersionFound)
            return SaveResult::OtherVersion;
        if (placeError != 0)
            return SaveResult::CannotWrite;
        syncFolder(target.absolutePath());
        return SaveResult::Saved;
    }
    return SaveResult::CannotWrite;
}

struct Leftover
{
    QString path;
    QString savedFile; // the file the save was for
    bool finished;
};

// The name of the file a temporary file of ours was for, and whether its save got to its end:
// "." + the file's name + temporaryMark + six letters or digits, + unfinishedEnd while the
// save is under way. Nothing for any other name.
std::optional<std::pair<QStringView, bool>> leftoverOf(QStringView name)
{
    if (!name.startsWith(u'.'))
        return std::nullopt;
    QStringView rest = name.sliced(1);
    const bool unfinished = rest.endsWith(unfinishedEnd);
    if (unfinished)
        rest.chop(unfinishedEnd.size());
    if (rest.size() <= temporaryMark.size() + randomPartSize)
        return std::nullopt;
    const auto isRandomCharacter = [](QChar c) {
        return c.unicode() < 128 &&
               randomCharacters.find(char(c.unicode())) != std::string_view::npos;
    };
    const QStringView random = rest.last(randomPartSize);
    if (!std::all_of(random.begin(), random.end(), isRandomCharacter))
        return std::nullopt;
    rest.chop(randomPartSize);
    if (!rest.endsWith(temporaryMark))
        return std::nullopt;
    rest.chop(temporaryMark.size());
    return std::pair(rest, !unfinished);
}

// Our temporary files in folder, of saves of the files whose names isFileName accepts, in
// name order.
std::vector<Leftover> findLeftovers(const QDir &folder,
                                    const std::function<bool(QStringView)> &isFileName)
{
    std::vector<Leftover> found;
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const auto leftover = leftoverOf(name);
        if (!leftover || !isFileName(leftover->first))
            continue;
        const QString leftoverPath = folder.filePath(name);
        // Only files we could have made: no link, nothing else that would take the name.
        struct stat status = {};
        if (::lstat(QFile::encodeName(leftoverPath).constData(), &status) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        found.push_back(
            Leftover{leftoverPath, folder.filePath(leftover->first.toString()), leftover->second});
    }
    return found;
}

std::vector<Leftover> findLeftovers(const QString &path)
{
    const std::optional<QString> target = resolveLinks(path);
    if (!target)
        return {};
    const QFileInfo file(*target);
    const QString fileName = file.fileName();
    return findLeftovers(file.absoluteDir(),
                         [&fileName](QStringView name) { return name == fileName; });
}

// Whether the file at path was changed after the file at than; true when than is gone.
bool isNewer(const QString &path, const QString &than)
{
    struct stat mine = {};
    struct stat theirs = {};
    if (::stat(QFile::encodeName(than).constData(), &theirs) != 0)
        return true;
    if (::stat(QFile::encodeName(path).constData(), &mine) != 0)
        return false;
    return std::pair(mine.st_mtim.tv_sec, mine.st_mtim.tv_nsec) >
           std::pair(theirs.st_mtim.tv_sec, theirs.st_mtim.tv_nsec);
}

} // namespace

int nameWithoutReplacing(const QByteArray &from, const QByteArray &to, bool &linked)
{
    linked = false;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS)
        return error;
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    linked = true;
    return 0;
}

void syncFolder(const QString &folder)
{
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void setBeforeReplaceHook(std::function<void(const QString &path)> hook)
{
    beforeReplaceHook() = std::move(hook);
}

SaveResult saveWholeFile(const QString &path, QByteArrayView contents, ReadOnlyFile readOnly,
                         const ReplacedVersionCheck &check)
{
    return saveWholeFile(path, std::span<const QByteArrayView>(&contents, 1), readOnly, check);
}

SaveResult saveWholeFile(const QString &path, std::span<const QByteArrayView> pieces,
                         ReadOnlyFile readOnly, const ReplacedVersionCheck &check)
{
    const std::optional<QString> target = resolveLinks(path);
    if (!target)
        return SaveResult::CannotCreate;
    const QFileInfo targetInfo(*target);
    const QByteArray nativeTarget = QFile::encodeName(targetInfo.absoluteFilePath());

    struct stat old = {};
    const bool replacing = ::stat(nativeTarget.constData(), &old) == 0;
    // A read-only file refuses the save even though its folder would let us replace it.
    if (replacing && (!S_ISREG(old.st_mode) || (readOnly == ReadOnlyFile::Refuse &&
                                                ::access(nativeTarget.constData(), W_OK) != 0)))
        return SaveResult::CannotCreate;

    int placeError = 0;
    return writeAndPlace(targetInfo, pieces, replacing ? &old : nullptr, Placing::Replacing,
                         placeError, check);
}

NewFile saveNewFile(const QString &path, QByteArrayView contents)
{
    const QFileInfo target(path);
    // Whatever is there takes the name, a link whose target is gone included; a path that
    // cannot be looked at (its folder a file, say) cannot be created either.
    struct stat status = {};
    if (::lstat(QFile::encodeName(target.absoluteFilePath()).constData(), &status) == 0)
        return NewFile::Taken;
    if (errno != ENOENT)
        return NewFile::CannotCreate;
    int placeError = 0;
    switch (writeAndPlace(target, std::span<const QByteArrayView>(&contents, 1), nullptr,
                          Placing::NotReplacing, placeError)) {
    case SaveResult::Saved:
        return NewFile::Saved;
    case SaveResult::CannotCreate:
        return NewFile::CannotCreate;
    case SaveResult::CannotWrite:
    case SaveResult::OtherVersion:
        break;
    }
    // Refused at the last step: by a file that appeared meanwhile, or by the folder.
    if (placeError == EEXIST)
        return NewFile::Taken;
    return placeError != 0 ? NewFile::CannotCreate : NewFile::CannotWrite;
}

QStringList leftoverSaves(const QString &path)
{
    QStringList paths;
    for (const Leftover &leftover : findLeftovers(path))
        paths << leftover.path;
    return paths;
}

QStringList filesWithLeftoverSaves(const QString &folder,
                                   const std::function<bool(QStringView)> &isFileName)
{
    QStringList files;
    for (const Leftover &leftover : findLeftovers(QDir(folder), isFileName))
        if (!files.contains(leftover.savedFile))
            files << leftover.savedFile;
    return files;
}

QStringList removeLeftoverSaves(const QString &path)
{
    QStringList kept;
    const std::optional<QString> target = resolveLinks(path);
    if (!target)
        return kept;
    // The file itself is read only when a leftover needs comparing with it: usually there is
    // none, and a large notes file would be read for nothing.
    std::optional<std::optional<QByteArray>> current;
    const auto currentBytes = [&current, &target]() -> const std::optional<QByteArray> & {
        if (!current)
            current = readWholeFile(*target);
        return *current;
    };
    for (const Leftover &leftover : findLeftovers(path)) {
        // A finished one is the whole of a save that did not get to replace the file. When
        // it is newer and says something else, it may be the user's last words: keep it.
        if (leftover.finished && isNewer(leftover.path, *target) &&
            readWholeFile(leftover.path) != currentBytes()) {
            kept << leftover.path;
            continue;
        }
        QFile::remove(leftover.path);
    }
    return kept;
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
