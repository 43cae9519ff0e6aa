#include "core/storage/other_copies.h"

#include "core/storage/name_reader.h"
#include "core/storage/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavirel {

namespace {

// Syncthing's device part: letters and digits of the device's ID.
bool isDeviceIdCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || NameReader::isDigit(c);
}

// <base>.sync-conflict-<yyyyMMdd>-<HHmmss>-<device><suffix>
bool isSyncthingName(QStringView name, const QString &base, const QString &suffix)
{
    NameReader reader(name);
    return reader.take(base) && reader.take(u".sync-conflict-") && reader.takeDigits(8) &&
           reader.take(u"-") && reader.takeDigits(6) && reader.take(u"-") &&
           reader.takeUpToEnd(suffix, isDeviceIdCharacter);
}

// <base> (<what>)<suffix>, where what starts with `start` and holds more after it, or, when
// `inside` is given, holds it after something.
bool isBracketedName(QStringView name, const QString &base, const QString &suffix,
                     QStringView start, QStringView inside = {})
{
    NameReader reader(name);
    if (!reader.take(base) || !reader.take(u" (") || !reader.take(start))
        return false;
    const QString end = u')' + suffix;
    const QStringView rest = reader.rest();
    if (!reader.takeUpToEnd(end))
        return false;
    const QStringView what = rest.first(rest.size() - end.size());
    if (inside.isEmpty())
        return true;
    const qsizetype at = what.indexOf(inside);
    return at > 0;
}

const QString settledWord = QStringLiteral("réglé");
const QString settledMark = QStringLiteral(" (") + settledWord;

// "X (réglé).not" and "X (réglé 2).not": settled already.
bool isSettledName(QStringView name, const QString &suffix)
{
    if (!name.endsWith(suffix))
        return false;
    const QStringView stem = name.first(name.size() - suffix.size());
    const qsizetype at = stem.lastIndexOf(settledMark);
    if (at < 0 || !stem.endsWith(u')'))
        return false;
    NameReader reader(stem.sliced(at + settledMark.size()));
    return reader.take(u")") ? reader.atEnd()
                             : reader.take(u" ") && reader.takeSomeDigits() && reader.take(u")") &&
                                   reader.atEnd();
}

} // namespace

bool isOtherVersionName(QStringView name, const QString &fileName, CopyMaker &maker)
{
    const QFileInfo file(fileName);
    const QString base = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    if (name == fileName || isSettledName(name, suffix))
        return false;
    if (isSyncthingName(name, base, suffix) ||
        isBracketedName(name, base, suffix, u"conflicted copy ") ||
        isBracketedName(name, base, suffix, {}, u" conflicted copy") ||
        isBracketedName(name, base, suffix, u"SFConflict ")) {
        maker = CopyMaker::SyncTool;
        return true;
    }
    if (isConflictCopyName(name, fileName) || isRecoveryFileName(name, fileName) ||
        isInterruptedSaveName(name, fileName)) {
        maker = CopyMaker::Tavirel;
        return true;
    }
    return false;
}

bool isOtherVersionName(QStringView name, const QString &fileName)
{
    CopyMaker maker{};
    return isOtherVersionName(name, fileName, maker);
}

QStringList findOtherVersions(const QString &folder, const QStringList &fileNames)
{
    QStringList found;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        for (const QString &fileName : fileNames) {
            if (isOtherVersionName(name, fileName)) {
                found << dir.filePath(name);
                break;
            }
        }
    }
    return found;
}

QString settledCopyName(const QString &fileName, int attempt)
{
    return bracketedFileName(fileName, settledWord, attempt);
}

Trash desktopTrash()
{
    return [](const QString &path) { return QFile::moveToTrash(path); };
}

PutAway putAwaySettledCopy(const QString &path, const Trash &trash)
{
    if (trash(path))
        return {PutAway::Way::Trash, {}};
    const QString name = QFileInfo(path).fileName();
    const QString renamed =
        renameBeside(path, [&](int attempt) { return settledCopyName(name, attempt); });
    if (renamed.isEmpty())
        return {};
    return {PutAway::Way::Renamed, renamed};
}

} // namespace tavirel
