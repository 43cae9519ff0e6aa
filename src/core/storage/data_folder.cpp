#include "core/storage/data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace tavirel {

namespace {

bool holdsDataFiles(const QDir &folder)
{
    return QFileInfo::exists(folder.filePath(QStringLiteral("Notes.not"))) ||
           QFileInfo::exists(folder.filePath(QStringLiteral("Tavirel.ini")));
}

bool samePlace(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

bool isInstalledBinFolder(const DataFolderPlaces &places)
{
    if (samePlace(places.programFolder, places.installedBinFolder))
        return true;
    const QDir folder(places.programFolder);
    return folder.dirName() == QLatin1String("bin") &&
           QFileInfo(folder.filePath(QStringLiteral("../share/tavirel"))).isDir();
}

} // namespace

QString chooseDataFolder(const DataFolderPlaces &places)
{
    const QDir programFolder(places.programFolder);
    if (holdsDataFiles(programFolder))
        return places.programFolder;
    if (places.programFolderWritable && !isInstalledBinFolder(places))
        return places.programFolder;
    return places.userDataFolder;
}

QString notesFilePath(const QString &folder)
{
    return QDir::toNativeSeparators(QDir(folder).absoluteFilePath(QStringLiteral("Notes.not")));
}

QString settingsFilePath(const QString &folder)
{
    return QDir::toNativeSeparators(QDir(folder).absoluteFilePath(QStringLiteral("Tavirel.ini")));
}

} // namespace tavirel
