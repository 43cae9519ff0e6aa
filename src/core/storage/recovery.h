#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavirel {

// How reading one of the two data files at start-up went.
enum class FileReading
{
    Read,
    // Nothing at the path: the first start, or a file moved away.
    Missing,
    // There (even as a link whose target is gone) but it could not be read.
    CannotOpen,
    // Read, but nothing in it has the file's format: saved in another encoding, or damaged.
    NotUnderstood
};

// Whether something is at path, a link whose target is gone included: what it names may
// come back, so it must not be taken for a missing file.
bool isThere(const QString &path);

// "fileName" with a tag before its suffix, and from the second attempt on a number after the
// tag: ("Notes.not", "secours-2026-12-16", 2) gives "Notes-secours-2026-12-16-2.not". Every
// file the program sets beside a data file is named this way.
QString taggedFileName(const QString &fileName, const QString &tag, int attempt);

// Moves the file at path, in its own folder, to the first name that nothing has yet among those
// nameFor gives for attempts 1, 2..., never replacing a file. Gives the new path, or an empty
// text when the file could not be moved.
QString renameBeside(const QString &path, const std::function<QString(int attempt)> &nameFor);
// The same with the names taggedFileName gives for fileName and tag.
QString renameBeside(const QString &path, const QString &fileName, const QString &tag);

// "fileName" with words in brackets before its suffix, and from the second attempt on a number
// after them: ("Notes.not", "réglé", 2) gives "Notes (réglé 2).not".
QString bracketedFileName(const QString &fileName, const QString &words, int attempt);

// The name under which a run's version of the file "fileName" is kept when another program
// changed the file meanwhile: ("Notes.not", "2026-12-16 14-03", 2) gives
// "Notes (conflit 2026-12-16 14-03 2).not".
QString conflictCopyName(const QString &fileName, const QString &minute, int attempt);

// The name of the file that takes a run's data in place of the file "fileName" when that one
// could not be taken in: "Notes.not" gives "Notes-secours-2026-12-16.not" for the first
// attempt, then "Notes-secours-2026-12-16-2.not" and so on.
QString recoveryFileName(const QString &fileName, const QDate &day, int attempt);

// Whether name is that of a recovery file of the data file "fileName"
// ("Notes-secours-2026-12-16-2.not"), of a save cut short that a start kept
// ("Notes-interrompu-2026-12-16.not"), or of a run's conflict copy
// ("Notes (conflit 2026-12-16 14-03 2).not").
bool isRecoveryFileName(QStringView name, const QString &fileName);
bool isInterruptedSaveName(QStringView name, const QString &fileName);
bool isConflictCopyName(QStringView name, const QString &fileName);

// Sorts out, at start-up, what saves of the data file at path that were cut short have left
// beside it, its recovery files' and conflict copies' saves included (see
// removeLeftoverSaves). A complete save that holds something the file does not is kept for
// good under a visible name beside it, after the file and the day it was made
// ("Notes-interrompu-2026-12-16.not", never over a file that is there), where later starts
// neither find nor remove it. Gives the paths of the saves kept, in their new names (in the
// old one where a save could not be renamed).
QStringList keepInterruptedSaves(const QString &path);

// A data file that was there at start-up but could not be taken in. It is never saved over:
// what the run holds goes to a file of its own beside it, named after the file and the day,
// whose name no existing file has. Every later save of the same run replaces that file, so a
// run leaves one recovery file at most.
class KeptFile final
{
public:
    KeptFile(const QString &path, FileReading reading);

    const QString &path() const { return m_path; }
    FileReading reading() const { return m_reading; }
    // Empty until the first save.
    const QString &recoveryPath() const { return m_recoveryPath; }
    bool hasRecovery() const { return !m_recoveryPath.isEmpty(); }

    // Stores contents whole in the recovery file, or nothing at all. Throws
    // Error("Impossible de créer le fichier <recovery path>") when no file can be created
    // there and Error("Erreur d'écriture dans le flux") when storing the bytes fails.
    void saveBeside(QByteArrayView contents, const QDate &today);

    // What the user is told once the recovery file is saved; savedWhat names what it holds
    // ("Les notes de cette session sont enregistrées dans").
    QString notice(const QString &savedWhat) const;

private:
    QString m_path;
    FileReading m_reading;
    QString m_recoveryPath;
};

} // namespace tavirel
