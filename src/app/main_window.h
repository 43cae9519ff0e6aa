#pragma once

#include "core/printing/notes_text.h"
#include "core/reminders/due_dates.h"
#include "core/storage/recovery_copies.h"
#include "core/storage/settings.h"
#include "gui/platform/services.h"

#include <QDate>
#include <QSet>
#include <QWidget>
#include <array>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QTimer;

namespace Ui {
class MainWindow;
}

namespace tavirel {

class NotePage;
class QuickDateEdit;
class Splash;

// The program's one window. Its controls are the data model: the seven note slots, today's
// date, the reminder lead, the note appearance. Each command is named for what it does
// (evaluateAtShowing, confirmDueDates, loadFiles, saveFiles); the commands of one note take
// its slot number k (1 to 7).
class MainWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    // Reads both files and adds the tray icon. The splash window, when given, is the one the
    // due-date evaluation shows or hides.
    explicit MainWindow(Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    void setSplash(Splash *splash);

    Ui::MainWindow &ui() { return *m_ui; }

    // Start-up, tray and shutdown.
    void evaluateAtShowing();
    // Saves both files; false (after the error box) when the save failed.
    bool saveForClosing();
    void hideToTray();
    void showFromTray();
    // Saves as closing does but closes nothing, for the session manager's save request: a
    // logout may still be cancelled and the program go on, so the window and its icon stay.
    // True when saved; a failure is reported in the error box.
    bool saveBeforeQuitting();

    // Ends the run for a termination signal or the session's end: every open box and dialog
    // closes, both files are saved once, the icon goes. When that save fails, the window's
    // data go to recovery copies in recoveryFolder and standard error says where. Gives the
    // exit status (0 saved, 1 not); a second call does nothing more and gives the same.
    int endForTermination(const QString &recoveryFolder);
    bool isTerminating() const { return m_terminating; }
    // Writes the notes file and the settings file as saving would, into folder (created if
    // needed) under names no file there has (see the free function of the same name).
    RecoveryCopies writeRecoveryCopies(const QString &folder);

    // Page commands, help and mail.
    void showLeadPage();
    void showOptionsPage();
    void showAboutPage();
    void showHelp();
    // F1, wherever the focus is in the window: the help file Tavirel.hlp, else the guide.
    void showHelpFile();
    void openMailLink();

    // Storage.
    void loadFiles();
    void saveFiles();
    void readNotes();
    void writeNotes();
    void applyNoteAppearance();
    void titleChanged(int k);

    // Appearance.
    void chooseNoteColour();
    void chooseNoteFont();

    // Reminders.
    void confirmDueDates();
    // Run at the start of each local day and every minute (a timer alone drifts across a
    // suspend or a clock change): on a new day, a hidden or minimised window names the due
    // notes in a desktop notification, a visible one warns as at a showing, without the
    // splash. Without notifications the window comes back and warns as a visible one does.
    void checkNewDay();
    void dueDateChanged(int k);
    void leadChosen();
    void openDueNote();
    void closeDueList();

    // Printing, overview, clearing.
    void printChosen();
    void printNote(int k);
    void printAllNotes();
    void showAllNotes();
    void clearNote(int k);
    void clearAllNotes();

    // Slot k's controls (k = 1 to 7).
    QLineEdit *titleEdit(int k) const;
    QuickDateEdit *dueDateEdit(int k) const;
    QPlainTextEdit *bodyEdit(int k) const;
    QLineEdit *daysLeftEdit(int k) const;
    QWidget *notePage(int k) const;
    // The tab highlight of note k.
    void setHighlighted(int k, bool highlighted);
    bool isHighlighted(int k) const;

    // The body's lines as typed, one per paragraph: the box's wrapping does not count.
    QStringList bodyLines(int k) const;
    void setBodyLines(int k, const QStringList &lines);
    // The body as the notes file stores it (storeNote); seven of them make the file.
    QByteArray storedBody(int k) const;
    StoredNotes storedNotes() const;

    // The note appearance held by the two swatches, as stored colour values.
    qint32 noteColour() const { return m_noteColour; }
    QString noteFontName() const { return m_noteFontName; }
    qint32 noteFontColour() const { return m_noteFontColour; }
    qint32 noteFontSize() const { return m_noteFontSize; }

    // The two data files, in the data folder or in a given folder.
    QString notesPath() const;
    QString settingsPath() const;

    // Autosave: both files are saved as closing saves them a few seconds after the last
    // change (autosaveDelay after it, and no later than autosaveLongestWait after the first
    // change not saved yet, however long the typing goes on). A failing autosave tells once,
    // marks the window's title and tries again at the next change and every minute.
    static constexpr int autosaveDelay = 3000;
    static constexpr int autosaveLongestWait = 30000;
    static constexpr int autosaveRetryDelay = 60000;
    // What the timers run: saves when something changed since the last save.
    void autosave();
    // Saves at once a change an autosave still waits for (before hiding, for instance).
    void flushAutosave();
    bool hasUnsavedChanges() const;
    bool isAutosaveFailing() const { return m_autosaveFailing; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    // What a run that is ending tells, with nobody left to answer a box: one message on
    // standard error after the program's name, its line breaks as the terminal's.
    static void tellStandardError(QString text);
    // The window's keys and what assistive technology is told about its controls
    // (main_window_keys.cpp).
    void connectKeys();
    QString helpFolder() const;
    void setNoteColour(qint32 value);
    void setNoteFont(const QString &name, qint32 colour, qint32 size);
    void applyDateServices();
    // The settings file's keys as the controls hold them now.
    Settings settingsFromControls() const;
    // Days left of the seven slots (nothing for a note without a due date). The error message
    // of each due-date text that does not read is added to `unreadable`.
    std::array<DaysLeft, noteCount> daysLeftOfNotes(const QDate &today,
                                                    QStringList &unreadable) const;
    // The same, also written into daysLeftEdit1..daysLeftEdit7 (empty for a note without one).
    std::array<DaysLeft, noteCount> computeDaysLeft(const QDate &today, QStringList &unreadable);
    // The evaluation at a showing; the caller reports the unreadable due dates after it.
    // At a new day the splash is not shown: nothing due only refreshes the highlights.
    enum class Showing
    {
        Window,
        NewDay
    };
    void evaluateDueDates(QStringList &unreadable, Showing showing);
    void notifyDueNotes(const QDate &today);
    void armMidnightTimer();
    void connectDayWatch();
    void printLines(const QStringList &lines);
    NoteText noteText(int k) const;
    AllNotes allNotes() const;
    QString dateAfterClearing() const;

    // What a save stores, today's date aside (each showing rewrites that one by itself).
    struct SavedState
    {
        NotesFingerprint notes;
        Settings settings;
        friend bool operator==(const SavedState &, const SavedState &) = default;
    };
    SavedState currentState() const;
    void connectAutosave();
    void disconnectAutosave();
    // Any change a save would store: (re)starts the autosave's wait.
    void noteChanged();
    // After every save that went through: nothing waits any more, a failure mark goes.
    void savedNow();
    // Before the first save of the run that changes something: each data file it replaces is
    // kept as its backup ("Notes.not~"), which then holds the file as the run found it.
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

    Services &m_services;
    std::unique_ptr<Ui::MainWindow> m_ui;
    Splash *m_splash = nullptr;
    // The seven note pages, notePage1 to notePage7.
    std::array<NotePage *, noteCount> m_pages{};

    // The swatches' values (colourSwatch's colour, fontSwatch's face, colour and size).
    qint32 m_noteColour;
    QString m_noteFontName;
    qint32 m_noteFontColour;
    qint32 m_noteFontSize;
    // What the colour and font dialogs open on: black and the dialog's own font at first,
    // then the last confirmed choice.
    QColor m_colourDialogValue{Qt::black};
    FontChoice m_fontDialogValue;
    // The day of the last evaluation, and the notes a notification named that day.
    QDate m_evaluatedDay;
    QDate m_notifiedDay;
    QSet<int> m_notifiedNotes;
    QTimer *m_midnightTimer = nullptr;
    QTimer *m_minuteTimer = nullptr;
    // A data file that was there at start-up but could not be taken in: saving never replaces
    // it, and what this run holds goes to a recovery file beside it.
    std::optional<KeptFile> m_keptNotes;
    std::optional<KeptFile> m_keptSettings;
    // The settings as start-up left them: a kept settings file needs a recovery file only once
    // the run changed them.
    Settings m_settingsAtStart;
    // The run is ending for a termination: nothing saves or asks again.
    bool m_terminating = false;
    int m_terminationStatus = 0;

    // Autosave.
    std::unique_ptr<Timer> m_autosaveTimer;
    std::unique_ptr<Timer> m_autosaveRetryTimer;
    QList<QMetaObject::Connection> m_autosaveConnections;
    // When the first change not saved yet was made; invalid when there is none.
    QDateTime m_firstUnsavedChange;
    // Changes so far, and how many the last save had seen.
    quint64 m_changeCount = 0;
    quint64 m_changeCountAtSave = 0;
    // What the files hold since the last save, when known (nothing: a change saves).
    std::optional<SavedState> m_lastSaved;
    // What start-up read: the backups are rotated once the run changes it.
    std::optional<SavedState> m_startState;
    bool m_backupsRotated = false;
    // Why the backups could not be kept, until the user has been told (once a save went
    // through).
    QString m_backupFailure;
    // The notes came from the backup: the next save writes them back.
    bool m_restoredFromBackup = false;
    // The run ended while the restore question was up: both files are kept as they are.
    bool m_restoreUnanswered = false;
    bool m_autosaving = false;
    bool m_autosaveFailing = false;
    // The recovery-file notice last shown: an autosave does not repeat it.
    QString m_toldRecoveryNotice;
};

} // namespace tavirel
