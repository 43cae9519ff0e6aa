// The notification-area icon, the page commands, help and mail, one copy per folder.
#include "main_window_fixture.h"

#include "app/about_texts.h"
#include "app/single_instance.h"
#include "gui/controls/page_control.h"
#include "gui/controls/radio_group.h"
#include "gui/platform/qt_services.h"
#include "ui_main_window.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>

namespace tavirel::test {
namespace {

// A start where every note is far ahead: each showing asks for the 3.5 s splash pause, which
// tells the tests the show handling ran.
void writeQuietFiles(MainWindowFixture &f)
{
    f.writeFile(QStringLiteral("Notes.not"), {});
    QByteArray ini = "[Echeance Note]\r\n";
    for (int k = 1; k <= 7; ++k)
        ini += "DatN" + QByteArray::number(k) + "=01/01/2030\r\n";
    f.writeFile(QStringLiteral("Tavirel.ini"), ini);
}

TEST(MainWindowTray, HidingAndALeftPressBringTheWindowBackWithANewEvaluation)
{
    MainWindowFixture f;
    writeQuietFiles(f);
    TForm1 &form = f.start();
    form.show();
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("pause")).size(), 1);

    form.SbtMinimiserClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(f.fakes.tray.shown);

    f.fakes.tray.pressLeft();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("pause")).size(), 2);

    // A press while the window is shown changes nothing and evaluates nothing.
    f.fakes.tray.pressLeft();
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("pause")).size(), 2);
}

TEST(MainWindowTray, WithoutNotificationAreaTheWindowIsMinimisedInstead)
{
    MainWindowFixture f;
    writeQuietFiles(f);
    f.fakes.tray.available = false;
    TForm1 &form = f.start();
    form.show();
    form.SbtMinimiserClick();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMinimized());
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
    writeQuietFiles(f);
    TForm1 &form = f.start();
    Ui::TForm1 &ui = form.controls();
    EXPECT_EQ(ui.PageControl1->activePage(), ui.TabSheet9);

    QTest::mouseClick(ui.BtConfiguration, Qt::LeftButton);
    EXPECT_EQ(ui.PageControl1->activePage(), ui.TabSheet8);
    form.Titre(2)->setText(QStringLiteral("Courses"));
    form.Titre(5)->setText(QString());
    QTest::mouseClick(ui.SbtOptions, Qt::LeftButton);
    EXPECT_EQ(ui.PageControl1->activePage(), ui.TabSheet11);
    EXPECT_EQ(ui.RadioGroup2->items().at(1), QStringLiteral("Courses"));
    EXPECT_EQ(ui.RadioGroup2->items().at(4), QString());
    QTest::mouseClick(ui.SbtInfos, Qt::LeftButton);
    EXPECT_EQ(ui.PageControl1->activePage(), ui.TabSheet9);
}

TEST(MainWindowHelp, OpensTheHelpFileBesideTheProgramOnly)
{
    MainWindowFixture f;
    writeQuietFiles(f);
    TForm1 &form = f.start();

    // Missing: nothing opens, nothing is said.
    form.SbAideClick();
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_TRUE(f.fakes.shell.opened.isEmpty());
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error")).isEmpty());

    f.writeFile(QStringLiteral("Tavirel.HLP"), "aide");
    f.writeFile(QStringLiteral("Tavirel.hlp"), "aide");
    form.SbAideClick();
    QTest::keyClick(&form, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(f.fakes.shell.opened,
              (QList<QUrl>{QUrl::fromLocalFile(f.path(QStringLiteral("Tavirel.HLP"))),
                           QUrl::fromLocalFile(f.path(QStringLiteral("Tavirel.hlp")))}));

    // F1 typed into a note box is the box's, not the window's.
    f.fakes.shell.opened.clear();
    form.Memo(1)->setFocus();
    QTest::keyClick(form.Memo(1), Qt::Key_F1);
    EXPECT_TRUE(f.fakes.shell.opened.isEmpty());
}

TEST(MainWindowHelp, OneClickOnTheMailLabelOpensAMessage)
{
    MainWindowFixture f;
    writeQuietFiles(f);
    TForm1 &form = f.start();
    EXPECT_EQ(form.controls().Mailto->text(),
              QStringLiteral("Mailto : ") + QString::fromUtf8(about::contactAddress));
    QTest::mouseClick(form.controls().Mailto, Qt::LeftButton);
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

} // namespace
} // namespace tavirel::test
