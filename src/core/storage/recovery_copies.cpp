#include "core/storage/recovery_copies.h"

#include "core/common/error.h"
#include "core/storage/notes_file.h"
#include "core/storage/recovery.h"
#include "core/storage/safe_file.h"
#include "core/storage/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace tavirel {

namespace {

// More copies of one second than anyone makes; past that the folder is not ours.
constexpr int maximumAttempts = 100;

QString cannotCreate(const QString &path)
{
    return QCoreApplication::translate("Files", "Impossible de créer le fichier %1")
        .arg(QDir::toNativeSeparators(path));
}

// Takes the name with a new empty file only this user may read, so that no file already
// there is ever replaced and nothing else takes the name meanwhile.
enum class Reservation
{
    Taken,
    Existing,
    Refused
};

Reservation reserve(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return Reservation::Taken;
    }
    const QFileInfo there(path);
    return there.exists() || there.isSymLink() ? Reservation::Existing : Reservation::Refused;
}

// "Notes.not" at the first attempt, then "Notes-2004-06-15-103000.not", "...-2.not" and on.
QString copyName(const QString &fileName, const QString &stamp, int attempt)
{
    if (attempt == 0)
        return fileName;
    return taggedFileName(fileName, stamp, attempt);
}

// Writes one copy over its reserved empty file; a failure takes the reservation back.
void writeCopy(const QString &path, const std::function<void()> &write, RecoveryCopies &copies)
{
    try {
        write();
        copies.written << path;
    } catch (const Error &error) {
        QFile::remove(path);
        copies.failures << error.message();
    }
}

} // namespace

RecoveryCopies writeRecoveryCopies(const QString &folder, const StoredNotes &notes,
                                   const Settings &settings, const QString &settingsPath,
                                   const QDateTime &now)
{
    RecoveryCopies copies;
    const QDir dir(folder);
    if (folder.isEmpty() || !QDir().mkpath(dir.absolutePath())) {
        copies.failures << cannotCreate(dir.absoluteFilePath(QStringLiteral("Notes.not")));
        return copies;
    }

    // Both names at the same attempt, so the two copies of one run go together.
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString notesCopy;
    QString settingsCopy;
    for (int attempt = 0; attempt < maximumAttempts && notesCopy.isEmpty(); ++attempt) {
        const QString notes =
            dir.absoluteFilePath(copyName(QStringLiteral("Notes.not"), stamp, attempt));
        const QString settings =
            dir.absoluteFilePath(copyName(QStringLiteral("Tavirel.ini"), stamp, attempt));
        const Reservation first = reserve(notes);
        if (first == Reservation::Refused) {
            copies.failures << cannotCreate(notes);
            return copies;
        }
        if (first == Reservation::Existing)
            continue;
        const Reservation second = reserve(settings);
        if (second == Reservation::Taken) {
            notesCopy = notes;
            settingsCopy = settings;
            break;
        }
        QFile::remove(notes);
        if (second == Reservation::Refused) {
            copies.failures << cannotCreate(settings);
            return copies;
        }
    }
    if (notesCopy.isEmpty()) {
        copies.failures << cannotCreate(dir.absoluteFilePath(QStringLiteral("Notes.not")));
        return copies;
    }

    writeCopy(
        notesCopy, [&notesCopy, &notes] { writeNotesFile(notesCopy, notes); }, copies);
    writeCopy(
        settingsCopy,
        [&settingsCopy, &settings, &settingsPath] {
            // The copy holds what saving would have made of the settings file: its other
            // lines and sections stay, the keys take the window's values.
            if (const std::optional<QByteArray> old = readWholeFile(settingsPath);
                old && saveWholeFile(settingsCopy, *old) != SaveResult::Saved)
                throw Error(QCoreApplication::translate("Files", "Impossible d'écrire dans %1")
                                .arg(QDir::toNativeSeparators(settingsCopy)));
            writeSettings(settingsCopy, settings);
        },
        copies);
    return copies;
}

} // namespace tavirel
