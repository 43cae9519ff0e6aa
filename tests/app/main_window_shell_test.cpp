// The notification-area icon, the page commands, help and mail, one copy per folder, the
// session's save and the end of a run on a termination.
#include "main_window_fixture.h"

#include "app/about_texts.h"
#include "app/single_instance.h"
#include "app/termination_signals.h"
#include "gui/controls/page_control.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "gui/platform/qt_services.h"
#include "ui_main_window.h"

#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavirel::test {
namespace {

TEST(MainWindowTray, HidingAndALeftPressBringTheWindowBackWithANewEvaluation)
{
    MainWindowFixture f;
    f.writeQuietFiles();
    MainWindow &mainWindow = f.start();
    mainWindow.show();
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("pause")).size(), 1);

    mainWindow.hideToTray();
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_TRUE(f.fakes.tray.shown);

    f.fakes.tray.pressLeft();
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("pause")).size(), 2);

    // A press while the window is shown changes nothing and evaluates nothing.
    f.fakes.tray.pressLeft();
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("pause")).size(), 2);
}

TEST(MainWindowTray, WithoutNotificationAreaTheWindowIsMinimisedInstead)
{
    MainWindowFixture f;
    f.writeQuietFiles();
    f.fakes.tray.available = false;
    MainWindow &mainWindow = f.start();
    mainWindow.show();
    mainWindow.hideToTray();
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(mainWindow.isMinimized());
}

TEST(QtTrayIcon, OnlyALeftPressActs)
{
    QtTrayIcon tray;
    tray.add();
    auto *icon = tray.findChild<QSystemTrayIcon *>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->toolTip(), QStringLiteral("Montrer Tavirel v1.1 !"));
    QSignalSpy presses(&tray, &TrayIcon::leftButtonPressed);
    for (const auto reason : {QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick,
                              QSystemTrayIcon::DoubleClick, QSystemTrayIcon::Unknown})
        Q_EMIT icon->activated(reason);
    EXPECT_EQ(presses.count(), 0);
    Q_EMIT icon->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(presses.count(), 1);
    tray.remove();
    EXPECT_EQ(icon->toolTip(), QStringLiteral("Montrer Tavirel v1.1 !"));
}

TEST(MainWindowPages, ToolbarButtonsBringTheirPagesForward)
{
    MainWindowFixture f;
    f.writeQuietFiles();
    MainWindow &mainWindow = f.start();
    Ui::MainWindow &ui = mainWindow.ui();
    EXPECT_EQ(ui.pages->activePage(), ui.aboutPage);

    QTest::mouseClick(ui.leadPageButton, Qt::LeftButton);
    EXPECT_EQ(ui.pages->activePage(), ui.leadPage);
    mainWindow.titleEdit(2)->setText(QStringLiteral("Courses"));
    mainWindow.titleEdit(5)->setText(QString());
    QTest::mouseClick(ui.optionsPageButton, Qt::LeftButton);
    EXPECT_EQ(ui.pages->activePage(), ui.optionsPage);
    EXPECT_EQ(ui.printChoice->items().at(1), QStringLiteral("Courses"));
    EXPECT_EQ(ui.printChoice->items().at(4), QString());
    QTest::mouseClick(ui.aboutPageButton, Qt::LeftButton);
    EXPECT_EQ(ui.pages->activePage(), ui.aboutPage);
}

// Another page asked for while a due date holds a faulty text: one message, the page and its
// tab stay, the focus and the text stay in the field, so what is typed next goes there. Once
// the text is a date, the same request changes the page.
TEST(MainWindowPages, AFaultyDueDateKeepsItsPageWhateverAsksForAnother)
{
    MainWindowFixture f;
    f.writeQuietFiles();
    MainWindow &mainWindow = f.start();
    Ui::MainWindow &ui = mainWindow.ui();
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    PageControl &pages = *ui.pages;
    QuickDateEdit *date = mainWindow.dueDateEdit(3);

    struct Way
    {
        const char *name;
        std::function<void()> ask;
        QWidget *page;
    };
    const auto clickTab = [&](int tab) {
        QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {},
                          pages.tabBar()->tabRect(tab).center());
    };
    const Way ways[] = {
        {"a click on another tab", [&] { clickTab(4); }, mainWindow.notePage(5)},
        {"Ctrl+Tab",
         [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); },
         mainWindow.notePage(4)},
        {"Ctrl+Shift+Tab",
         [&] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                             Qt::ControlModifier | Qt::ShiftModifier);
         },
         mainWindow.notePage(2)},
        {"Configuration", [&] { QTest::mouseClick(ui.leadPageButton, Qt::LeftButton); },
         ui.leadPage},
        {"Options", [&] { QTest::mouseClick(ui.optionsPageButton, Qt::LeftButton); },
         ui.optionsPage},
        {"Infos", [&] { QTest::mouseClick(ui.aboutPageButton, Qt::LeftButton); }, ui.aboutPage},
        {"Visualiser", [&] { QTest::mouseClick(ui.allNotesButton, Qt::LeftButton); },
         ui.allNotesPage},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(pages.setActivePage(mainWindow.notePage(3)));
        date->setFocus(Qt::OtherFocusReason);
        date->clear();
        QTest::keyClicks(date, QStringLiteral("45/12"));
        f.fakes.log.clear();

        way.ask();
        EXPECT_EQ(f.fakes.log.events(), QStringList{QStringLiteral("error: Invalid Day \"45\"")});
        EXPECT_EQ(pages.activePage(), mainWindow.notePage(3));
        EXPECT_EQ(pages.tabBar()->currentIndex(), 2);
        EXPECT_EQ(QApplication::focusWidget(), date);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("/2030"));
        EXPECT_EQ(date->text(), QStringLiteral("45/12/2030"));

        // A date now: the page goes, and the date is written in full on the way.
        date->setText(QStringLiteral("25 12 30"));
        f.fakes.log.clear();
        way.ask();
        EXPECT_TRUE(f.fakes.log.events().isEmpty()) << f.fakes.log.events().join(' ').toStdString();
        EXPECT_EQ(pages.activePage(), way.page);
        EXPECT_EQ(date->text(), QStringLiteral("25/12/2030"));
    }
}

TEST(MainWindowHelp, OpensTheHelpFileBesideTheProgramElseTheGuide)
{
    MainWindowFixture f;
    f.writeQuietFiles();
    MainWindow &mainWindow = f.start();
    // F1 is a key of the active window.
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));

    // No help file: the book button and F1 show the guide over the window, and nothing else.
    mainWindow.showHelp();
    QTest::keyClick(&mainWindow, Qt::Key_F1);
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("help")).size(), 2);
    EXPECT_EQ(f.fakes.shell.guideOwners, (QList<QWidget *>{&mainWindow, &mainWindow}));
    EXPECT_TRUE(f.fakes.shell.opened.isEmpty());
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error")).isEmpty());

    // Both spellings there: each command opens its own.
    f.fakes.log.clear();
    f.writeFile(QStringLiteral("Tavirel.HLP"), "aide");
    f.writeFile(QStringLiteral("Tavirel.hlp"), "aide");
    mainWindow.showHelp();
    QTest::keyClick(&mainWindow, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(f.fakes.shell.opened,
              (QList<QUrl>{QUrl::fromLocalFile(f.path(QStringLiteral("Tavirel.HLP"))),
                           QUrl::fromLocalFile(f.path(QStringLiteral("Tavirel.hlp")))}));
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("help")).isEmpty());

    // One spelling only: it serves both commands.
    for (const QString &name : {QStringLiteral("Tavirel.HLP"), QStringLiteral("Tavirel.hlp")}) {
        QFile::remove(f.path(QStringLiteral("Tavirel.HLP")));
        QFile::remove(f.path(QStringLiteral("Tavirel.hlp")));
        f.writeFile(name, "aide");
        f.fakes.shell.opened.clear();
        mainWindow.showHelp();
        QTest::keyClick(&mainWindow, Qt::Key_F1);
        const QUrl file = QUrl::fromLocalFile(f.path(name));
        EXPECT_EQ(f.fakes.shell.opened, (QList<QUrl>{file, file})) << name.toStdString();
    }
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("help")).isEmpty());

    // F1 is the window's wherever the focus is, a note box included.
    f.fakes.shell.opened.clear();
    mainWindow.bodyEdit(1)->setFocus();
    QTest::keyClick(mainWindow.bodyEdit(1), Qt::Key_F1);
    EXPECT_EQ(f.fakes.shell.opened.size(), 1);
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("help")).isEmpty());
}

TEST(MainWindowHelp, OneClickOnTheMailLabelOpensAMessage)
{
    MainWindowFixture f;
    f.writeQuietFiles();
    MainWindow &mainWindow = f.start();
    EXPECT_EQ(mainWindow.ui().mailLink->text(),
              QStringLiteral("Mailto : ") + QString::fromUtf8(about::contactAddress));
    QTest::mouseClick(mainWindow.ui().mailLink, Qt::LeftButton);
    EXPECT_EQ(f.fakes.shell.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:") +
                                                     QString::fromUtf8(about::contactAddress))});
}

TEST(SingleInstance, ASecondStartBringsTheFirstBackAndEnds)
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    ASSERT_FALSE(first.otherCopyAnswered());
    QSignalSpy shows(&first, &SingleInstance::showRequested);

    SingleInstance second(folder.path());
    EXPECT_TRUE(second.otherCopyAnswered());
    EXPECT_TRUE(shows.wait(2000));

    // Another folder is another program.
    QTemporaryDir other;
    SingleInstance elsewhere(other.path());
    EXPECT_FALSE(elsewhere.otherCopyAnswered());
}

// Replaces an environment variable for one test.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

TEST(SingleInstance, LeavesNothingInItsFolderOnceEnded)
{
    QTemporaryDir runtime;
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    const ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QTemporaryDir data;
    {
        SingleInstance first(data.path());
        ASSERT_FALSE(first.otherCopyAnswered());
        SingleInstance second(data.path());
        EXPECT_TRUE(second.otherCopyAnswered());
        // The socket the running copy answers on, and no lock file.
        EXPECT_EQ(entries(runtime.path()).size(), 1)
            << entries(runtime.path()).join(u' ').toStdString();
    }
    EXPECT_EQ(entries(runtime.path()), QStringList());
}

// Each test meets in a runtime folder of its own.
class SingleInstanceInOwnRuntime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtimeFolder.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(runtimeFolder.path()).constData(), 0700), 0);
    }

    QTemporaryDir runtimeFolder;
    ScopedEnvironment runtime{"XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path())};
};

// The data folder is made by the first save. Through a link, the path the first copy starts
// with and the one later copies see, once the folder is there, lead to the same place.
TEST_F(SingleInstanceInOwnRuntime, TheFolderMadeMeanwhileUnderALinkIsTheSameFolder)
{
    QTemporaryDir base;
    const QDir root(base.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("real")));
    ASSERT_EQ(::symlink(QFile::encodeName(root.filePath(QStringLiteral("real"))).constData(),
                        QFile::encodeName(root.filePath(QStringLiteral("link"))).constData()),
              0);
    const QString throughLink = root.filePath(QStringLiteral("link/share/Tavirel"));
    SingleInstance first(throughLink);
    ASSERT_FALSE(first.otherCopyAnswered());
    QSignalSpy shows(&first, &SingleInstance::showRequested);

    ASSERT_TRUE(QDir().mkpath(throughLink));
    for (const QString &path : {throughLink, root.filePath(QStringLiteral("real/share/Tavirel")),
                                root.filePath(QStringLiteral("link/share/../share/Tavirel/"))}) {
        SCOPED_TRACE(path.toStdString());
        SingleInstance later(path);
        EXPECT_TRUE(later.otherCopyAnswered());
        EXPECT_TRUE(shows.wait(2000));
    }
}

// A copy that ends as another takes over the name (it found no answer and put its own socket
// there) leaves that socket alone: later starts still reach the copy that runs.
TEST_F(SingleInstanceInOwnRuntime, AnEndingCopyLeavesTheSocketOfTheCopyThatTookOver)
{
    QTemporaryDir data;
    auto ending = std::make_unique<SingleInstance>(data.path());
    ASSERT_FALSE(ending->otherCopyAnswered());
    const QStringList names = entries(runtimeFolder.path());
    ASSERT_EQ(names.size(), 1);
    ASSERT_TRUE(QFile::remove(QDir(runtimeFolder.path()).filePath(names.first())));
    SingleInstance running(data.path());
    ASSERT_FALSE(running.otherCopyAnswered());
    QSignalSpy shows(&running, &SingleInstance::showRequested);

    ending.reset();
    EXPECT_EQ(entries(runtimeFolder.path()), names)
        << entries(runtimeFolder.path()).join(u' ').toStdString();
    SingleInstance later(data.path());
    EXPECT_TRUE(later.otherCopyAnswered());
    EXPECT_TRUE(shows.wait(2000));
}

// While the program starts, requests wait for its window; then they bring it up once, and
// later ones act at once.
TEST_F(SingleInstanceInOwnRuntime, RequestsHeldWhileStartingAreActedOnOnceReleased)
{
    QTemporaryDir data;
    SingleInstance first(data.path());
    ASSERT_FALSE(first.otherCopyAnswered());
    first.holdRequests();
    QSignalSpy shows(&first, &SingleInstance::showRequested);

    for (int i = 0; i < 2; ++i) {
        SingleInstance second(data.path());
        EXPECT_TRUE(second.otherCopyAnswered());
    }
    // A box's loop runs meanwhile: the requests are taken in, not acted on.
    EXPECT_FALSE(shows.wait(500));
    first.releaseRequests();
    EXPECT_EQ(shows.count(), 1);
    first.releaseRequests();
    EXPECT_EQ(shows.count(), 1);

    SingleInstance third(data.path());
    EXPECT_TRUE(third.otherCopyAnswered());
    EXPECT_TRUE(shows.wait(2000));
    EXPECT_EQ(shows.count(), 2);
}

// Without a usable runtime folder the copies meet in a folder of the user's own in the
// temporary folder, which anyone could have made first.
class SingleInstanceWithoutRuntimeFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        // The runtime folder given is no folder, and so is the one Qt falls back to.
        writeFile(temporary.filePath(QStringLiteral("not-a-folder")));
        const passwd *user = ::getpwuid(::geteuid());
        ASSERT_NE(user, nullptr);
        writeFile(
            temporary.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name)));
    }
    static void writeFile(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString ownFolder() const
    {
        return temporary.filePath(QStringLiteral("tavirel-%1").arg(::geteuid()));
    }

    QTemporaryDir temporary;
    QTemporaryDir data;
    ScopedEnvironment tmp{"TMPDIR", QFile::encodeName(temporary.path())};
    ScopedEnvironment runtime{
        "XDG_RUNTIME_DIR", QFile::encodeName(temporary.filePath(QStringLiteral("not-a-folder")))};
};

TEST_F(SingleInstanceWithoutRuntimeFolder, MeetsInAPrivateFolderOfItsOwn)
{
    SingleInstance first(data.path());
    ASSERT_FALSE(first.otherCopyAnswered());
    SingleInstance second(data.path());
    EXPECT_TRUE(second.otherCopyAnswered());

    struct stat folder = {};
    ASSERT_EQ(::lstat(QFile::encodeName(ownFolder()).constData(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.st_uid, ::geteuid());
    EXPECT_EQ(entries(ownFolder()).size(), 1);
    // Nothing else in the shared folder: no socket or lock under a name others can predict.
    EXPECT_EQ(entries(temporary.path()).size(), 3)
        << entries(temporary.path()).join(u' ').toStdString();
}

// A folder at that name that is not this user's private folder is never used: the copies
// run without the guard rather than meet where someone else could answer.
TEST_F(SingleInstanceWithoutRuntimeFolder, RunsWithoutTheGuardWhenThatFolderIsNotPrivate)
{
    QTemporaryDir elsewhere;
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700), 0);
    struct Case
    {
        const char *name;
        std::function<bool(const QByteArray &)> make;
    };
    const Case cases[] = {
        {"open to others",
         [](const QByteArray &path) {
             return ::mkdir(path.constData(), 0700) == 0 && ::chmod(path.constData(), 0777) == 0;
         }},
        {"a link to a private folder",
         [&elsewhere](const QByteArray &path) {
             return ::symlink(QFile::encodeName(elsewhere.path()).constData(), path.constData()) ==
                    0;
         }},
        {"another user's",
         [](const QByteArray &path) {
             return ::mkdir(path.constData(), 0700) == 0 &&
                    ::chown(path.constData(), ::geteuid() + 1, ::getegid()) == 0;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray path = QFile::encodeName(ownFolder());
        ::unlink(path.constData());
        ::rmdir(path.constData());
        if (!c.make(path)) {
            EXPECT_EQ(errno, EPERM) << "could not prepare the folder";
            continue; // giving a folder away takes root
        }
        SingleInstance first(data.path());
        EXPECT_FALSE(first.otherCopyAnswered());
        SingleInstance second(data.path());
        EXPECT_FALSE(second.otherCopyAnswered());
        EXPECT_EQ(entries(ownFolder()), QStringList());
        EXPECT_EQ(entries(elsewhere.path()), QStringList());
    }
}

TEST(MainWindowSession, TheSessionsSaveKeepsTheWindowAndItsIcon)
{
    MainWindowFixture f;
    f.writeQuietFiles();
    MainWindow &mainWindow = f.start();
    mainWindow.show();
    mainWindow.titleEdit(3)->setText(QStringLiteral("Urgent"));

    // A logout that is then cancelled leaves the program running as it was.
    EXPECT_TRUE(mainWindow.saveBeforeQuitting());
    EXPECT_TRUE(f.readFile(QStringLiteral("Tavirel.ini")).contains("Titre 3=Urgent\r\n"));
    EXPECT_TRUE(f.fakes.tray.shown);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("tray: remove")).isEmpty());
    // It can still be hidden to the icon and brought back.
    mainWindow.hideToTray();
    f.fakes.tray.pressLeft();
    EXPECT_TRUE(mainWindow.isVisible());
}

class MainWindowTermination : public ::testing::Test
{
protected:
    QString recoveryFolder() const { return recovery.filePath(QStringLiteral("Tavirel")); }
    QByteArray readCopy(const QString &name) const
    {
        QFile file(QDir(recoveryFolder()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    MainWindowFixture f;
    QTemporaryDir recovery;
};

TEST_F(MainWindowTermination, SavesOnceAndTheWindowClosingAfterSavesNoMore)
{
    f.writeQuietFiles();
    MainWindow &mainWindow = f.start();
    mainWindow.show();
    mainWindow.titleEdit(2)->setText(QStringLiteral("Lait"));

    EXPECT_EQ(mainWindow.endForTermination(recoveryFolder()), 0);
    EXPECT_TRUE(f.readFile(QStringLiteral("Tavirel.ini")).contains("Titre 2=Lait\r\n"));
    EXPECT_FALSE(f.fakes.tray.shown);

    // What comes after (the window closing as the program ends, a second signal) writes
    // nothing and shows nothing.
    f.writeFile(QStringLiteral("Notes.not"), "N1!autre\r\n");
    EXPECT_EQ(mainWindow.endForTermination(recoveryFolder()), 0);
    EXPECT_TRUE(mainWindow.close());
    EXPECT_EQ(f.readFile(QStringLiteral("Notes.not")), QByteArray("N1!autre\r\n"));
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error")).isEmpty());
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("tray: remove")).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(recoveryFolder()));
}

// Every box the program may have open runs its own loop; the termination comes in the
// innermost one and must end them all.
TEST_F(MainWindowTermination, ClosesTheBoxesAndDialogsOnScreen)
{
    f.writeQuietFiles();
    MainWindow &mainWindow = f.start();
    mainWindow.show();
    int status = -1;
    bool boxReturned = false;
    bool dialogReturned = false;
    QDialog dialog(&mainWindow);
    QTimer::singleShot(0, &dialog, [&] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Tavirel"), QStringLiteral("Erreur"),
                        QMessageBox::NoButton, &dialog);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        QTimer::singleShot(0, &box,
                           [&] { status = mainWindow.endForTermination(recoveryFolder()); });
        box.exec();
        boxReturned = true;
    });
    // Should the boxes stay, the test closes them itself after a while: it fails, not hangs.
    bool leftOpen = false;
    QTimer::singleShot(2000, &dialog, [&leftOpen] {
        while (QWidget *open = QApplication::activeModalWidget()) {
            leftOpen = true;
            open->hide();
        }
    });
    dialog.exec();
    dialogReturned = true;

    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(boxReturned);
    EXPECT_TRUE(dialogReturned);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(f.readFile(QStringLiteral("Tavirel.ini")).contains("Datejour="));
}

TEST_F(MainWindowTermination, AFailedSaveGoesToRecoveryCopiesThatNothingReplaces)
{
    f.writeFile(QStringLiteral("Tavirel.ini"), "[Autre]\r\nGard\xE9=oui\r\n");
    f.writeFile(QStringLiteral("Notes.not"), "N1!d\xE9j\xE0 l\xE0\r\n");
    MainWindow &mainWindow = f.start();
    mainWindow.titleEdit(3)->setText(QStringLiteral("Urgent"));
    mainWindow.model().setBodyLines(3, {QStringLiteral("tapé")});
    // A folder where the notes file should be: the save cannot replace it.
    ASSERT_TRUE(QFile::remove(f.path(QStringLiteral("Notes.not"))));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("Notes.not")));
    f.fakes.log.clear();

    ::testing::internal::CaptureStderr();
    const int status = mainWindow.endForTermination(recoveryFolder());
    const QString said = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(status, 1);
    const QByteArray notes("N1!d\xE9j\xE0 l\xE0\r\nN3!tap\xE9\r\n");
    EXPECT_EQ(readCopy(QStringLiteral("Notes.not")), notes);
    const QByteArray settings = readCopy(QStringLiteral("Tavirel.ini"));
    EXPECT_TRUE(settings.startsWith("[Autre]\r\nGard\xE9=oui\r\n")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("Titre 3=Urgent\r\n"));
    for (const QString &name : {QStringLiteral("Notes.not"), QStringLiteral("Tavirel.ini")})
        EXPECT_TRUE(said.contains(QDir(recoveryFolder()).filePath(name))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Impossible de créer le fichier ")));
    // Nobody is left to answer a box; the data folder is as it was.
    EXPECT_EQ(f.fakes.log.events(), QStringList{QStringLiteral("tray: remove")});
    EXPECT_EQ(f.readFile(QStringLiteral("Tavirel.ini")), QByteArray("[Autre]\r\nGard\xE9=oui\r\n"));

    // Later runs that end the same way keep the earlier copies: theirs take the time.
    const QDir copies(recoveryFolder());
    mainWindow.titleEdit(3)->setText(QStringLiteral("Plus tard"));
    EXPECT_EQ(mainWindow.storage().writeRecoveryCopies(recoveryFolder()).written,
              (QStringList{copies.filePath(QStringLiteral("Notes-2004-06-15-103000.not")),
                           copies.filePath(QStringLiteral("Tavirel-2004-06-15-103000.ini"))}));
    EXPECT_EQ(mainWindow.storage().writeRecoveryCopies(recoveryFolder()).written,
              (QStringList{copies.filePath(QStringLiteral("Notes-2004-06-15-103000-2.not")),
                           copies.filePath(QStringLiteral("Tavirel-2004-06-15-103000-2.ini"))}));
    EXPECT_EQ(readCopy(QStringLiteral("Notes.not")), notes);
    EXPECT_TRUE(readCopy(QStringLiteral("Tavirel.ini")).contains("Titre 3=Urgent\r\n"));
    EXPECT_TRUE(readCopy(QStringLiteral("Tavirel-2004-06-15-103000-2.ini"))
                    .contains("Titre 3=Plus tard\r\n"));
    // Only this user may read them.
    EXPECT_EQ(QFileInfo(copies.filePath(QStringLiteral("Notes.not"))).permissions() & 0x0077, 0);
}

TEST_F(MainWindowTermination, SaysSoWhenNoCopyCanBeWrittenEither)
{
    f.writeQuietFiles();
    MainWindow &mainWindow = f.start();
    ASSERT_TRUE(QFile::remove(f.path(QStringLiteral("Notes.not"))));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("Notes.not")));
    // A file where the recovery folder should be.
    QFile blocker(recoveryFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(mainWindow.endForTermination(recoveryFolder()), 1);
    const QString said = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(said.contains(QStringLiteral("copie de secours impossible"))) << said.toStdString();
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error")).isEmpty());
}

TEST(TerminationSignals, EachSignalBecomesOneRequestOnTheLoop)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        TerminationSignals termination;
        QSignalSpy requests(&termination, &TerminationSignals::terminationRequested);
        ASSERT_EQ(::raise(number), 0);
        EXPECT_TRUE(requests.wait(2000));
    }
}

// The handler runs between any two instructions of the program: it must leave errno as it
// found it, even when its own write fails (nobody drained the pipe).
TEST(TerminationSignals, TheHandlerKeepsErrno)
{
    TerminationSignals termination;
    for (int i = 0; i < 20000; ++i) {
        errno = EDOM;
        ::raise(SIGTERM);
        ASSERT_EQ(errno, EDOM) << "after " << i << " signals";
    }
}

void testHandler(int) {}

TEST(TerminationSignals, GivesBackTheHandlersItFound)
{
    struct sigaction own = {};
    own.sa_handler = testHandler;
    sigemptyset(&own.sa_mask);
    struct sigaction before[3] = {};
    const int numbers[] = {SIGTERM, SIGINT, SIGHUP};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(::sigaction(numbers[i], &own, &before[i]), 0);
    {
        TerminationSignals termination;
    }
    for (int i = 0; i < 3; ++i) {
        struct sigaction now = {};
        ASSERT_EQ(::sigaction(numbers[i], &before[i], &now), 0);
        EXPECT_EQ(now.sa_handler, &testHandler) << numbers[i];
    }
}

// The session manager ends a session by asking the application to quit: that is a termination
// too, and it goes no further (the program ends itself once saved).
TEST(TerminationSignals, TheSessionsEndIsARequestAndGoesNoFurther)
{
    TerminationSignals termination;
    QSignalSpy requests(&termination, &TerminationSignals::terminationRequested);
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(requests.count(), 1);
    // Had the application taken it, every loop from now on would end at once.
    QEventLoop loop;
    QTimer::singleShot(10, &loop, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
}

} // namespace
} // namespace tavirel::test
