// The main window's reading and writing of the two files, and the note appearance.
#include "app/main_window.h"

#include "app/note_page.h"

#include "core/common/error.h"
#include "core/storage/backup.h"
#include "core/storage/notes_file.h"
#include "core/storage/recovery.h"
#include "core/storage/safe_file.h"
#include "core/storage/settings.h"
#include "core/text/cp1252.h"
#include "gui/appearance/colour_conversion.h"
#include "gui/controls/note_box.h"
#include "gui/controls/radio_group.h"
#include "gui/platform/error_guard.h"
#include "ui_main_window.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>
#include <utility>

namespace tavirel {

namespace {

// A stored size is in points; a negative one, as Windows font sizes allow, is in pixels.
void setStoredSize(QFont &font, qint32 size)
{
    if (size > 0)
        font.setPointSize(size);
    else if (size < 0)
        // The smallest size has no opposite in 32 bits: it takes the largest pixel size.
        font.setPixelSize(static_cast<int>(
            std::min<qint64>(-static_cast<qint64>(size), std::numeric_limits<int>::max())));
}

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

// The settings a run changed, today's date aside: that one each showing writes by itself.
bool changedInTheRun(Settings now, const Settings &atStart)
{
    now.todayText = atStart.todayText;
    return now != atStart;
}

} // namespace

QStringList MainWindow::bodyLines(int k) const
{
    // As typed: the box's wrapping is display only, so a save at another font or width never
    // cuts a paragraph into pieces.
    const NotePage *page = m_pages.at(k - 1);
    return page->bodyWaiting() ? storedNoteLines(page->waitingBody()) : typedLines(*page->body());
}

void MainWindow::setBodyLines(int k, const QStringList &lines)
{
    m_pages.at(k - 1)->setStoredBody(storeNote(k - 1, lines));
}

QByteArray MainWindow::storedBody(int k) const
{
    // A note nobody opened is still as the file had it: no need to go through its lines.
    const NotePage *page = m_pages.at(k - 1);
    return page->bodyWaiting() ? page->waitingBody() : storeNote(k - 1, typedLines(*page->body()));
}

StoredNotes MainWindow::storedNotes() const
{
    StoredNotes notes;
    for (int k = 1; k <= noteCount; ++k)
        notes.at(k - 1) = storedBody(k);
    return notes;
}

// The file's lines go straight between the file and the pages: no copy of the whole file is
// kept beside them, since nothing reads it and seven large notes would weigh twice.
void MainWindow::readNotes()
{
    NotesFileReading file = readNotesFile(notesPath());
    // Asked in place of the error box when the backup of the notes file reads.
    const BackupOffer offer =
        file.reading == FileReading::Read ? BackupOffer::NotOffered : offerBackup(file);
    for (int k = 1; k <= noteCount; ++k)
        m_pages.at(k - 1)->setStoredBody(std::exchange(file.notes.at(k - 1), {}));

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

void MainWindow::writeNotes()
{
    const StoredNotes notes = storedNotes();
    if (!m_keptNotes) {
        writeNotesFile(notesPath(), notes);
    } else if (m_keptNotes->hasRecovery() || hasNotes(notes)) {
        // Nothing typed yet needs no recovery file.
        m_keptNotes->saveBeside(joinStoredNotes(notes), m_services.clock.now().date());
    }
}

Settings MainWindow::settingsFromControls() const
{
    Settings settings;
    settings.todayText = m_ui->todayEdit->text();
    settings.leadText = m_ui->leadDaysEdit->text();
    settings.noteColour = m_noteColour;
    settings.fontName = m_noteFontName;
    settings.fontColour = m_noteFontColour;
    settings.fontSize = m_noteFontSize;
    for (int k = 1; k <= noteCount; ++k) {
        settings.dueDates.at(k - 1) = dueDateEdit(k)->text();
        settings.titles.at(k - 1) = titleEdit(k)->text();
    }
    // No lead chosen is stored as the second choice.
    const int lead = m_ui->leadChoice->itemIndex();
    settings.leadIndex = lead >= 0 && lead <= 4 ? lead : defaultLeadIndex;
    return settings;
}

void MainWindow::loadFiles()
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
        m_services.dialogs.showMessage(lines.join(QLatin1Char('\r')));
    }

    // The very first start has neither file: it starts quietly with empty notes and the
    // defaults, and the first save creates both. A notes file that cannot be opened beside
    // existing settings is reported (the notes may have been moved or deleted), and the
    // settings are read all the same: the next save must keep the stored titles, dates and
    // options.
    if (isThere(notesPath()) || isThere(settingsPath()) || isThere(backupPath(notesPath())))
        guarded([this] { readNotes(); });

    // Every key missing from the file keeps what its control holds now.
    Settings defaults = settingsFromControls();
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
        reportError(notReadMessage(settingsPath()));
    } else if (m_restoreUnanswered) {
        // The restore would have taken the titles and dates from the settings' backup: a
        // settings file written now would stand in their way at the next start.
        m_keptSettings.emplace(settingsPath(), file.reading);
    }
    const Settings &stored = file.settings;

    m_ui->todayEdit->setText(stored.todayText);
    m_ui->leadDaysEdit->setText(stored.leadText);
    setNoteColour(stored.noteColour);
    setNoteFont(stored.fontName, stored.fontColour, stored.fontSize);
    // Setting a different text runs the field's change handling, as typing would.
    for (int k = 1; k <= noteCount; ++k)
        dueDateEdit(k)->setText(stored.dueDates.at(k - 1));
    for (int k = 1; k <= noteCount; ++k)
        setUncutText(*titleEdit(k), stored.titles.at(k - 1));
    for (int k = 1; k <= noteCount; ++k)
        m_ui->printChoice->setItem(k - 1, titleEdit(k)->text());
    // An index outside the five choices leaves none chosen.
    if (stored.leadIndex >= 0 && stored.leadIndex <= 4)
        m_ui->leadChoice->setItemIndex(stored.leadIndex);
    m_settingsAtStart = settingsFromControls();
}

void MainWindow::saveFiles()
{
    // The user's data folder comes with the first save; a missing one then fails as before.
    QDir().mkpath(m_services.dataFolder);
    rotateBackupsOnce();
    writeNotes();

    const Settings settings = settingsFromControls();
    if (!m_keptSettings)
        writeSettings(settingsPath(), settings);
    else if (m_keptSettings->hasRecovery() || changedInTheRun(settings, m_settingsAtStart))
        m_keptSettings->saveBeside(formatSettings(settings), m_services.clock.now().date());
    savedNow();

    // The save is done; the user learns where this run's data went instead, and that its
    // step back could not be kept.
    if (!m_backupFailure.isEmpty()) {
        const QString failure = std::exchange(m_backupFailure, QString());
        if (isTerminating())
            tellStandardError(backupFailedMessage(failure));
        else
            reportError(backupFailedMessage(failure));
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
    if (!isTerminating()) {
        // An autosave tells where the data went once, not every few seconds.
        const QString notice = notices.join(QStringLiteral("\r\r"));
        if (m_autosaving && notice == m_toldRecoveryNotice)
            return;
        m_toldRecoveryNotice = notice;
        m_services.dialogs.showMessage(notice);
        return;
    }
    // A run that is ending has nobody left to answer a box.
    for (const QString &notice : std::as_const(notices))
        tellStandardError(notice);
}

void MainWindow::applyNoteAppearance()
{
    const QColor background = toQColor(m_noteColour, palette());
    const QColor text = toQColor(m_noteFontColour, palette());
    for (int k = 1; k <= noteCount; ++k) {
        QPlainTextEdit *memo = m_pages.at(k - 1)->body(); // its lines may wait: no need here
        QPalette colours = memo->palette();
        colours.setColor(QPalette::Base, background);
        colours.setColor(QPalette::Text, text);
        memo->setPalette(colours);
        // The boxes keep their own style (bold): only face, colour and size are the setting.
        QFont font = memo->font();
        font.setFamily(m_noteFontName);
        setStoredSize(font, m_noteFontSize);
        memo->setFont(font);
    }
}

void MainWindow::titleChanged(int k)
{
    notePage(k)->setWindowTitle(titleEdit(k)->text());
}

void MainWindow::setNoteColour(qint32 value)
{
    m_noteColour = value;
    QPalette colours = m_ui->colourSwatch->palette();
    colours.setColor(QPalette::Window, toQColor(value, palette()));
    m_ui->colourSwatch->setPalette(colours);
}

void MainWindow::setNoteFont(const QString &name, qint32 colour, qint32 size)
{
    m_noteFontName = name;
    m_noteFontColour = colour;
    m_noteFontSize = size;
    QFont font = m_ui->fontSwatch->font();
    font.setFamily(name);
    setStoredSize(font, size);
    m_ui->fontSwatch->setFont(font);
    QPalette colours = m_ui->fontSwatch->palette();
    colours.setColor(QPalette::WindowText, toQColor(colour, palette()));
    m_ui->fontSwatch->setPalette(colours);
}

} // namespace tavirel
