#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavirel {

namespace {

constexpr char kShowRequest[] = "show\n";

bool makeAddress(const QByteArray &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// A folder itself (no link to one), of this user, that nobody else may enter or change.
bool isPrivateFolder(const QString &folder)
{
    struct stat status = {};
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// Where the copies of this user meet; empty when there is no such private place.
QString meetingFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (isPrivateFolder(runtime))
        return runtime;
    // A name anyone can predict: made here with no access for others, and taken only if what
    // is there now is that.
    const QString own = QDir::tempPath() + QStringLiteral("/tavirel-%1").arg(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

// Serialises two copies started at the same moment, so they cannot both decide to be first.
// The lock file goes when the lock does; a copy that waited on a file removed meanwhile takes
// the lock again on the file now at the path.
class FolderLock
{
public:
    explicit FolderLock(const QByteArray &path) : m_path(path)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (m_fd < 0)
                return;
            if (::flock(m_fd, LOCK_EX) != 0)
                break;
            struct stat held = {};
            struct stat named = {};
            if (::fstat(m_fd, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                return;
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    ~FolderLock()
    {
        if (m_fd >= 0) {
            ::unlink(m_path.constData());
            ::close(m_fd); // releases the lock
        }
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    QByteArray m_path;
    int m_fd = -1;
};

// The process at the other end runs as this user: only then may it be a copy of ours.
bool isOwnPeer(int socket)
{
    ucred credentials = {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::geteuid();
}

// The folder's path with every link resolved, the same before and after the folder is made
// (the first save makes it): the deepest part that exists is resolved, and the rest, not there
// yet, is appended as written.
QString resolvedPath(const QString &folder)
{
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    QString rest;
    for (;;) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + u'/' + rest);
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash < 0) // nothing of it exists, not even the root
            return QDir::cleanPath(QDir(folder).absolutePath());
        const QString name = existing.mid(slash + 1);
        rest = rest.isEmpty() ? name : name + u'/' + rest;
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_ino != 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent) : QObject(parent)
{
    const QByteArray key =
        QCryptographicHash::hash(resolvedPath(dataFolder).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    const QString folder = meetingFolder();
    if (folder.isEmpty()) {
        std::fputs(QStringLiteral("Tavirel : aucun dossier privé où reconnaître une autre copie "
                                  "du programme ; celle-ci fonctionne sans cette garde.\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return;
    }
    m_socketPath = QFile::encodeName(folder + QStringLiteral("/tavirel-")) + key;
    m_lockPath = m_socketPath + ".lock";
}

SingleInstance::~SingleInstance()
{
    if (m_listener < 0)
        return;
    // The name goes before the socket closes, and only while it is still this copy's: a start
    // that comes meanwhile then either reaches this copy or finds the name free, and a copy
    // that has taken the name over keeps it.
    {
        const FolderLock lock(m_lockPath);
        struct stat named = {};
        if (::lstat(m_socketPath.constData(), &named) == 0 && sameFile(named, m_socketFile))
            ::unlink(m_socketPath.constData());
    }
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_listener);
}

void SingleInstance::holdRequests()
{
    m_holding = true;
}

void SingleInstance::releaseRequests()
{
    m_holding = false;
    if (m_requestHeld) {
        m_requestHeld = false;
        Q_EMIT showRequested();
    }
}

bool SingleInstance::otherCopyAnswered()
{
    sockaddr_un address;
    if (m_socketPath.isEmpty() || !makeAddress(m_socketPath, address))
        return false; // no place to meet: run without the guard
    const FolderLock lock(m_lockPath);

    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client >= 0) {
        const bool answered =
            ::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
            isOwnPeer(client) &&
            ::send(client, kShowRequest, sizeof kShowRequest - 1, MSG_NOSIGNAL) ==
                static_cast<ssize_t>(sizeof kShowRequest - 1);
        ::close(client);
        if (answered)
            return true;
    }

    // No copy answers: a socket left by one that did not end well goes, and this copy listens.
    ::unlink(m_socketPath.constData());
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listener < 0)
        return false;
    const mode_t previous = ::umask(0077); // only this user may reach it
    const bool listening =
        ::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        ::listen(m_listener, 4) == 0;
    ::umask(previous);
    if (!listening) {
        ::close(m_listener);
        m_listener = -1;
        return false;
    }
    ::lstat(m_socketPath.constData(), &m_socketFile);
    m_notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::onConnection);
    return false;
}

void SingleInstance::onConnection()
{
    for (;;) {
        const int peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            return;
        // The other copy writes its request at once and leaves; wait for it briefly.
        timeval timeout{0, 500000};
        ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char buffer[sizeof kShowRequest] = {};
        const ssize_t received = ::recv(peer, buffer, sizeof kShowRequest - 1, MSG_WAITALL);
        const bool ownCopy = isOwnPeer(peer);
        ::close(peer);
        if (ownCopy && received == static_cast<ssize_t>(sizeof kShowRequest - 1) &&
            std::memcmp(buffer, kShowRequest, sizeof kShowRequest - 1) == 0) {
            if (m_holding)
                m_requestHeld = true;
            else
                Q_EMIT showRequested();
        }
    }
}

} // namespace tavirel
