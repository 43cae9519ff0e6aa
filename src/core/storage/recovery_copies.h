#pragma once

#include "core/storage/notes_file.h"
#include "core/storage/settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tavirel {

// Copies of what a run holds, for a run that must end while its data folder refuses the
// save: they go to another folder (the user's own data folder), so that nothing typed is
// lost.

// Where the copies went: the files written and the failures' messages.
struct RecoveryCopies
{
    QStringList written;
    QStringList failures;
};

// Writes the notes file and the settings file as saving would, into folder (created if
// needed) under names no file there has: Notes.not and Tavirel.ini, else both with the
// time `now` after the name. The settings copy keeps the other lines and sections of the
// settings file at settingsPath, with the keys taking the run's values. Each copy is written
// whole or not at all, readable by this user alone.
RecoveryCopies writeRecoveryCopies(const QString &folder, const StoredNotes &notes,
                                   const Settings &settings, const QString &settingsPath,
                                   const QDateTime &now);

} // namespace tavirel
