// Saving as the user goes: a few seconds after typing stops both files are saved as closing
// saves them, so a crash, a kill or a power cut loses at most those seconds. Before the run
// first replaces a data file its old version is kept beside it ("Notes.not~"), and a notes
// file lost or damaged at start-up can be taken back from there.
#include "app/main_window.h"

#include "app/note_page.h"

#include "core/common/error.h"
#include "core/storage/backup.h"
#include "core/storage/notes_file.h"
#include "core/storage/recovery.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "gui/platform/error_guard.h"
#include "ui_main_window.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace tavirel {

namespace {

const QString failedMark = QStringLiteral("* ");

QString autosaveFailedMessage(const QString &failure)
{
    return QStringLiteral("L'enregistrement automatique des notes a échoué :\r") +
           errorBoxText(failure) +
           QStringLiteral("\rTavirel réessaiera à chaque modification et chaque minute, sans "
                          "le redire ; tant que les notes ne sont pas enregistrées, le titre de "
                          "la fenêtre commence par « * »");
}

const QString savingAgainMessage = QStringLiteral(
    "L'enregistrement automatique fonctionne de nouveau : les notes sont enregistrées.");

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

} // namespace

MainWindow::SavedState MainWindow::currentState() const
{
    SavedState state{notesFingerprint(storedNotes()), settingsFromControls()};
    state.settings.todayText.clear();
    return state;
}

void MainWindow::connectAutosave()
{
    m_autosaveTimer = m_services.timers.create(QStringLiteral("autosave"), [this] { autosave(); });
    m_autosaveRetryTimer =
        m_services.timers.create(QStringLiteral("autosave retry"), [this] { autosave(); });

    // Everything a save stores: bodies, titles, due dates, the reminder lead; the appearance
    // commands call noteChanged themselves.
    const auto changed = [this] { noteChanged(); };
    for (int k = 1; k <= noteCount; ++k) {
        m_autosaveConnections << connect(m_pages.at(k - 1)->body(), &QPlainTextEdit::textChanged,
                                         this, changed)
                              << connect(titleEdit(k), &QLineEdit::textChanged, this, changed)
                              << connect(dueDateEdit(k), &QLineEdit::textChanged, this, changed);
    }
    m_autosaveConnections << connect(m_ui->leadChoice, &RadioGroup::clicked, this, changed);

    m_startState = currentState();
    // Notes taken from the backup are not in the notes file yet.
    if (m_restoredFromBackup)
        noteChanged();
    else
        m_lastSaved = m_startState;
}

void MainWindow::disconnectAutosave()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_autosaveConnections))
        disconnect(connection);
    m_autosaveConnections.clear();
    m_autosaveTimer.reset();
    m_autosaveRetryTimer.reset();
}

void MainWindow::noteChanged()
{
    if (!m_autosaveTimer || m_terminating)
        return;
    // The wait starts over at each change, but a long burst of typing is saved all the same
    // once the first change it holds is autosaveLongestWait old.
    ++m_changeCount;
    const QDateTime now = m_services.clock.now();
    if (!m_firstUnsavedChange.isValid() || m_firstUnsavedChange > now)
        m_firstUnsavedChange = now;
    const qint64 left = autosaveLongestWait - m_firstUnsavedChange.msecsTo(now);
    m_autosaveTimer->start(static_cast<int>(std::clamp<qint64>(left, 0, autosaveDelay)));
}

bool MainWindow::hasUnsavedChanges() const
{
    // Counting changes spares big notes a comparison when nothing happened at all.
    return m_changeCount != m_changeCountAtSave && (!m_lastSaved || currentState() != *m_lastSaved);
}

void MainWindow::flushAutosave()
{
    if ((m_autosaveTimer && m_autosaveTimer->isActive()) ||
        (m_autosaveRetryTimer && m_autosaveRetryTimer->isActive()))
        autosave();
}

void MainWindow::autosave()
{
    // A box a save shows runs its own event loop, in which a timer may time out again.
    if (m_autosaving || !m_autosaveTimer)
        return;
    m_autosaveTimer->stop();
    m_autosaveRetryTimer->stop();
    m_firstUnsavedChange = QDateTime();
    if (m_terminating || m_changeCount == m_changeCountAtSave)
        return;
    SavedState state = currentState();
    if (m_lastSaved && state == *m_lastSaved) {
        m_changeCountAtSave = m_changeCount; // changed, then changed back
        return;
    }

    // This runs from a timer: nothing may leave it.
    m_autosaving = true;
    const QString failure = failureOf([this] { saveFiles(); });
    m_autosaving = false;
    if (failure.isEmpty()) {
        m_lastSaved = std::move(state);
        return;
    }
    if (m_terminating)
        return;

    m_autosaveRetryTimer->start(autosaveRetryDelay);
    if (m_autosaveFailing)
        return;
    // Said once; the title keeps saying it until a save goes through.
    m_autosaveFailing = true;
    setWindowTitle(failedMark + windowTitle());
    reportError(autosaveFailedMessage(failure));
}

void MainWindow::savedNow()
{
    // What the files hold now is known only to an autosave, which sets it afterwards.
    m_lastSaved.reset();
    m_changeCountAtSave = m_changeCount;
    m_firstUnsavedChange = QDateTime();
    if (m_autosaveTimer) {
        m_autosaveTimer->stop();
        m_autosaveRetryTimer->stop();
    }
    if (!m_autosaveFailing)
        return;
    m_autosaveFailing = false;
    if (windowTitle().startsWith(failedMark))
        setWindowTitle(windowTitle().mid(failedMark.size()));
    if (!m_terminating)
        m_services.dialogs.showMessage(savingAgainMessage);
}

void MainWindow::rotateBackupsOnce()
{
    // A run that changed nothing but today's date leaves the backups of an earlier run as
    // they are: they still hold the step back worth having.
    if (m_backupsRotated || m_changeCount == 0 || (m_startState && currentState() == *m_startState))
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

MainWindow::BackupOffer MainWindow::offerBackup(NotesFileReading &file)
{
    const QString backup = backupPath(notesPath());
    const NotesFileReading kept = readNotesFile(backup);
    if (kept.reading != FileReading::Read || !hasNotes(kept.notes))
        return BackupOffer::NotOffered;
    switch (m_services.dialogs.askYesNo(backupQuestion(file.reading, notesPath(), backup))) {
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
        if (!guarded([&] { asidePath = setAside(notesPath(), m_services.clock.now().date()); }))
            return BackupOffer::Declined;
        m_services.dialogs.showMessage(
            QStringLiteral("Le fichier illisible est gardé sous le nom ") +
            QDir::toNativeSeparators(asidePath));
    }
    file = kept;
    m_restoredFromBackup = true;
    return BackupOffer::Restored;
}

} // namespace tavirel
