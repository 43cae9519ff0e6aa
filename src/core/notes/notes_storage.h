#pragma once

#include "core/common/time_services.h"
#include "core/notes/messages.h"
#include "core/storage/file_stamp.h"
#include "core/storage/notes_file.h"
#include "core/storage/recovery.h"
#include "core/storage/recovery_copies.h"
#include "core/storage/settings.h"

#include <QObject>
#include <QString>

#include <optional>

namespace tavirel {

class NotesModel;

// What a save stores, today's date aside (each showing rewrites that one by itself).
struct SavedState
{
    NotesFingerprint notes;
    Settings settings;
    friend bool operator==(const SavedState &, const SavedState &) = default;
};
SavedState savedStateOf(const NotesModel &model);

// What an ending run tells, with nobody left to answer a box: one message on standard error
// after the program's name, its line breaks as the terminal's.
void tellStandardError(QString text);

// The model's two files in the data folder, Notes.not and Tavirel.ini: reading them at
// start-up, saving them whole or not at all, the backup of each as the run found it
// ("Notes.not~"), the notes taken back from that backup, the saves cut short, the files that
// could not be taken in and so are never saved over, and the files other programs change
// while the run goes on (a sync tool, an editor). What needs the user goes through Messages;
// while the run is ending (beginEnding) it goes to standard error instead.
class NotesStorage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotesStorage)
public:
    NotesStorage(NotesModel &model, QString dataFolder, Clock &clock, Messages &messages,
                 QObject *parent = nullptr);
    ~NotesStorage() override;

    QString notesPath() const;
    QString settingsPath() const;

    // Reads both files into the model, reporting what went wrong on the way.
    void load();

    // Saves both files from the model. Throws Error when a file could not be saved (the old
    // one is then untouched). An autosave tells where a recovery file went only once.
    enum class SaveKind
    {
        Asked,
        Autosave
    };
    void save(SaveKind kind = SaveKind::Asked);

    // The run is ending (a termination signal, the session's end): nobody is left to answer
    // a box, so what a save tells goes to standard error, and nothing saves but saveAtEnd.
    void beginEnding() { m_ending = true; }
    bool isEnding() const { return m_ending; }
    // The ending run's one save: when it fails, the model's data go to recovery copies in
    // recoveryFolder and standard error says where. Gives the exit status, 0 saved and 1 not.
    int saveAtEnd(const QString &recoveryFolder);

    // Writes the notes file and the settings file as saving would, into folder (created if
    // needed) under names no file there has.
    RecoveryCopies writeRecoveryCopies(const QString &folder) const;

    // The notes came from the backup at load: the next save writes them back.
    bool restoredFromBackup() const { return m_restoredFromBackup; }
    // What the files hold as far as this run knows: what it last read, saved (a recovery file
    // standing for a kept file) or took from another program. The model differs from it when
    // something is left to save.
    SavedState savedState() const;

    // Looks whether another program changed either file since this run last read or wrote it
    // (its identity, size and time first; then its contents). A changed file is taken into
    // the model when nothing changed here since; when both sides changed, this run's version
    // is first saved beside the file under a name of its own ("Notes (conflit 2004-06-15
    // 14-03).not"), which the user is told, then the other version is taken: nothing is
    // merged by guesswork and nothing lost. A file that disappeared is left to the next save;
    // one that no longer reads is kept and never saved over, as at start-up. Every save looks
    // first. Gives what was taken.
    struct OutsideChanges
    {
        bool notesTaken = false;
        bool settingsTaken = false;
        QStringList conflictCopies;
    };
    OutsideChanges takeOutsideChanges();
    // The folder and the two files another program may change.
    QString dataFolder() const { return m_dataFolder; }

Q_SIGNALS:
    // After every save that went through, before what it tells.
    void saved();
    // takeOutsideChanges took a version from another program into the model.
    void outsideChangesTaken();

private:
    void readNotes();
    void writeNotes();
    void writeSettings();
    void rotateBackupsOnce();
    // A notes file missing or not read at start-up, with a backup that reads: the user may
    // take the backup's notes instead.
    enum class BackupOffer
    {
        NotOffered,
        Restored,
        Declined,
        // The run ended with the question up: nobody chose, so neither file may be written
        // over, and the next start asks again.
        Unanswered
    };
    BackupOffer offerBackup(NotesFileReading &file);
    void tellAfterSave(SaveKind kind);
    void takeOutsideNotes(OutsideChanges &changes);
    void takeOutsideSettings(OutsideChanges &changes);
    // Saves this run's version of the file at path beside it, never over a file; gives its
    // path, or nothing (after the error box) when it could not be saved.
    QString saveConflictCopy(const QString &path, QByteArrayView contents);

    NotesModel &m_model;
    QString m_dataFolder;
    Clock &m_clock;
    Messages &m_messages;

    // A data file that was there at start-up but could not be taken in: saving never replaces
    // it, and what this run holds goes to a recovery file beside it.
    std::optional<KeptFile> m_keptNotes;
    std::optional<KeptFile> m_keptSettings;
    // The settings as start-up left them: a kept settings file needs a recovery file only once
    // the run changed them.
    Settings m_settingsAtStart;
    SavedState m_startState;
    // What each file holds as far as this run knows (see savedState), and the file's stamp
    // when the run last read or wrote it.
    NotesFingerprint m_notesSaved;
    Settings m_settingsSaved;
    FileStamp m_notesStamp;
    FileStamp m_settingsStamp;
    bool m_takingOutside = false;
    // Something a save stores changed since load.
    bool m_changedSinceLoad = false;
    bool m_backupsRotated = false;
    // Why the backups could not be kept, until the user has been told (once a save went
    // through).
    QString m_backupFailure;
    bool m_restoredFromBackup = false;
    // The run ended while the restore question was up: both files are kept as they are.
    bool m_restoreUnanswered = false;
    bool m_ending = false;
    // The recovery-file notice last shown: an autosave does not repeat it.
    QString m_toldRecoveryNotice;
};

} // namespace tavirel
