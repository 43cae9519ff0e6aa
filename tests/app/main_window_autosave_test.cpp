// Saving a few seconds after the last change, the backup of the files as the run found them,
// and taking notes back from it at start-up. The timers are fakes moved on with the clock.
#include "main_window_fixture.h"

#include "core/storage/file_stamp.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_main_window.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>

namespace tavirel::test {
namespace {

const QString kNotes = QStringLiteral("Notes.not");
const QString kSettings = QStringLiteral("Tavirel.ini");
const QString kNotesBackup = QStringLiteral("Notes.not~");
const QString kSettingsBackup = QStringLiteral("Tavirel.ini~");
const QString kTitle = QStringLiteral("Tavirel v1.1");

const QByteArray kStartNotes = "N1!du d\xE9"
                               "but\r\nN2!deux\r\n";
const QByteArray kStartSettings = "[Titre Note]\r\nTitre 1=Un\r\nTitre 2=Deux\r\n"
                                  "[CONFIGURATION]\r\nRappel d'\xE9"
                                  "cheance=2\r\n";

class Autosave : public MainWindowFixture
{
public:
    MainWindow &startWithFiles()
    {
        writeFile(kNotes, kStartNotes);
        writeFile(kSettings, kStartSettings);
        MainWindow &mainWindow = start();
        fakes.log.clear();
        return mainWindow;
    }
    void advance(qint64 milliseconds) { fakes.timers.advance(milliseconds); }
    FakeTimer &timer(const QString &name)
    {
        FakeTimer *found = fakes.timers.find(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return *found;
    }
    // Notes the notes file as it is now: a save replaces it by another file, which shows.
    void markNotes() { m_marked = stampOf(path(kNotes)); }
    bool notesSaved() { return stampOf(path(kNotes)) != m_marked; }

private:
    FileStamp m_marked;
};

TEST(AutosaveDebounce, ABurstOfChangesGivesOneSaveAndALaterChangeAnother)
{
    Autosave f;
    MainWindow &mainWindow = f.startWithFiles();
    f.markNotes();
    for (const QString &text : {QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")}) {
        mainWindow.bodyEdit(3)->setPlainText(text);
        f.advance(tavirel::Autosave::delay - 1);
        EXPECT_FALSE(f.notesSaved()) << "saved during the burst, at " << text.toStdString();
    }
    f.advance(1);
    EXPECT_EQ(f.readFile(kNotes), QByteArray("N1!du d\xE9"
                                             "but\r\nN2!deux\r\nN3!abc\r\n"));
    EXPECT_FALSE(f.timer(QStringLiteral("autosave")).isActive());

    // A change after the save is saved in its turn, the same way as closing saves; the notes
    // file, whose bytes would not change, is left as it is.
    f.markNotes();
    mainWindow.titleEdit(2)->setText(QStringLiteral("Modifié"));
    f.advance(tavirel::Autosave::delay);
    EXPECT_FALSE(f.notesSaved());
    EXPECT_EQ(f.readFile(kNotes), QByteArray("N1!du d\xE9"
                                             "but\r\nN2!deux\r\nN3!abc\r\n"));
    const QByteArray settings = f.readFile(kSettings);
    EXPECT_TRUE(settings.contains("Titre 2=Modifi\xE9\r\n")) << settings.constData();
    EXPECT_TRUE(f.fakes.log.events().isEmpty()) << f.fakes.log.events().join('|').toStdString();
}

// Every kind of change a save stores starts the wait.
TEST(AutosaveDebounce, EveryStoredValueStartsTheWait)
{
    const std::pair<const char *, std::function<void(Autosave &, MainWindow &)>> changes[] = {
        {"body",
         [](Autosave &, MainWindow &mainWindow) {
             mainWindow.bodyEdit(7)->setPlainText(QStringLiteral("x"));
         }},
        {"title",
         [](Autosave &, MainWindow &mainWindow) {
             mainWindow.titleEdit(5)->setText(QStringLiteral("T"));
         }},
        {"due date",
         [](Autosave &, MainWindow &mainWindow) {
             mainWindow.dueDateEdit(4)->setText(QStringLiteral("01/01/2005"));
         }},
        {"reminder lead",
         [](Autosave &, MainWindow &mainWindow) {
             mainWindow.ui().leadChoice->button(4)->click();
         }},
        {"colour",
         [](Autosave &f, MainWindow &mainWindow) {
             f.fakes.dialogs.colours.push_back(QColor(Qt::red));
             mainWindow.chooseNoteColour();
         }},
        {"font",
         [](Autosave &f, MainWindow &mainWindow) {
             f.fakes.dialogs.fonts.push_back(
                 FontChoice{QFont(QStringLiteral("Arial"), 12), QColor(Qt::blue)});
             mainWindow.chooseNoteFont();
         }},
    };
    for (const auto &[what, change] : changes) {
        Autosave f;
        MainWindow &mainWindow = f.startWithFiles();
        const QByteArray before = f.readFile(kSettings);
        change(f, mainWindow);
        EXPECT_TRUE(f.timer(QStringLiteral("autosave")).isActive()) << what;
        f.advance(tavirel::Autosave::delay);
        EXPECT_FALSE(mainWindow.autosave().hasUnsavedChanges()) << what;
        EXPECT_NE(f.readFile(kSettings) + f.readFile(kNotes), before + kStartNotes) << what;
    }
}

// Typing that never pauses is saved all the same, though never more than once per wait.
TEST(AutosaveDebounce, TypingWithoutAPauseIsSavedAfterTheLongestWait)
{
    Autosave f;
    MainWindow &mainWindow = f.startWithFiles();
    f.markNotes();
    QString text;
    int savedAt = -1;
    for (int second = 1; second <= 40 && savedAt < 0; ++second) {
        text += QLatin1Char('x');
        mainWindow.bodyEdit(1)->setPlainText(text);
        f.advance(1000);
        if (f.notesSaved())
            savedAt = second;
    }
    EXPECT_EQ(savedAt, tavirel::Autosave::longestWait / 1000);
}

// A change undone before the wait ends, or today's date alone, is nothing to save.
TEST(AutosaveDebounce, NothingChangedSinceTheLastSaveSavesNothing)
{
    Autosave f;
    MainWindow &mainWindow = f.startWithFiles();
    f.markNotes();
    mainWindow.bodyEdit(2)->setPlainText(QStringLiteral("deux et plus"));
    mainWindow.bodyEdit(2)->setPlainText(QStringLiteral("deux"));
    mainWindow.ui().todayEdit->setText(QStringLiteral("15/06/2004"));
    EXPECT_FALSE(mainWindow.autosave().hasUnsavedChanges());
    f.advance(tavirel::Autosave::delay);
    EXPECT_FALSE(f.notesSaved());
}

// Every way out of sight or out of the program stores the change still waiting.
TEST(AutosaveFlush, HidingAndEveryExitPathSaveWhatWaits)
{
    const std::pair<const char *, std::function<void(Autosave &, MainWindow &)>> paths[] = {
        {"hide", [](Autosave &, MainWindow &mainWindow) { mainWindow.hideToTray(); }},
        {"hide without tray",
         [](Autosave &f, MainWindow &mainWindow) {
             f.fakes.tray.available = false;
             mainWindow.hideToTray();
         }},
        {"close",
         [](Autosave &, MainWindow &mainWindow) { EXPECT_TRUE(mainWindow.saveForClosing()); }},
        {"tray Quitter", [](Autosave &f, MainWindow &) { f.fakes.tray.chooseQuit(); }},
        {"session save",
         [](Autosave &, MainWindow &mainWindow) { EXPECT_TRUE(mainWindow.saveBeforeQuitting()); }},
        {"termination",
         [](Autosave &f, MainWindow &mainWindow) {
             EXPECT_EQ(mainWindow.endForTermination(f.path(QStringLiteral("copies"))), 0);
         }},
    };
    for (const auto &[what, leave] : paths) {
        Autosave f;
        MainWindow &mainWindow = f.startWithFiles();
        f.markNotes();
        mainWindow.bodyEdit(4)->setPlainText(QStringLiteral("en attente"));
        leave(f, mainWindow);
        EXPECT_TRUE(f.readFile(kNotes).contains("N4!en attente\r\n")) << what;
        EXPECT_FALSE(f.timer(QStringLiteral("autosave")).isActive()) << what;
        // Nothing is saved again once the wait would have ended.
        f.markNotes();
        f.advance(tavirel::Autosave::delay);
        EXPECT_FALSE(f.notesSaved()) << what;
    }
}

TEST(AutosaveFailure, ReportedOnceTriedAgainAndToldWhenSavingWorksAgain)
{
    Autosave f;
    MainWindow &mainWindow = f.startWithFiles();
    mainWindow.titleEdit(1)->setText(QStringLiteral("Sauvé"));
    f.advance(tavirel::Autosave::delay);
    const QByteArray savedSettings = f.readFile(kSettings);
    // Then a folder where the notes file was: it cannot be replaced.
    ASSERT_TRUE(QFile::remove(f.path(kNotes)));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(kNotes));

    mainWindow.bodyEdit(1)->setPlainText(QStringLiteral("important"));
    f.advance(tavirel::Autosave::delay);
    const QStringList errors = f.fakes.log.matching(QStringLiteral("error: "));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).startsWith(
        QStringLiteral("error: L'enregistrement automatique des notes a échoué :\r"
                       "Impossible de créer le fichier ") +
        f.path(kNotes) + QStringLiteral(".\r")))
        << errors.at(0).toStdString();
    EXPECT_TRUE(mainWindow.autosave().isFailing());
    EXPECT_EQ(mainWindow.windowTitle(), QStringLiteral("* ") + kTitle);
    // The settings file was not touched either: a save is whole or nothing.
    EXPECT_EQ(f.readFile(kSettings), savedSettings);

    // Tried again at the next change and every minute, without a box.
    mainWindow.bodyEdit(1)->setPlainText(QStringLiteral("important !"));
    f.advance(tavirel::Autosave::delay);
    EXPECT_TRUE(f.timer(QStringLiteral("autosave retry")).isActive());
    EXPECT_EQ(f.timer(QStringLiteral("autosave retry")).interval(), tavirel::Autosave::retryDelay);
    f.advance(tavirel::Autosave::retryDelay);
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("error: ")).size(), 1);
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("message: ")).isEmpty());

    // The folder goes: the next minute's try saves, and says so once.
    ASSERT_TRUE(QDir(f.dir.path()).rmdir(kNotes));
    f.advance(tavirel::Autosave::retryDelay);
    EXPECT_EQ(f.readFile(kNotes), QByteArray("N1!important !\r\nN2!deux\r\n"));
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("message: ")),
              QStringList{QStringLiteral("message: L'enregistrement automatique fonctionne de "
                                         "nouveau : les notes sont enregistrées.")});
    EXPECT_FALSE(mainWindow.autosave().isFailing());
    EXPECT_EQ(mainWindow.windowTitle(), kTitle);
    EXPECT_FALSE(f.timer(QStringLiteral("autosave retry")).isActive());

    // A later failure is reported again.
    ASSERT_TRUE(QFile::remove(f.path(kNotes)));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(kNotes));
    mainWindow.bodyEdit(1)->setPlainText(QStringLiteral("encore"));
    f.advance(tavirel::Autosave::delay);
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("error: ")).size(), 2);
    ASSERT_TRUE(QDir(f.dir.path()).rmdir(kNotes));
}

TEST(AutosaveBackup, RotatedOncePerRunAndHoldingTheFilesAsTheRunFoundThem)
{
    Autosave f;
    MainWindow &first = f.startWithFiles();
    first.bodyEdit(1)->setPlainText(QStringLiteral("un"));
    f.advance(tavirel::Autosave::delay);
    EXPECT_EQ(f.readFile(kNotesBackup), kStartNotes);
    EXPECT_EQ(f.readFile(kSettingsBackup), kStartSettings);
    const QByteArray savedSettings = f.readFile(kSettings);
    // Later saves of the run leave the backup alone.
    first.bodyEdit(1)->setPlainText(QStringLiteral("un puis deux"));
    first.titleEdit(1)->setText(QStringLiteral("Autre"));
    f.advance(tavirel::Autosave::delay);
    ASSERT_TRUE(first.saveForClosing());
    EXPECT_EQ(f.readFile(kNotesBackup), kStartNotes);
    EXPECT_EQ(f.readFile(kSettingsBackup), kStartSettings);
    f.stop();

    // A run that changes nothing keeps the step back its files hold.
    f.start();
    ASSERT_TRUE(f.mainWindow().saveForClosing());
    EXPECT_EQ(f.readFile(kNotesBackup), kStartNotes);
    f.stop();

    // The next run that changes something moves the step on to what it found.
    const QByteArray secondStart = f.readFile(kNotes);
    const QByteArray secondSettings = f.readFile(kSettings);
    EXPECT_NE(secondSettings, savedSettings);
    MainWindow &third = f.start();
    third.bodyEdit(6)->setPlainText(QStringLiteral("six"));
    f.advance(tavirel::Autosave::delay);
    EXPECT_EQ(f.readFile(kNotesBackup), secondStart);
    EXPECT_EQ(f.readFile(kSettingsBackup), secondSettings);
}

// Clearing all notes is saved after its question like any change; the backup still holds
// the notes as they were.
TEST(AutosaveBackup, ClearingAllNotesIsSavedAndTheBackupKeepsThem)
{
    Autosave f;
    MainWindow &mainWindow = f.startWithFiles();
    f.fakes.dialogs.answers = {true};
    mainWindow.clearAllNotes();
    f.advance(tavirel::Autosave::delay);
    EXPECT_EQ(f.readFile(kNotes), QByteArray());
    EXPECT_TRUE(f.readFile(kSettings).contains("Titre 1=Note1\r\n"));
    EXPECT_EQ(f.readFile(kNotesBackup), kStartNotes);
    EXPECT_EQ(f.readFile(kSettingsBackup), kStartSettings);
}

// The backup is a convenience: one that cannot be made (something in its place, a full disk,
// an immutable file) never stops the data files from being saved. The user is told once, and
// the next run tries again.
TEST(AutosaveBackup, ABackupThatCannotBeMadeNeverStopsTheSave)
{
    const QString backupFailed = QStringLiteral(
        "error: Les notes sont enregistrées, mais leur version précédente n'a pas pu être "
        "gardée comme sauvegarde :\r");
    const QString tryAgain = QStringLiteral("\rTavirel réessaiera au prochain démarrage.");
    for (const bool closing : {false, true}) {
        Autosave f;
        MainWindow &mainWindow = f.startWithFiles();
        ASSERT_TRUE(QDir(f.dir.path()).mkdir(kSettingsBackup));
        mainWindow.bodyEdit(1)->setPlainText(QStringLiteral("nouveau"));
        if (closing)
            EXPECT_TRUE(mainWindow.saveForClosing());
        else
            f.advance(tavirel::Autosave::delay);
        EXPECT_EQ(f.readFile(kNotes), QByteArray("N1!nouveau\r\nN2!deux\r\n")) << closing;
        EXPECT_NE(f.readFile(kSettings), kStartSettings) << closing;
        EXPECT_EQ(f.fakes.log.matching(QStringLiteral("error: ")),
                  QStringList{backupFailed + QStringLiteral("Impossible de créer le fichier ") +
                              f.path(kSettingsBackup) + QStringLiteral(".") + tryAgain})
            << closing;
        f.fakes.log.clear();
        EXPECT_FALSE(mainWindow.autosave().isFailing()) << closing;
        EXPECT_EQ(mainWindow.windowTitle(), kTitle) << closing;
        // The backup that could be made holds the file as the run found it.
        EXPECT_EQ(f.readFile(kNotesBackup), kStartNotes) << closing;

        // Later saves of the run neither retry nor say it again.
        mainWindow.bodyEdit(1)->setPlainText(QStringLiteral("encore"));
        f.advance(tavirel::Autosave::delay);
        EXPECT_EQ(f.readFile(kNotes), QByteArray("N1!encore\r\nN2!deux\r\n")) << closing;
        ASSERT_TRUE(mainWindow.saveForClosing());
        EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error: ")).isEmpty()) << closing;
        f.stop();

        // The next run that changes something makes the backup once it can.
        ASSERT_TRUE(QDir(f.dir.path()).rmdir(kSettingsBackup));
        const QByteArray settingsAtSecondStart = f.readFile(kSettings);
        MainWindow &second = f.start();
        second.titleEdit(3)->setText(QStringLiteral("Trois"));
        f.advance(tavirel::Autosave::delay);
        EXPECT_EQ(f.readFile(kSettingsBackup), settingsAtSecondStart) << closing;
        EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error: ")).isEmpty()) << closing;
    }
}

// Both backups failing are told in one box, each with its reason.
TEST(AutosaveBackup, EveryBackupThatCannotBeMadeIsNamed)
{
    Autosave f;
    MainWindow &mainWindow = f.startWithFiles();
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(kNotesBackup));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(kSettingsBackup));
    mainWindow.titleEdit(1)->setText(QStringLiteral("Nouveau"));
    f.advance(tavirel::Autosave::delay);
    const QStringList errors = f.fakes.log.matching(QStringLiteral("error: "));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("Impossible de créer le fichier ") +
                                      f.path(kNotesBackup) + QStringLiteral("\r")))
        << errors.at(0).toStdString();
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("Impossible de créer le fichier ") +
                                      f.path(kSettingsBackup)))
        << errors.at(0).toStdString();
    EXPECT_TRUE(f.readFile(kSettings).contains("Titre 1=Nouveau\r\n"));
}

// A termination's save tells it on standard error: nobody is left to answer a box.
TEST(AutosaveBackup, ABackupFailureAtATerminationIsToldOnStandardError)
{
    Autosave f;
    MainWindow &mainWindow = f.startWithFiles();
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(kNotesBackup));
    mainWindow.bodyEdit(2)->setPlainText(QStringLiteral("fin"));
    testing::internal::CaptureStderr();
    const int status = mainWindow.endForTermination(f.path(QStringLiteral("secours")));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(f.readFile(kNotes), QByteArray("N1!du d\xE9"
                                             "but\r\nN2!fin\r\n"));
    EXPECT_NE(told.find("pas pu être gardée comme sauvegarde"), std::string::npos) << told;
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error: ")).isEmpty());
}

const QByteArray kBackupNotes = "N1!sauvegard\xE9\r\nN3!trois\r\n";

TEST(AutosaveRecovery, AMissingNotesFileCanBeTakenBackFromItsBackup)
{
    for (const bool yes : {true, false}) {
        Autosave f;
        f.writeFile(kSettings, kStartSettings);
        f.writeFile(kNotesBackup, kBackupNotes);
        f.fakes.dialogs.answers = {yes};
        MainWindow &mainWindow = f.start();
        EXPECT_EQ(f.fakes.log.take(),
                  (QStringList{QStringLiteral("question: Impossible d'ouvrir le fichier ") +
                                   f.path(kNotes) +
                                   QStringLiteral(".\rRestaurer les notes de la sauvegarde ") +
                                   f.path(kNotesBackup) + QStringLiteral(" ?"),
                               QStringLiteral("tray: add")}))
            << yes;
        EXPECT_EQ(mainWindow.titleEdit(1)->text(), QStringLiteral("Un")) << yes;
        if (yes) {
            EXPECT_EQ(mainWindow.model().bodyLines(1), QStringList{QStringLiteral("sauvegardé")});
            EXPECT_EQ(mainWindow.model().bodyLines(3), QStringList{QStringLiteral("trois")});
            // Written back as the notes file by the next save, which comes by itself.
            f.advance(tavirel::Autosave::delay);
            EXPECT_EQ(f.readFile(kNotes), kBackupNotes);
        } else {
            for (int k = 1; k <= noteCount; ++k)
                EXPECT_TRUE(mainWindow.model().bodyLines(k).isEmpty()) << k;
            f.advance(tavirel::Autosave::delay);
            EXPECT_FALSE(f.exists(kNotes));
            ASSERT_TRUE(mainWindow.saveForClosing());
            EXPECT_EQ(f.readFile(kNotes), QByteArray());
        }
        EXPECT_EQ(f.readFile(kNotesBackup), kBackupNotes) << yes;
    }
}

// Without its settings file either, the titles and dates kept beside the backup come too.
TEST(AutosaveRecovery, WithoutEitherFileTheSettingsBackupComesWithTheNotes)
{
    Autosave f;
    f.writeFile(kNotesBackup, kBackupNotes);
    f.writeFile(kSettingsBackup, kStartSettings);
    f.fakes.dialogs.answers = {true};
    MainWindow &mainWindow = f.start();
    EXPECT_EQ(mainWindow.model().bodyLines(1), QStringList{QStringLiteral("sauvegardé")});
    EXPECT_EQ(mainWindow.titleEdit(2)->text(), QStringLiteral("Deux"));
    f.advance(tavirel::Autosave::delay);
    EXPECT_EQ(f.readFile(kNotes), kBackupNotes);
    EXPECT_TRUE(f.readFile(kSettings).contains("Titre 2=Deux\r\n"));
}

// A notes file that is there but not understood goes aside, whole, before the backup's notes
// take its name; answered No, it is kept and never replaced, as without a backup.
TEST(AutosaveRecovery, ANotesFileNotUnderstoodIsSetAsideWhenTheBackupIsTaken)
{
    const QByteArray damaged("\xFF\xFE"
                             "N\0"
                             "1\0"
                             "!\0",
                             8);
    for (const bool yes : {true, false}) {
        Autosave f;
        f.writeFile(kNotes, damaged);
        f.writeFile(kSettings, kStartSettings);
        f.writeFile(kNotesBackup, kBackupNotes);
        f.fakes.dialogs.answers = {yes};
        MainWindow &mainWindow = f.start();
        const QStringList questions = f.fakes.log.matching(QStringLiteral("question: "));
        ASSERT_EQ(questions.size(), 1) << yes;
        EXPECT_TRUE(questions.at(0).startsWith(QStringLiteral("question: Le fichier ") +
                                               f.path(kNotes) +
                                               QStringLiteral(" n'a pas été compris.\r")))
            << questions.at(0).toStdString();
        EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error: ")).isEmpty()) << yes;
        const QString aside = QStringLiteral("Notes-illisible-2004-06-15.not");
        if (yes) {
            EXPECT_EQ(f.fakes.log.matching(QStringLiteral("message: ")),
                      QStringList{QStringLiteral("message: Le fichier illisible est gardé sous "
                                                 "le nom ") +
                                  f.path(aside)});
            EXPECT_EQ(f.readFile(aside), damaged);
            f.advance(tavirel::Autosave::delay);
            EXPECT_EQ(f.readFile(kNotes), kBackupNotes);
        } else {
            EXPECT_FALSE(f.exists(aside));
            mainWindow.bodyEdit(1)->setPlainText(QStringLiteral("tapé"));
            ASSERT_TRUE(mainWindow.saveForClosing());
            EXPECT_EQ(f.readFile(kNotes), damaged);
        }
        EXPECT_EQ(f.readFile(kNotesBackup), kBackupNotes) << yes;
    }
}

// A backup with no note in it is nothing to offer: start-up goes as without one.
TEST(AutosaveRecovery, AnEmptyBackupIsNotOffered)
{
    Autosave f;
    f.writeFile(kSettings, kStartSettings);
    f.writeFile(kNotesBackup, QByteArray());
    f.start();
    EXPECT_EQ(f.fakes.log.events(),
              (QStringList{QStringLiteral("error: Impossible d'ouvrir le fichier ") +
                               f.path(kNotes) + QStringLiteral("."),
                           QStringLiteral("tray: add")}));
}

// A run that ends while the restore question is up (a logout, a termination signal) has
// answered nothing: neither file is written, so the next start finds them as they were and
// asks again.
TEST(AutosaveRecovery, ARestoreQuestionNobodyAnsweredLeavesBothFilesAndIsAskedAgain)
{
    for (const bool withSettings : {true, false}) {
        Autosave f;
        if (withSettings)
            f.writeFile(kSettings, kStartSettings);
        f.writeFile(kNotesBackup, kBackupNotes);
        f.writeFile(kSettingsBackup, kStartSettings);
        // The end comes while the question is on screen.
        f.fakes.dialogs.whileAsked = [&f](const QString &) { f.fakes.dialogs.ending = true; };
        MainWindow &mainWindow = f.start();
        ASSERT_EQ(f.fakes.log.matching(QStringLiteral("question: ")).size(), 1) << withSettings;
        EXPECT_EQ(mainWindow.endForTermination(f.path(QStringLiteral("secours"))), 0)
            << withSettings;
        EXPECT_FALSE(f.exists(kNotes)) << withSettings;
        if (withSettings)
            EXPECT_EQ(f.readFile(kSettings), kStartSettings);
        else
            EXPECT_FALSE(f.exists(kSettings));
        EXPECT_EQ(f.readFile(kNotesBackup), kBackupNotes) << withSettings;
        EXPECT_EQ(f.readFile(kSettingsBackup), kStartSettings) << withSettings;
        f.stop();

        // Asked again, and answered this time.
        f.fakes.log.clear();
        f.fakes.dialogs.whileAsked = nullptr;
        f.fakes.dialogs.ending = false;
        f.fakes.dialogs.answers = {true};
        MainWindow &second = f.start();
        EXPECT_EQ(f.fakes.log.matching(QStringLiteral("question: ")).size(), 1) << withSettings;
        EXPECT_EQ(second.model().bodyLines(1), QStringList{QStringLiteral("sauvegardé")});
        EXPECT_EQ(second.titleEdit(2)->text(), QStringLiteral("Deux")) << withSettings;
        ASSERT_TRUE(second.saveForClosing());
        EXPECT_EQ(f.readFile(kNotes), kBackupNotes) << withSettings;
    }
}

// What the run typed before it ended with the question up goes beside the files, never over
// them.
TEST(AutosaveRecovery, NotesTypedBeforeAnUnansweredQuestionGoToARecoveryFile)
{
    Autosave f;
    f.writeFile(kSettings, kStartSettings);
    f.writeFile(kNotesBackup, kBackupNotes);
    f.fakes.dialogs.whileAsked = [&f](const QString &) { f.fakes.dialogs.ending = true; };
    MainWindow &mainWindow = f.start();
    mainWindow.bodyEdit(4)->setPlainText(QStringLiteral("quatre"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(mainWindow.endForTermination(f.path(QStringLiteral("secours"))), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(f.exists(kNotes));
    EXPECT_EQ(f.readFile(QStringLiteral("Notes-secours-2004-06-15.not")),
              QByteArray("N4!quatre\r\n"));
    EXPECT_EQ(f.readFile(kSettings), kStartSettings);
}

} // namespace
} // namespace tavirel::test
