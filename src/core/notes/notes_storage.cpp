#include "core/notes/notes_storage.h"

#include "core/common/error.h"
#include "core/notes/notes_model.h"
#include "core/storage/backup.h"
#include "core/storage/data_folder.h"
#include "core/storage/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cstdio>
#include <utility>

namespace tavirel {

namespace {

// What the user is told when a data file read at start-up will not be saved over.
QString notUnderstoodMessage(const QString &path)
{
    return QStringLiteral("Le fichier ") + path +
           QStringLiteral(" n'a pas été compris : il ne sera pas remplacé");
}

QString notReadMessage(const QString &path)
{
    return QStringLiteral("Le fichier ") + path +
           QStringLiteral(" n'a pas pu être lu : il ne sera pas remplacé");
}

// Said once a save went through without its backup.
QString backupFailedMessage(const QString &failure)
{
    return QStringLiteral("Les notes sont enregistrées, mais leur version précédente n'a pas pu "
                          "être gardée comme sauvegarde :\r") +
           errorBoxText(failure) + QStringLiteral("\rTavirel réessaiera au prochain démarrage.");
}

QString backupQuestion(FileReading reading, const QString &path, const QString &backup)
{
    const QString native = QDir::toNativeSeparators(path);
    QString text;
    switch (reading) {
    case FileReading::Missing:
        text = QStringLiteral("Impossible d'ouvrir le fichier ") + native + QLatin1Char('.');
        break;
    case FileReading::CannotOpen:
        text = QStringLiteral("Le fichier ") + native + QStringLiteral(" n'a pas pu être lu.");
        break;
    case FileReading::NotUnderstood:
    case FileReading::Read:
        text = QStringLiteral("Le fichier ") + native + QStringLiteral(" n'a pas été compris.");
        break;
    }
    text += QStringLiteral("\rRestaurer les notes de la sauvegarde ") +
            QDir::toNativeSeparators(backup) + QStringLiteral(" ?");
    if (reading != FileReading::Missing)
        text += QStringLiteral("\r(Le fichier illisible sera gardé sous un autre nom.)");
    return text;
}

// The settings a run changed, today's date aside: that one each showing writes by itself.
bool changedInTheRun(Settings now, const Settings &atStart)
{
    now.todayText = atStart.todayText;
    return now != atStart;
}

} // namespace

SavedState savedStateOf(const NotesModel &model)
{
    SavedState state{notesFingerprint(model.storedNotes()), model.settings()};
    state.settings.todayText.clear();
    return state;
}

void tellStandardError(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fputs((QStringLiteral("Tavirel : ") + text + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
    std::fflush(stderr);
}

NotesStorage::NotesStorage(NotesModel &model, QString dataFolder, Clock &clock, Messages &messages,
                           QObject *parent)
    : QObject(parent), m_model(model), m_dataFolder(std::move(dataFolder)), m_clock(clock),
      m_messages(messages)
{
}

NotesStorage::~NotesStorage() = default;

QString NotesStorage::notesPath() const
{
    return notesFilePath(m_dataFolder);
}

QString NotesStorage::settingsPath() const
{
    return settingsFilePath(m_dataFolder);
}

void NotesStorage::load()
{
    // A save cut short by a crash or a kill may have left its temporary file beside the data
    // files (or their recovery files). One that holds nothing to lose is removed; a complete
    // one newer than its file holds what was being saved, so it is kept under a visible name
    // of its own and the user learns it once.
    QStringList keptSaves = keepInterruptedSaves(notesPath());
    keptSaves << keepInterruptedSaves(settingsPath());
    // A backup cut short holds nothing its file does not hold still.
    for (const QString &path : {notesPath(), settingsPath()})
        for (const QString &leftover : leftoverSaves(backupPath(path)))
            QFile::remove(leftover);
    if (!keptSaves.isEmpty()) {
        QStringList lines;
        for (const QString &kept : keptSaves)
            lines << QStringLiteral("Un enregistrement interrompu a été gardé sous le nom %1")
                         .arg(QDir::toNativeSeparators(kept));
        m_messages.showMessage(lines.join(QLatin1Char('\r')));
    }

    // The very first start has neither file: it starts quietly with empty notes and the
    // defaults, and the first save creates both. A notes file that cannot be opened beside
    // existing settings is reported (the notes may have been moved or deleted), and the
    // settings are read all the same: the next save must keep the stored titles, dates and
    // options.
    // The files as they are before reading: a change made meanwhile shows at the next look.
    m_notesStamp = stampOf(notesPath());
    m_settingsStamp = stampOf(settingsPath());
    if (isThere(notesPath()) || isThere(settingsPath()) || isThere(backupPath(notesPath()))) {
        if (const QString failure = failureOf([this] { readNotes(); }); !failure.isEmpty())
            m_messages.showError(failure);
    }

    // Every key missing from the file keeps what the model holds now.
    Settings defaults = m_model.settings();
    defaults.leadIndex = defaultLeadIndex;
    SettingsFileReading file = readSettings(settingsPath(), defaults);
    // Notes taken back from their backup go with the titles and dates kept beside them when
    // the settings file is gone too.
    if (m_restoredFromBackup && file.reading == FileReading::Missing) {
        if (SettingsFileReading kept = readSettings(backupPath(settingsPath()), defaults);
            kept.reading == FileReading::Read)
            file = kept;
    }
    if (file.reading == FileReading::CannotOpen) {
        // Its titles, dates and options were never read: the defaults must not replace them.
        m_keptSettings.emplace(settingsPath(), file.reading);
        m_messages.showError(notReadMessage(settingsPath()));
    } else if (m_restoreUnanswered) {
        // The restore would have taken the titles and dates from the settings' backup: a
        // settings file written now would stand in their way at the next start.
        m_keptSettings.emplace(settingsPath(), file.reading);
    }
    m_model.setSettings(file.settings);
    m_settingsAtStart = m_model.settings();
    m_startState = savedStateOf(m_model);
    m_settingsSaved = m_settingsAtStart;
    // Notes taken from the backup are not in the notes file yet.
    m_notesSaved = m_restoredFromBackup ? notesFingerprint(StoredNotes{}) : m_startState.notes;
    connect(&m_model, &NotesModel::changed, this, [this] { m_changedSinceLoad = true; });
}

// The file's notes go straight into the model: no copy of the whole file is kept beside
// them, since nothing reads it and seven large notes would weigh twice.
void NotesStorage::readNotes()
{
    NotesFileReading file = readNotesFile(notesPath());
    // Asked in place of the error box when the backup of the notes file reads.
    const BackupOffer offer =
        file.reading == FileReading::Read ? BackupOffer::NotOffered : offerBackup(file);
    for (int k = 1; k <= noteCount; ++k)
        m_model.setStoredBody(k, std::exchange(file.notes.at(k - 1), {}));

    if (file.reading == FileReading::Read)
        return;
    // A file that is there holds notes this run never saw: empty bodies must not replace them.
    // Nor may they take the place of a missing file whose backup nobody chose to restore or
    // not: the next start must find things as they are and ask again.
    if (file.reading != FileReading::Missing || offer == BackupOffer::Unanswered)
        m_keptNotes.emplace(notesPath(), file.reading);
    if (offer == BackupOffer::Unanswered)
        m_restoreUnanswered = true;
    if (offer == BackupOffer::Declined || offer == BackupOffer::Unanswered)
        return; // the question has said what went wrong
    if (file.reading == FileReading::NotUnderstood)
        throw Error(notUnderstoodMessage(notesPath()));
    throw Error(QStringLiteral("Impossible d'ouvrir le fichier ") + notesPath());
}

NotesStorage::BackupOffer NotesStorage::offerBackup(NotesFileReading &file)
{
    const QString backup = backupPath(notesPath());
    const NotesFileReading kept = readNotesFile(backup);
    if (kept.reading != FileReading::Read || !hasNotes(kept.notes))
        return BackupOffer::NotOffered;
    switch (m_messages.askYesNo(backupQuestion(file.reading, notesPath(), backup))) {
    case Answer::Yes:
        break;
    case Answer::No:
        return BackupOffer::Declined;
    case Answer::Unanswered:
        return BackupOffer::Unanswered;
    }

    if (file.reading != FileReading::Missing) {
        // The file that could not be read goes out of the way, whole, so that the backup's
        // notes can be saved under its name.
        QString asidePath;
        const QString failure =
            failureOf([&] { asidePath = setAside(notesPath(), m_clock.now().date()); });
        if (!failure.isEmpty()) {
            m_messages.showError(failure);
            return BackupOffer::Declined;
        }
        m_messages.showMessage(QStringLiteral("Le fichier illisible est gardé sous le nom ") +
                               QDir::toNativeSeparators(asidePath));
    }
    file = kept;
    m_restoredFromBackup = true;
    return BackupOffer::Restored;
}

void NotesStorage::writeNotes()
{
    const StoredNotes notes = m_model.storedNotes();
    if (!m_keptNotes) {
        writeNotesFile(notesPath(), notes);
        m_notesStamp = stampOf(notesPath());
    } else if (m_keptNotes->hasRecovery() || hasNotes(notes)) {
        // Nothing typed yet needs no recovery file.
        m_keptNotes->saveBeside(joinStoredNotes(notes), m_clock.now().date());
    }
    // An ending run needs no fingerprint of what it saved: nothing compares with it any more.
    if (!m_ending)
        m_notesSaved = notesFingerprint(notes);
}

void NotesStorage::writeSettings()
{
    const Settings settings = m_model.settings();
    if (!m_keptSettings) {
        tavirel::writeSettings(settingsPath(), settings);
        m_settingsStamp = stampOf(settingsPath());
    } else if (m_keptSettings->hasRecovery() || changedInTheRun(settings, m_settingsAtStart)) {
        m_keptSettings->saveBeside(formatSettings(settings), m_clock.now().date());
    }
    m_settingsSaved = settings;
}

void NotesStorage::save(SaveKind kind)
{
    // The user's data folder comes with the first save; a missing one then fails as before.
    QDir().mkpath(m_dataFolder);
    // A file another program changed since this run last read or wrote it is never replaced
    // unseen, even when no watcher told of the change.
    takeOutsideChanges();
    rotateBackupsOnce();
    writeNotes();
    writeSettings();
    Q_EMIT saved();
    tellAfterSave(kind);
}

// The save is done; the user learns where this run's data went instead, and that its step
// back could not be kept.
void NotesStorage::tellAfterSave(SaveKind kind)
{
    if (!m_backupFailure.isEmpty()) {
        const QString failure = std::exchange(m_backupFailure, QString());
        if (m_ending)
            tellStandardError(backupFailedMessage(failure));
        else
            m_messages.showError(backupFailedMessage(failure));
    }
    QStringList notices;
    if (m_keptNotes && m_keptNotes->hasRecovery())
        notices << m_keptNotes->notice(
            QStringLiteral("Les notes de cette session sont enregistrées dans"));
    if (m_keptSettings && m_keptSettings->hasRecovery())
        notices << m_keptSettings->notice(QStringLiteral(
            "Les titres, échéances et réglages de cette session sont enregistrés dans"));
    if (notices.isEmpty())
        return;
    if (!m_ending) {
        // An autosave tells where the data went once, not every few seconds.
        const QString notice = notices.join(QStringLiteral("\r\r"));
        if (kind == SaveKind::Autosave && notice == m_toldRecoveryNotice)
            return;
        m_toldRecoveryNotice = notice;
        m_messages.showMessage(notice);
        return;
    }
    // A run that is ending has nobody left to answer a box.
    for (const QString &notice : std::as_const(notices))
        tellStandardError(notice);
}

void NotesStorage::rotateBackupsOnce()
{
    // A run that changed nothing but today's date leaves the backups of an earlier run as
    // they are: they still hold the step back worth having.
    if (m_backupsRotated || !m_changedSinceLoad || savedStateOf(m_model) == m_startState)
        return;
    // A file kept because it could not be taken in is never replaced: it needs no backup.
    // The backup is a convenience: one that cannot be made never stops the data files from
    // being saved (the whole-or-nothing replace still protects them). The user learns why
    // once the save went through, and the next run tries again; this one may not, since its
    // files then hold its own changes and no longer the step back.
    QStringList failures;
    const auto keep = [&failures](const QString &path) {
        const QString failure = failureOf([&path] { keepPreviousVersion(path); });
        if (failure.isEmpty())
            return;
        // Each failure names the backup it concerns, which a write error alone does not.
        const QString backup = QDir::toNativeSeparators(backupPath(path));
        failures << (failure.contains(backup) ? failure : backup + QStringLiteral(" : ") + failure);
    };
    if (!m_keptNotes)
        keep(notesPath());
    if (!m_keptSettings)
        keep(settingsPath());
    if (!failures.isEmpty())
        m_backupFailure = failures.join(QLatin1Char('\r'));
    m_backupsRotated = true;
}

SavedState NotesStorage::savedState() const
{
    SavedState state{m_notesSaved, m_settingsSaved};
    state.settings.todayText.clear();
    return state;
}

NotesStorage::OutsideChanges NotesStorage::takeOutsideChanges()
{
    OutsideChanges changes;
    // Taking a version in may run the view's handlers, which must not look again meanwhile.
    if (m_takingOutside)
        return changes;
    m_takingOutside = true;
    const auto done = qScopeGuard([this] { m_takingOutside = false; });
    takeOutsideNotes(changes);
    takeOutsideSettings(changes);
    if (changes.notesTaken || changes.settingsTaken) {
        // The backup keeps the files as the run found them: a version taken from another
        // program is never rotated into it.
        m_backupsRotated = true;
        Q_EMIT outsideChangesTaken();
    }
    if (!changes.conflictCopies.isEmpty()) {
        QStringList lines{QStringLiteral("Les notes ont été modifiées ailleurs pendant que vous "
                                         "les modifiiez ici. La version venue d'ailleurs est "
                                         "chargée ; la vôtre est gardée dans :")};
        for (const QString &copy : std::as_const(changes.conflictCopies))
            lines << QDir::toNativeSeparators(copy);
        if (m_ending)
            tellStandardError(lines.join(QLatin1Char('\r')));
        else
            m_messages.notify(lines.join(QLatin1Char('\r')));
    }
    return changes;
}

void NotesStorage::takeOutsideNotes(OutsideChanges &changes)
{
    const FileStamp stamp = stampOf(notesPath());
    if (stamp == m_notesStamp)
        return;
    m_notesStamp = stamp;
    // Moved away or deleted: the next save writes this run's notes as usual, and a file that
    // comes back before is a change like any other.
    if (!stamp.exists)
        return;
    NotesFileReading file = readNotesFile(notesPath());
    if (file.reading == FileReading::Missing)
        return;
    if (file.reading != FileReading::Read) {
        // Half written by a slow sync, or in another encoding: never loaded over good notes
        // nor saved over; the run's notes go to a recovery file beside it.
        if (!m_keptNotes) {
            m_keptNotes.emplace(notesPath(), file.reading);
            m_messages.showError(file.reading == FileReading::NotUnderstood
                                     ? notUnderstoodMessage(notesPath())
                                     : notReadMessage(notesPath()));
        }
        return;
    }
    const NotesFingerprint outside = notesFingerprint(file.notes);
    // The same notes (the file touched, or written back as it was): nothing to take.
    if (outside == m_notesSaved && !m_keptNotes)
        return;
    const StoredNotes local = m_model.storedNotes();
    if (notesFingerprint(local) != m_notesSaved) {
        const QString copy = saveConflictCopy(notesPath(), joinStoredNotes(local));
        if (copy.isEmpty()) {
            // This run's version has nowhere else to go: neither side is given up.
            if (!m_keptNotes)
                m_keptNotes.emplace(notesPath(), file.reading);
            return;
        }
        changes.conflictCopies << copy;
    }
    m_keptNotes.reset();
    m_notesSaved = outside;
    for (int k = 1; k <= noteCount; ++k)
        m_model.setStoredBody(k, std::exchange(file.notes.at(k - 1), {}));
    changes.notesTaken = true;
}

void NotesStorage::takeOutsideSettings(OutsideChanges &changes)
{
    const FileStamp stamp = stampOf(settingsPath());
    if (stamp == m_settingsStamp)
        return;
    m_settingsStamp = stamp;
    if (!stamp.exists)
        return;
    // A key the other version lacks keeps what the file held as far as this run knows.
    Settings defaults = m_settingsSaved;
    defaults.leadIndex = defaultLeadIndex;
    const SettingsFileReading file = readSettings(settingsPath(), defaults);
    if (file.reading == FileReading::Missing)
        return;
    if (file.reading != FileReading::Read) {
        if (!m_keptSettings) {
            m_keptSettings.emplace(settingsPath(), file.reading);
            m_messages.showError(notReadMessage(settingsPath()));
        }
        return;
    }
    // Today's date alone is no change: each showing writes it.
    if (!changedInTheRun(file.settings, m_settingsSaved) && !m_keptSettings)
        return;
    const Settings local = m_model.settings();
    if (changedInTheRun(local, m_settingsSaved)) {
        const QString copy = saveConflictCopy(settingsPath(), formatSettings(local));
        if (copy.isEmpty()) {
            if (!m_keptSettings)
                m_keptSettings.emplace(settingsPath(), file.reading);
            return;
        }
        changes.conflictCopies << copy;
    }
    m_keptSettings.reset();
    m_model.setSettings(file.settings);
    m_settingsSaved = m_model.settings();
    changes.settingsTaken = true;
}

QString NotesStorage::saveConflictCopy(const QString &path, QByteArrayView contents)
{
    const QFileInfo file(path);
    const QString stamp = m_clock.now().toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString tag = QStringLiteral(" (conflit ") + stamp +
                            (attempt > 1 ? QStringLiteral(" %1").arg(attempt) : QString()) +
                            QLatin1Char(')');
        const QString copy = file.dir().filePath(
            file.completeBaseName() + tag +
            (file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix()));
        switch (saveNewFile(copy, contents)) {
        case NewFile::Saved:
            return copy;
        case NewFile::Taken:
            continue;
        case NewFile::CannotCreate:
        case NewFile::CannotWrite:
            m_messages.showError(QStringLiteral("Le fichier ") + QDir::toNativeSeparators(path) +
                                 QStringLiteral(" a été modifié ailleurs, et votre version n'a "
                                                "pas pu être gardée à côté : il ne sera pas "
                                                "remplacé"));
            return {};
        }
    }
    return {};
}

RecoveryCopies NotesStorage::writeRecoveryCopies(const QString &folder) const
{
    return tavirel::writeRecoveryCopies(folder, m_model.storedNotes(), m_model.settings(),
                                        settingsPath(), m_clock.now());
}

int NotesStorage::saveAtEnd(const QString &recoveryFolder)
{
    m_ending = true;
    const QString failure = failureOf([this] { save(); });
    if (failure.isEmpty())
        return 0;

    tellStandardError(QStringLiteral("les notes n'ont pas pu être enregistrées (") + failure +
                      QStringLiteral(")."));
    RecoveryCopies copies;
    try {
        copies = writeRecoveryCopies(recoveryFolder);
    } catch (...) {
        copies.failures << QStringLiteral("Erreur inattendue");
    }
    for (const QString &path : std::as_const(copies.written))
        tellStandardError(QStringLiteral("copie de secours écrite : ") +
                          QDir::toNativeSeparators(path));
    for (const QString &message : std::as_const(copies.failures))
        tellStandardError(QStringLiteral("copie de secours impossible (") + message +
                          QStringLiteral(")."));
    return 1;
}

} // namespace tavirel
