#include "core/storage/backup.h"

#include "core/common/error.h"
#include "core/storage/recovery.h"
#include "core/storage/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tavirel {
namespace {

// Far more files set aside in one day than anyone makes; past that the folder is not ours.
constexpr int maximumAttempts = 999;

QString asideName(const QString &fileName, const QDate &day, int attempt)
{
    const QFileInfo name(fileName);
    QString result = name.completeBaseName() + QStringLiteral("-illisible-") +
                     day.toString(QStringLiteral("yyyy-MM-dd"));
    if (attempt > 1)
        result += QLatin1Char('-') + QString::number(attempt);
    if (!name.suffix().isEmpty())
        result += QLatin1Char('.') + name.suffix();
    return result;
}

} // namespace

QString backupPath(const QString &path)
{
    return path + QLatin1Char('~');
}

bool keepPreviousVersion(const QString &path)
{
    // Only a file holds a version to keep: a folder or a device in its place is refused by
    // the save itself, and a link whose target is gone has nothing behind it yet.
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile())
        return false;
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        throw Error(QStringLiteral("Impossible d'ouvrir le fichier ") +
                    QDir::toNativeSeparators(path));
    const QString backup = backupPath(path);
    switch (saveWholeFile(backup, *bytes)) {
    case SaveResult::Saved:
        return true;
    case SaveResult::CannotCreate:
        throw Error(QStringLiteral("Impossible de créer le fichier ") +
                    QDir::toNativeSeparators(backup));
    case SaveResult::CannotWrite:
        break;
    }
    throw Error(QStringLiteral("Erreur d'écriture dans le flux"));
}

QString setAside(const QString &path, const QDate &day)
{
    const QFileInfo file(path);
    const QByteArray from = QFile::encodeName(file.absoluteFilePath());
    for (int attempt = 1; attempt <= maximumAttempts; ++attempt) {
        const QString target =
            file.absoluteDir().filePath(asideName(file.fileName(), day, attempt));
        const QByteArray to = QFile::encodeName(target);
        // Never over a file that is there: a rename that does not replace, or a link.
        int error = 0;
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) !=
            0) {
            error = errno;
            if (error == EINVAL || error == ENOSYS) {
                error = ::link(from.constData(), to.constData()) == 0 ? 0 : errno;
                if (error == 0 && ::unlink(from.constData()) != 0) {
                    error = errno;
                    ::unlink(to.constData());
                }
            }
        }
        if (error == 0) {
            syncFolder(file.absolutePath());
            return target;
        }
        if (error != EEXIST)
            break;
    }
    throw Error(QStringLiteral("Impossible de renommer le fichier ") +
                QDir::toNativeSeparators(path));
}

} // namespace tavirel
