#include "core/storage/backup.h"

#include "core/common/error.h"
#include "core/storage/recovery.h"
#include "core/storage/safe_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavirel {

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
        throw Error(QCoreApplication::translate("Files", "Impossible d'ouvrir le fichier %1")
                        .arg(QDir::toNativeSeparators(path)));
    const QString backup = backupPath(path);
    // A backup left read-only (by a run as another user, or by hand) is replaced all the same.
    switch (saveWholeFile(backup, *bytes, ReadOnlyFile::Replace)) {
    case SaveResult::Saved:
        return true;
    case SaveResult::CannotCreate:
        throw Error(QCoreApplication::translate("Files", "Impossible de créer le fichier %1")
                        .arg(QDir::toNativeSeparators(backup)));
    case SaveResult::CannotWrite:
    case SaveResult::OtherVersion: // asks no check
        break;
    }
    throw Error(QCoreApplication::translate("Files", "Erreur d'écriture dans le flux"));
}

QString setAside(const QString &path, const QDate &day)
{
    const QString aside =
        renameBeside(path, QFileInfo(path).fileName(),
                     QStringLiteral("illisible-") + day.toString(QStringLiteral("yyyy-MM-dd")));
    if (aside.isEmpty())
        throw Error(QCoreApplication::translate("Files", "Impossible de renommer le fichier %1")
                        .arg(QDir::toNativeSeparators(path)));
    return aside;
}

} // namespace tavirel
