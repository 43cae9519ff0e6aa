#include "core/storage/recovery.h"

#include "core/common/error.h"
#include "core/storage/name_reader.h"
#include "core/storage/safe_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <unistd.h>

namespace tavirel {
namespace {

// Far more recovery files of one day than anyone keeps; past that the folder is not ours.
constexpr int maximumAttempts = 999;

// What comes after the data file's base name in the names of its recovery files: see
// recoveryFileName.
const QString recoveryTag = QStringLiteral("secours-");
const QString interruptedTag = QStringLiteral("interrompu-");
const QString dayFormat = QStringLiteral("yyyy-MM-dd");

// Gives a save kept from a run cut short a visible name of its own beside it, named after
// the data file it was for and the day it was made: "Notes-interrompu-2026-12-16.not",
// "...-2.not" and on. Gives the new path, or the old one when the file could not be renamed
// (it is then still found at the next start).
QString nameVisibly(const QString &kept, const QString &dataFileName)
{
    const QString tag = interruptedTag + QFileInfo(kept).lastModified().date().toString(dayFormat);
    const QString named = renameBeside(kept, dataFileName, tag);
    return named.isEmpty() ? kept : named;
}

Error cannotCreate(const QString &path)
{
    return Error(QCoreApplication::translate("Files", "Impossible de créer le fichier %1")
                     .arg(QDir::toNativeSeparators(path)));
}

Error cannotWrite()
{
    return Error(QCoreApplication::translate("Files", "Erreur d'écriture dans le flux"));
}

} // namespace

bool isThere(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

QString taggedFileName(const QString &fileName, const QString &tag, int attempt)
{
    const QFileInfo file(fileName);
    QString name = file.completeBaseName() + QLatin1Char('-') + tag;
    if (attempt > 1)
        name += QLatin1Char('-') + QString::number(attempt);
    if (!file.suffix().isEmpty())
        name += QLatin1Char('.') + file.suffix();
    return name;
}

QString renameBeside(const QString &path, const std::function<QString(int attempt)> &nameFor)
{
    const QFileInfo file(path);
    const QByteArray from = QFile::encodeName(file.absoluteFilePath());
    for (int attempt = 1; attempt <= maximumAttempts; ++attempt) {
        const QString target = file.absoluteDir().filePath(nameFor(attempt));
        const QByteArray to = QFile::encodeName(target);
        bool linked = false;
        int error = nameWithoutReplacing(from, to, linked);
        // Two names would leave the file where it was as well.
        if (error == 0 && linked && ::unlink(from.constData()) != 0) {
            error = errno;
            ::unlink(to.constData());
        }
        if (error == 0) {
            syncFolder(file.absolutePath());
            return target;
        }
        if (error != EEXIST)
            break;
    }
    return QString();
}

QString renameBeside(const QString &path, const QString &fileName, const QString &tag)
{
    return renameBeside(path, [&](int attempt) { return taggedFileName(fileName, tag, attempt); });
}

QString bracketedFileName(const QString &fileName, const QString &words, int attempt)
{
    const QFileInfo file(fileName);
    QString name = file.completeBaseName() + QStringLiteral(" (") + words;
    if (attempt > 1)
        name += QLatin1Char(' ') + QString::number(attempt);
    name += QLatin1Char(')');
    if (!file.suffix().isEmpty())
        name += QLatin1Char('.') + file.suffix();
    return name;
}

QString conflictCopyName(const QString &fileName, const QString &minute, int attempt)
{
    return bracketedFileName(fileName, QStringLiteral("conflit ") + minute, attempt);
}

QString recoveryFileName(const QString &fileName, const QDate &day, int attempt)
{
    return taggedFileName(fileName, recoveryTag + day.toString(dayFormat), attempt);
}

namespace {

// "Notes.not" as its base name and its suffix with the dot (empty when it has none).
struct NameParts
{
    QString base;
    QString suffix;
};
NameParts nameParts(const QString &fileName)
{
    const QFileInfo file(fileName);
    return {file.completeBaseName(), file.suffix().isEmpty() ? QString() : u'.' + file.suffix()};
}

// <base>-<tag><yyyy-MM-dd>[-<n>]<suffix>
bool isDayTaggedName(QStringView name, const QString &fileName, QStringView tag)
{
    const NameParts parts = nameParts(fileName);
    NameReader reader(name);
    return reader.take(parts.base) && reader.take(u"-") && reader.take(tag) &&
           reader.takeDigits(4) && reader.take(u"-") && reader.takeDigits(2) && reader.take(u"-") &&
           reader.takeDigits(2) && (!reader.take(u"-") || reader.takeSomeDigits()) &&
           reader.take(parts.suffix) && reader.atEnd();
}

} // namespace

bool isRecoveryFileName(QStringView name, const QString &fileName)
{
    return isDayTaggedName(name, fileName, recoveryTag);
}

bool isInterruptedSaveName(QStringView name, const QString &fileName)
{
    return isDayTaggedName(name, fileName, interruptedTag);
}

bool isConflictCopyName(QStringView name, const QString &fileName)
{
    // <base> (conflit <yyyy-MM-dd HH-mm>[ <n>])<suffix>
    const NameParts parts = nameParts(fileName);
    NameReader reader(name);
    return reader.take(parts.base + QStringLiteral(" (conflit ")) && reader.takeDigits(4) &&
           reader.take(u"-") && reader.takeDigits(2) && reader.take(u"-") && reader.takeDigits(2) &&
           reader.take(u" ") && reader.takeDigits(2) && reader.take(u"-") && reader.takeDigits(2) &&
           (!reader.take(u" ") || reader.takeSomeDigits()) && reader.take(u")") &&
           reader.take(parts.suffix) && reader.atEnd();
}

QStringList keepInterruptedSaves(const QString &path)
{
    // The data file's own saves, beside the file a link at path names.
    QStringList kept = removeLeftoverSaves(path);
    // The saves of its recovery files and conflict copies, which are beside path itself; their
    // temporary files are those of any save, named after the file they were for.
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    const auto isRecoveryName = [&](QStringView name) {
        return isRecoveryFileName(name, fileName);
    };
    const auto isConflictName = [&](QStringView name) {
        return isConflictCopyName(name, fileName);
    };
    for (const auto &isName : {std::function<bool(QStringView)>(isRecoveryName),
                               std::function<bool(QStringView)>(isConflictName)})
        for (const QString &beside : filesWithLeftoverSaves(file.absolutePath(), isName))
            kept << removeLeftoverSaves(beside);

    QStringList named;
    for (const QString &save : std::as_const(kept))
        named << nameVisibly(save, file.fileName());
    return named;
}

KeptFile::KeptFile(const QString &path, FileReading reading) : m_path(path), m_reading(reading) {}

void KeptFile::saveBeside(QByteArrayView contents, const QDate &today)
{
    if (hasRecovery()) {
        // The run's own file: a later save replaces it as any save does.
        switch (saveWholeFile(m_recoveryPath, contents)) {
        case SaveResult::Saved:
            return;
        case SaveResult::CannotCreate:
            throw cannotCreate(m_recoveryPath);
        case SaveResult::CannotWrite:
        case SaveResult::OtherVersion: // asks no check
            throw cannotWrite();
        }
    }

    const QFileInfo kept(m_path);
    QString candidate;
    for (int attempt = 1; attempt <= maximumAttempts; ++attempt) {
        candidate = QDir::toNativeSeparators(
            kept.absoluteDir().filePath(recoveryFileName(kept.fileName(), today, attempt)));
        switch (saveNewFile(candidate, contents)) {
        case NewFile::Saved:
            m_recoveryPath = candidate;
            return;
        case NewFile::Taken:
            continue;
        case NewFile::CannotCreate:
            throw cannotCreate(candidate);
        case NewFile::CannotWrite:
            throw cannotWrite();
        }
    }
    throw cannotCreate(candidate);
}

QString KeptFile::notice(const QString &savedWhat) const
{
    const QString cause =
        m_reading == FileReading::NotUnderstood
            ? QCoreApplication::translate("Files", "n'a pas été compris au démarrage")
            : QCoreApplication::translate("Files", "n'a pas pu être lu au démarrage");
    return QCoreApplication::translate("Files",
                                       "Le fichier %1 %2 ; il n'a pas été remplacé. %3 %4.")
        .arg(QDir::toNativeSeparators(m_path), cause, savedWhat, m_recoveryPath);
}

} // namespace tavirel
