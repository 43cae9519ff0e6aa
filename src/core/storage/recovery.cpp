#include "core/storage/recovery.h"

#include "core/common/error.h"
#include "core/storage/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tavirel {
namespace {

// Far more recovery files of one day than anyone keeps; past that the folder is not ours.
constexpr int maximumAttempts = 999;

enum class NewFile
{
    Saved,
    Taken,
    CannotCreate,
    CannotWrite
};

// Stores contents whole under a name nothing has yet; whatever is at path already, a link
// included, is left alone. The contents are saved first under a hidden name nobody uses and
// then given the final name only if it is still free, in one step, so that a file appearing
// meanwhile is not replaced either.
NewFile saveNewFile(const QString &path, QByteArrayView contents)
{
    if (isThere(path))
        return NewFile::Taken;
    const QFileInfo target(path);
    const QString staging = target.absoluteDir().filePath(
        QStringLiteral(".%1.%2")
            .arg(target.fileName())
            .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')));
    switch (saveWholeFile(staging, contents)) {
    case SaveResult::Saved:
        break;
    case SaveResult::CannotCreate:
        return NewFile::CannotCreate;
    case SaveResult::CannotWrite:
        return NewFile::CannotWrite;
    }

    const QByteArray from = QFile::encodeName(staging);
    bool linked = false;
    const int error =
        nameWithoutReplacing(from, QFile::encodeName(target.absoluteFilePath()), linked);
    // The staging name is a leftover now, or a second name of the placed file.
    if (error != 0 || linked)
        ::unlink(from.constData());
    if (error == EEXIST)
        return NewFile::Taken;
    if (error != 0)
        return NewFile::CannotCreate;
    syncFolder(target.absolutePath());
    return NewFile::Saved;
}

Error cannotCreate(const QString &path)
{
    return Error(QStringLiteral("Impossible de créer le fichier ") +
                 QDir::toNativeSeparators(path));
}

Error cannotWrite()
{
    return Error(QStringLiteral("Erreur d'écriture dans le flux"));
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

QString recoveryFileName(const QString &fileName, const QDate &day, int attempt)
{
    return taggedFileName(
        fileName, QStringLiteral("secours-") + day.toString(QStringLiteral("yyyy-MM-dd")), attempt);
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
    const QString cause = m_reading == FileReading::NotUnderstood
                              ? QStringLiteral("n'a pas été compris au démarrage")
                              : QStringLiteral("n'a pas pu être lu au démarrage");
    return QStringLiteral("Le fichier %1 %2 ; il n'a pas été remplacé. %3 %4.")
        .arg(QDir::toNativeSeparators(m_path), cause, savedWhat, m_recoveryPath);
}

} // namespace tavirel
