// The window on a German desktop: the test runs under LANG=de_DE.UTF-8, whose own short dates
// have dots. The date fields and the files hold dates day/month/year with "/" all the same;
// the month names, typed or in the calendar's header, are German.
#include "main_window_fixture.h"

#include "core/dates/date_locale.h"
#include "gui/dateedit/gui_helpers.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_main_window.h"

#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tavirel::test {
namespace {

TEST(MainWindowDates, AGermanDesktopWritesDatesWithSlashes)
{
    // Without the German locale this test would prove nothing: French dates have slashes too.
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("de_DE"));
    ASSERT_EQ(QLocale::system().dateFormat(QLocale::ShortFormat), QStringLiteral("dd.MM.yy"));

    MainWindowFixture f;
    // As the program's start builds it.
    f.fakes.services.dateLocale = programDateLocale(QStringLiteral("de"));
    ASSERT_EQ(f.fakes.services.dateLocale.longMonthNames.value(11), QStringLiteral("Dezember"));
    f.fakes.clock.setDate(QDate(2027, 12, 20));
    // A settings file an earlier build wrote under de_DE.
    f.writeFile(QStringLiteral("Notes.not"), {});
    f.writeFile(QStringLiteral("Tavirel.ini"),
                "[Date du jour]\r\nDatejour=19.12.2027\r\n\r\n[Echeance Note]\r\n"
                "DatN1=01.02.2028\r\nDatN2=24.12.2027\r\nDatN3=01.03.2028\r\nDatN4=01.03.2028\r\n"
                "DatN5=01.03.2028\r\nDatN6=01.03.2028\r\nDatN7=01.03.2028\r\n\r\n"
                "[CONFIGURATION]\r\nRappel d'\xE9"
                "cheance=1\r\n");
    MainWindow &mainWindow = f.start();
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    EXPECT_EQ(mainWindow.ui().todayEdit->text(), QStringLiteral("20/12/2027"));
    EXPECT_EQ(mainWindow.daysLeftEdit(1)->text(), QStringLiteral("43"));
    EXPECT_EQ(mainWindow.daysLeftEdit(2)->text(), QStringLiteral("4"));
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error")).isEmpty())
        << f.fakes.log.events().join(' ').toStdString();

    // A date typed with a German month name, the field left with Tab, then confirmed.
    QuickDateEdit *typed = mainWindow.dueDateEdit(1);
    typed->setFocus(Qt::OtherFocusReason);
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("25 dez 27"));
    QTest::keyClick(typed, Qt::Key_Tab);
    EXPECT_EQ(typed->text(), QStringLiteral("25/12/2027"));
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error")).isEmpty())
        << f.fakes.log.events().join(' ').toStdString();

    // A date picked from the calendar, which opens at today's date under a German header.
    QuickDateEdit *picked = mainWindow.dueDateEdit(2);
    QString header;
    whenPopupOpens(picked, [&header](QuickDatePopup &popup) {
        header = popup.headerText();
        QTest::keyClick(&popup, Qt::Key_Right);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    picked->dropDown();
    EXPECT_EQ(header, QStringLiteral("Dezember 20, 2027"));
    EXPECT_EQ(picked->text(), QStringLiteral("21/12/2027"));

    QTest::mouseClick(mainWindow.ui().confirmButton, Qt::LeftButton);
    const QByteArray settings = f.readFile(QStringLiteral("Tavirel.ini"));
    EXPECT_TRUE(settings.contains("DatN1=25/12/2027\r\n")) << settings.constData();
    EXPECT_TRUE(settings.contains("DatN2=21/12/2027\r\n")) << settings.constData();
    EXPECT_TRUE(settings.contains("Datejour=20/12/2027\r\n")) << settings.constData();
    EXPECT_EQ(mainWindow.daysLeftEdit(1)->text(), QStringLiteral("5"));
    EXPECT_EQ(mainWindow.daysLeftEdit(2)->text(), QStringLiteral("1"));
}

} // namespace
} // namespace tavirel::test
