#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace tavirel {

namespace {
const QByteArray kShowRequest = "show\n";
}

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent) : QObject(parent)
{
    // The socket lives in the user's private runtime folder, named after the data folder.
    const QString canonical = QDir(dataFolder).canonicalPath();
    const QByteArray key =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_serverPath = folder + QStringLiteral("/tavirel-") + QString::fromLatin1(key);
    m_lockPath = m_serverPath + QStringLiteral(".lock");
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::otherCopyAnswered()
{
    // Two copies started together must not both decide they are the first.
    QLockFile lock(m_lockPath);
    lock.tryLock(2000);

    QLocalSocket socket;
    socket.connectToServer(m_serverPath);
    if (socket.waitForConnected(500)) {
        socket.write(kShowRequest);
        socket.waitForBytesWritten(500);
        socket.disconnectFromServer();
        return true;
    }

    QLocalServer::removeServer(m_serverPath); // left over from a copy that did not end well
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    m_server->listen(m_serverPath);
    return false;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(kShowRequest))
                Q_EMIT showRequested();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace tavirel
