#pragma once

#include <QDate>
#include <QString>

namespace tavirel {

// One step back: before a run first replaces a data file, the file as it was is kept beside
// it under the same name with "~" after it ("Notes.not" keeps "Notes.not~"). The next run
// that changes the file replaces the backup, so it always holds the file as it was when the
// last run that changed something started.
QString backupPath(const QString &path);

// Copies the file at path, whole or not at all, over its backup. False when no file is at
// path (nothing, or a folder): there is nothing to keep, and the backup already there stays.
// Throws
// Error("Impossible d'ouvrir le fichier <path>") when the file is there but cannot be read
// (its copy cannot be made), Error("Impossible de créer le fichier <backup>") when no new
// backup can be put in place (a folder we may not write, something other than a file at its
// name) and Error("Erreur d'écriture dans le flux") when storing its bytes or replacing the
// old backup fails (a full disk, a backup made immutable); the old backup is then left as it
// was. A read-only backup in a folder we may write is replaced like any other.
bool keepPreviousVersion(const QString &path);

// Moves the file at path out of the way, beside it, under a name nothing has yet:
// "Notes.not" becomes "Notes-illisible-2026-12-16.not", then "...-2.not" and on. Used for
// a data file that could not be read, before a backup takes its place. Gives the new path;
// throws Error("Impossible de renommer le fichier <path>") when it cannot be moved.
QString setAside(const QString &path, const QDate &day);

} // namespace tavirel
