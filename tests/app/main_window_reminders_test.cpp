// The reminders in the main window: the evaluation at every showing, the confirmation of due
// dates, the tab highlights, the due-notes panel and the reminder lead.
#include "main_window_fixture.h"

#include "app/note_page.h"
#include "app/splash.h"
#include "core/text/cp1252.h"
#include "gui/controls/page_control.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "gui/reminders/due_list_delegate.h"
#include "ui_main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <array>
#include <gtest/gtest.h>
#include <iostream>
#include <ostream>
#include <time.h>

// Readable values in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tavirel::test {
namespace {

// The local time zone set for a test (the TZ variable, which the C library and Qt read at each
// conversion), and the one before it back afterwards.
class ZoneForTest
{
public:
    explicit ZoneForTest(const char *zone)
        : m_wasSet(qEnvironmentVariableIsSet("TZ")), m_before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneForTest()
    {
        if (m_wasSet)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        tzset();
    }
    Q_DISABLE_COPY_MOVE(ZoneForTest)

private:
    bool m_wasSet;
    QByteArray m_before;
};

// The fake clock's day.
const QDate kToday(2004, 6, 15);
const QString kDueMessage = QStringLiteral("message: Vous avez au moins 1 note à écheance");
const QString kPastMessage =
    QStringLiteral("message: la date sélectionnée est antérieure à la date du "
                   "jour\r                 Veuillez choisir une autre date");
const QString kPause = QStringLiteral("pause: 3500");
const QString kAlarm = QStringLiteral("alarm");

// Due date text `days` after the fake clock's day (negative: before it).
QString in(int days)
{
    return kToday.addDays(days).toString(QStringLiteral("dd/MM/yyyy"));
}

const QString kFar = in(400);

struct Stored
{
    std::array<QString, noteCount> dates{kFar, kFar, kFar, kFar, kFar, kFar, kFar};
    std::array<QString, noteCount> titles{QStringLiteral("Banque"),  QStringLiteral("Garage"),
                                          QStringLiteral("Médecin"), QStringLiteral("Impôts"),
                                          QStringLiteral("Cadeau"),  QStringLiteral("Voyage"),
                                          QStringLiteral("École")};
    QString leadIndex = QStringLiteral("1"); // two days
    QString leadText = QStringLiteral("2");
};

// The settings file as stored on disk (Windows-1252, CR LF).
QByteArray settingsFile(const Stored &stored)
{
    QString text = QStringLiteral("[Date du jour]\r\nDatejour=01/06/2004\r\n\r\n[Valeur Notes]\r\n"
                                  "ValeurEcheance=%1\r\n\r\n[Echeance Note]\r\n")
                       .arg(stored.leadText);
    for (int k = 1; k <= noteCount; ++k)
        text += QStringLiteral("DatN%1=%2\r\n").arg(k).arg(stored.dates.at(k - 1));
    text += QStringLiteral("\r\n[Titre Note]\r\n");
    for (int k = 1; k <= noteCount; ++k)
        text += QStringLiteral("Titre %1=%2\r\n").arg(k).arg(stored.titles.at(k - 1));
    text += QStringLiteral("\r\n[CONFIGURATION]\r\nRappel d'écheance=%1\r\n").arg(stored.leadIndex);
    return toCp1252(text);
}

QStringList rows(MainWindow &mainWindow)
{
    QStringList texts;
    const QListWidget *list = mainWindow.ui().dueList;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

std::array<bool, noteCount> highlights(const MainWindow &mainWindow)
{
    std::array<bool, noteCount> marked{};
    for (int k = 1; k <= noteCount; ++k)
        marked.at(k - 1) = mainWindow.isHighlighted(k);
    return marked;
}

using Marks = std::array<bool, noteCount>;

QStringList daysLeftTexts(const MainWindow &mainWindow)
{
    QStringList texts;
    for (int k = 1; k <= noteCount; ++k)
        texts << mainWindow.daysLeftEdit(k)->text();
    return texts;
}

// True when the widget is above all its siblings.
bool isOnTop(const QWidget *widget)
{
    const QObjectList siblings = widget->parentWidget()->children();
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it)
        if (qobject_cast<QWidget *>(*it) != nullptr)
            return *it == widget;
    return false;
}

bool isOnScreen(const QWidget &window)
{
    return window.isVisible() && window.windowHandle() != nullptr &&
           window.windowHandle()->isExposed();
}

// Whether the splash window is on screen with its message drawn. On a real display this is
// what the screen shows where the window stands, read without handling any event, as during
// the pause that follows; offscreen, that the window system exposes it.
bool splashDrawn(const Splash &splash)
{
    if (!isOnScreen(splash))
        return false;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const QRect area = splash.geometry();
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            red += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60 ? 1 : 0;
        }
    // The message's red background fills most of the window.
    return red > area.width() * area.height() / 4;
}

// A start as the program's: the window built from the files, the splash window on screen from
// its creation. Loading the due dates marked the due tabs already; they start unmarked here so
// that what a test sees is what the handler under test did.
MainWindow &startForm(MainWindowFixture &fixture, const Stored &stored, Splash &splash)
{
    fixture.writeFile(QStringLiteral("Notes.not"), {});
    fixture.writeFile(QStringLiteral("Tavirel.ini"), settingsFile(stored));
    MainWindow &mainWindow = fixture.start();
    splash.show();
    mainWindow.setSplash(&splash);
    for (int k = 1; k <= noteCount; ++k)
        mainWindow.setHighlighted(k, false);
    fixture.fakes.log.clear();
    return mainWindow;
}

class Reminders : public testing::Test
{
protected:
    MainWindow &start(const Stored &stored = {}) { return startForm(f, stored, splash); }

    // Hides the window to the notification area and brings it back: a new evaluation.
    void restore(MainWindow &mainWindow)
    {
        mainWindow.hideToTray();
        ASSERT_FALSE(mainWindow.isVisible());
        f.fakes.tray.pressLeft();
        ASSERT_TRUE(mainWindow.isVisible());
    }

    MainWindowFixture f;
    Splash splash;
};

// ---- The evaluation at every showing ----

TEST_F(Reminders, LeadIsInclusiveAndTodayAndPastNotesAreDue)
{
    Stored stored;
    stored.dates.at(0) = in(2);  // exactly the lead of 2 days
    stored.dates.at(1) = in(3);  // one day beyond it
    stored.dates.at(2) = in(0);  // today
    stored.dates.at(3) = in(-4); // past
    MainWindow &mainWindow = start(stored);
    mainWindow.show();

    EXPECT_EQ(mainWindow.ui().todayEdit->text(), QStringLiteral("15/06/2004"));
    EXPECT_EQ(daysLeftTexts(mainWindow),
              (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0"),
                           QStringLiteral("-4"), QStringLiteral("400"), QStringLiteral("400"),
                           QStringLiteral("400")}));
    EXPECT_EQ(rows(mainWindow),
              (QStringList{QStringLiteral("Banque"), QString(), QStringLiteral("Médecin"),
                           QStringLiteral("Impôts"), QString(), QString(), QString()}));
    EXPECT_EQ(highlights(mainWindow), (Marks{true, false, true, true, false, false, false}));
    EXPECT_EQ(f.fakes.log.events(), (QStringList{kDueMessage, kAlarm}));
}

TEST_F(Reminders, OnlySlotThreeDueGivesSevenRowsThenBoxPanelAndAlarmInThatOrder)
{
    Stored stored;
    stored.dates.at(2) = in(1);
    MainWindow &mainWindow = start(stored);
    Ui::MainWindow &ui = mainWindow.ui();
    mainWindow.setHighlighted(5, true); // from an earlier run: left as it is
    // Shown beneath the pages from the window's creation.
    ASSERT_FALSE(ui.dueListPanel->isHidden());
    ASSERT_FALSE(isOnTop(ui.dueListPanel));

    bool checkedDuringBox = false;
    f.fakes.dialogs.whileMessageShown = [&](const QString &) {
        checkedDuringBox = true;
        // The box comes before the window is drawn, with the list already filled and the
        // panel still beneath the pages; the splash window is gone, the alarm not started.
        EXPECT_FALSE(isOnScreen(mainWindow));
        EXPECT_FALSE(splash.isVisible());
        EXPECT_FALSE(isOnTop(ui.dueListPanel));
        EXPECT_EQ(ui.dueList->count(), 7);
        EXPECT_TRUE(mainWindow.isHighlighted(3));
        EXPECT_TRUE(f.fakes.log.matching(kAlarm).isEmpty());
    };
    mainWindow.show();
    EXPECT_TRUE(checkedDuringBox);

    EXPECT_EQ(rows(mainWindow), (QStringList{QString(), QString(), QStringLiteral("Médecin"),
                                             QString(), QString(), QString(), QString()}));
    EXPECT_EQ(highlights(mainWindow), (Marks{false, false, true, false, true, false, false}));
    EXPECT_TRUE(ui.dueListPanel->isVisible());
    EXPECT_TRUE(isOnTop(ui.dueListPanel));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(f.fakes.log.events(), (QStringList{kDueMessage, kAlarm}));
}

// A due note without a title is named in its row as its tab names it, and a screen reader
// hears it as it hears that tab.
TEST_F(Reminders, ADueNoteWithoutTitleIsNamedInItsRowAsOnItsTab)
{
    Stored stored;
    stored.dates.at(1) = in(1);
    stored.dates.at(4) = in(-1);
    stored.titles.at(4).clear();
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    const QTabBar *tabs = mainWindow.ui().pages->tabBar();
    const auto heard = [&mainWindow](int row) {
        return mainWindow.ui().dueList->item(row)->data(Qt::AccessibleTextRole).toString();
    };
    ASSERT_EQ(tabs->tabText(4), QStringLiteral("Note5"));
    EXPECT_EQ(rows(mainWindow),
              (QStringList{QString(), QStringLiteral("Garage"), QString(), QString(),
                           QStringLiteral("Note5"), QString(), QString()}));
    EXPECT_EQ(heard(4), tabs->accessibleTabName(4) + QStringLiteral(", à échéance"));
    EXPECT_EQ(heard(4), QStringLiteral("Note 5, à échéance"));
    EXPECT_EQ(heard(1), QStringLiteral("Note 2 : Garage, à échéance"));
    EXPECT_EQ(heard(0), QStringLiteral("Note 1 : pas à échéance"));
    EXPECT_TRUE(mainWindow.isHighlighted(5));
    EXPECT_EQ(f.fakes.log.take(), (QStringList{kDueMessage, kAlarm}));

    // A title erased by the user leaves a blank tab; the row still says which note is due.
    mainWindow.titleEdit(2)->clear();
    restore(mainWindow);
    EXPECT_EQ(rows(mainWindow).at(1), QStringLiteral("Note2"));
    EXPECT_EQ(heard(1), QStringLiteral("Note 2, à échéance"));
}

TEST_F(Reminders, EverySlotDue)
{
    Stored stored;
    for (QString &date : stored.dates)
        date = in(-30);
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    EXPECT_EQ(rows(mainWindow), QStringList(stored.titles.begin(), stored.titles.end()));
    EXPECT_EQ(highlights(mainWindow), (Marks{true, true, true, true, true, true, true}));
    EXPECT_EQ(f.fakes.log.events(), (QStringList{kDueMessage, kAlarm}));
}

TEST_F(Reminders, NothingDueShowsTheSplashOnScreenForTheWholePauseThenClearsEveryHighlight)
{
    MainWindow &mainWindow = start();
    Ui::MainWindow &ui = mainWindow.ui();
    for (int k = 1; k <= noteCount; ++k)
        mainWindow.setHighlighted(k, true);

    bool checkedDuringPause = false;
    f.fakes.pause.whilePaused = [&] {
        checkedDuringPause = true;
        EXPECT_TRUE(splashDrawn(splash));
        EXPECT_FALSE(ui.dueListPanel->isVisible());
        // Not yet cleared: that comes after the pause.
        EXPECT_TRUE(mainWindow.isHighlighted(1));
    };
    mainWindow.show();
    EXPECT_TRUE(checkedDuringPause);

    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(ui.dueListPanel->isVisible());
    EXPECT_EQ(highlights(mainWindow), Marks{});
    EXPECT_EQ(ui.dueList->count(), 0);
    EXPECT_EQ(f.fakes.log.events(), QStringList{kPause});
}

TEST_F(Reminders, ARestoreOnALaterDayEvaluatesAgainWithTheNewDate)
{
    Stored stored;
    stored.dates.at(1) = in(10);
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    EXPECT_EQ(mainWindow.daysLeftEdit(2)->text(), QStringLiteral("10"));
    EXPECT_EQ(f.fakes.log.take(), QStringList{kPause});

    f.fakes.clock.setDate(kToday.addDays(9));
    restore(mainWindow);
    EXPECT_EQ(mainWindow.ui().todayEdit->text(), QStringLiteral("24/06/2004"));
    EXPECT_EQ(mainWindow.daysLeftEdit(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(rows(mainWindow).at(1), QStringLiteral("Garage"));
    EXPECT_TRUE(mainWindow.ui().dueListPanel->isVisible());
    EXPECT_EQ(f.fakes.log.take(), (QStringList{kDueMessage, kAlarm}));

    // Still due at the next showing: the box and the alarm come again.
    restore(mainWindow);
    EXPECT_EQ(f.fakes.log.take(), (QStringList{kDueMessage, kAlarm}));
}

// Each showing with nothing due puts the splash window up anew: the window system maps it
// again, which must be done and drawn before the pause, since the pause handles no events.
TEST_F(Reminders, TheSplashIsOnScreenAtEveryShowingWithNothingDue)
{
    MainWindow &mainWindow = start();
    int drawn = 0;
    f.fakes.pause.whilePaused = [&] { drawn += splashDrawn(splash) ? 1 : 0; };
    mainWindow.show();
    restore(mainWindow);
    restore(mainWindow);
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(f.fakes.log.events(), (QStringList{kPause, kPause, kPause}));
    EXPECT_FALSE(splash.isVisible());
}

// Notes without a due date are simply not due, and a due date that does not read (only an
// edited settings file can hold one) no longer ends the run: every other note is evaluated
// as usual and each unreadable text is reported in one box once the run is over.
TEST_F(Reminders, NotesWithoutADateOrWithAnUnreadableOneNeverSilenceTheOthers)
{
    const QString unreadable31 = QStringLiteral("error: '31/02/2004' n'est pas une date correcte.");
    struct Case
    {
        const char *name;
        std::array<QString, noteCount> dates; // empty: no due date
        QStringList daysLeft;
        QStringList rows;
        Marks after;
        QStringList events;
    };
    const QString n; // no due date, no days left, blank row
    const Case cases[] = {
        {"only the first note has a date",
         {in(1), n, n, n, n, n, n},
         {"1", n, n, n, n, n, n},
         {"Banque", n, n, n, n, n, n},
         {true, false, false, false, false, true, false},
         {kDueMessage, kAlarm}},
        {"only note 3 has a date",
         {n, n, in(1), n, n, n, n},
         {n, n, "1", n, n, n, n},
         {n, n, "Médecin", n, n, n, n},
         {false, false, true, false, false, true, false},
         {kDueMessage, kAlarm}},
        {"only the last note has a date",
         {n, n, n, n, n, n, in(-3)},
         {n, n, n, n, n, n, "-3"},
         {n, n, n, n, n, n, "École"},
         {false, false, false, false, false, true, true},
         {kDueMessage, kAlarm}},
        {"an unreadable date before the due note",
         {n, "31/02/2004", n, n, in(2), kFar, n},
         {n, n, n, n, "2", "400", n},
         {n, n, n, n, "Cadeau", n, n},
         {false, false, false, false, true, true, false},
         {kDueMessage, kAlarm, unreadable31}},
        {"unreadable dates after the due note, one line each in one box",
         {in(0), n, n, n, n, "demain", "31/02/2004"},
         {"0", n, n, n, n, n, n},
         {"Banque", n, n, n, n, n, n},
         {true, false, false, false, false, true, false},
         {kDueMessage, kAlarm,
          QStringLiteral("error: 'demain' n'est pas une date correcte.\r'31/02/2004' n'est pas "
                         "une date correcte.")}},
        {"no date at all: the splash and nothing else",
         {n, n, n, n, n, n, n},
         {n, n, n, n, n, n, n},
         {},
         {},
         {kPause}},
        {"nothing due and an unreadable date: the splash, then the box",
         {kFar, n, n, "demain", n, n, n},
         {"400", n, n, n, n, n, n},
         {},
         {},
         {kPause, QStringLiteral("error: 'demain' n'est pas une date correcte.")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowFixture fixture;
        Splash shownSplash;
        Stored stored;
        stored.dates = c.dates;
        MainWindow &mainWindow = startForm(fixture, stored, shownSplash);
        for (int k = 1; k <= noteCount; ++k)
            mainWindow.daysLeftEdit(k)->setText(QStringLiteral("avant"));
        mainWindow.setHighlighted(6, true); // from an earlier run
        fixture.fakes.log.clear();

        mainWindow.show();

        EXPECT_EQ(fixture.fakes.log.events(), c.events);
        EXPECT_EQ(daysLeftTexts(mainWindow), c.daysLeft);
        EXPECT_EQ(rows(mainWindow), c.rows);
        EXPECT_EQ(highlights(mainWindow), c.after);
        EXPECT_EQ(mainWindow.ui().dueListPanel->isVisible(), !c.rows.isEmpty());
        EXPECT_FALSE(shownSplash.isVisible());
    }
}

// A termination handled during the first showing (in the due message's own loop, or among the
// events handled before the splash comes) ends the run there: no alarm, no splash pause, no
// box for an unreadable date, and the window never comes on screen.
TEST_F(Reminders, ATerminationDuringTheShowingStopsIt)
{
    struct Case
    {
        const char *name;
        bool due;
        QStringList events;
    };
    const QString removed = QStringLiteral("tray: remove");
    const Case cases[] = {
        {"while the due message is up", true, {kDueMessage, removed}},
        {"before the splash", false, {removed}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowFixture fixture;
        Splash shownSplash;
        Stored stored;
        stored.dates.at(0) = c.due ? in(1) : kFar;
        stored.dates.at(5) = QStringLiteral("demain");
        MainWindow &mainWindow = startForm(fixture, stored, shownSplash);
        const QString copies = fixture.path(QStringLiteral("copies"));
        int status = -1;
        const auto terminate = [&] { status = mainWindow.endForTermination(copies); };
        if (c.due)
            fixture.fakes.dialogs.whileMessageShown = [&](const QString &) { terminate(); };
        else
            QTimer::singleShot(0, &mainWindow, terminate);

        mainWindow.show();

        EXPECT_EQ(status, 0);
        EXPECT_EQ(fixture.fakes.log.events(), c.events);
        EXPECT_FALSE(shownSplash.isVisible());
        EXPECT_FALSE(isOnTop(mainWindow.ui().dueListPanel));
        EXPECT_FALSE(mainWindow.windowHandle() != nullptr &&
                     mainWindow.windowHandle()->isVisible());
    }
}

// Without a lead chosen the run stops after the days left; an unreadable date is still
// reported.
TEST_F(Reminders, WithoutALeadChosenAnUnreadableDateIsStillReported)
{
    Stored stored;
    stored.dates.at(0) = in(-2);
    stored.dates.at(3) = QStringLiteral("demain");
    stored.leadIndex = QStringLiteral("7");
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    EXPECT_EQ(
        daysLeftTexts(mainWindow),
        (QStringList{QStringLiteral("-2"), QStringLiteral("400"), QStringLiteral("400"), QString(),
                     QStringLiteral("400"), QStringLiteral("400"), QStringLiteral("400")}));
    EXPECT_EQ(f.fakes.log.events(),
              QStringList{QStringLiteral("error: 'demain' n'est pas une date correcte.")});
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(Reminders, ALeadThatIsNoWholeNumberEndsTheRunAfterTodaysDate)
{
    for (const QString &lead : {QString(), QStringLiteral("deux"), QStringLiteral("2.5")}) {
        SCOPED_TRACE(lead.toStdString());
        MainWindowFixture fixture;
        Splash shownSplash;
        Stored stored;
        stored.dates.at(0) = in(-2);
        stored.leadIndex = QStringLiteral("9"); // no choice: the stored lead text stays
        stored.leadText = lead;
        MainWindow &mainWindow = startForm(fixture, stored, shownSplash);
        mainWindow.ui().dueList->addItems({QStringLiteral("ancienne"), QStringLiteral("liste")});
        mainWindow.daysLeftEdit(1)->setText(QStringLiteral("avant"));
        fixture.fakes.log.clear();

        mainWindow.show();

        EXPECT_EQ(
            fixture.fakes.log.events(),
            QStringList{
                QStringLiteral("error: '%1' n'est pas une valeur entière correcte.").arg(lead)});
        EXPECT_EQ(mainWindow.ui().todayEdit->text(), QStringLiteral("15/06/2004"));
        EXPECT_EQ(rows(mainWindow),
                  (QStringList{QStringLiteral("ancienne"), QStringLiteral("liste")}));
        EXPECT_EQ(mainWindow.daysLeftEdit(1)->text(), QStringLiteral("avant"));
        EXPECT_FALSE(mainWindow.isHighlighted(1));
        EXPECT_FALSE(shownSplash.isVisible());
    }
}

TEST_F(Reminders, WithoutALeadChosenTheDaysLeftAreWrittenAndNothingElseHappens)
{
    Stored stored;
    stored.dates.at(0) = in(-2);
    stored.dates.at(6) = in(5);
    stored.leadIndex = QStringLiteral("7");
    MainWindow &mainWindow = start(stored);
    Ui::MainWindow &ui = mainWindow.ui();
    ASSERT_EQ(ui.leadChoice->itemIndex(), -1);
    ASSERT_EQ(ui.leadDaysEdit->text(), QStringLiteral("2"));
    mainWindow.setHighlighted(3, true);
    mainWindow.show();

    EXPECT_EQ(daysLeftTexts(mainWindow),
              (QStringList{QStringLiteral("-2"), QStringLiteral("400"), QStringLiteral("400"),
                           QStringLiteral("400"), QStringLiteral("400"), QStringLiteral("400"),
                           QStringLiteral("5")}));
    EXPECT_EQ(ui.dueList->count(), 0);
    EXPECT_EQ(highlights(mainWindow), (Marks{false, false, true, false, false, false, false}));
    EXPECT_FALSE(isOnTop(ui.dueListPanel));
    EXPECT_TRUE(f.fakes.log.events().isEmpty());
    EXPECT_FALSE(splash.isVisible());
}

// The due message may come before the window is built, decided from the settings file alone:
// whenever that decision says a note is due, the window's own first showing says so too, and
// with both files read cleanly the two always agree.
TEST_F(Reminders, TheDecisionBeforeTheWindowAgreesWithItsFirstShowing)
{
    const auto withDates = [](std::initializer_list<std::pair<int, QString>> dates) {
        Stored stored;
        for (const auto &[k, text] : dates)
            stored.dates.at(k - 1) = text;
        return stored;
    };
    Stored noLead = withDates({{1, in(0)}});
    noLead.leadIndex = QStringLiteral("7");
    Stored thirtyDays = withDates({{7, in(30)}});
    thirtyDays.leadIndex = QStringLiteral("4");
    Stored oneDay = withDates({{2, in(2)}});
    oneDay.leadIndex = QStringLiteral("0");
    Stored staleLeadText = withDates({{2, in(5)}}); // the choice, not the stored text, decides
    staleLeadText.leadIndex = QStringLiteral("0");
    staleLeadText.leadText = QStringLiteral("30");
    const struct
    {
        const char *what;
        Stored stored;
        bool notesFile;
        bool settingsReadable;
        bool decided;
    } cases[] = {
        {"nothing due", {}, true, true, false},
        {"due today", withDates({{3, in(0)}}), true, true, true},
        {"due in exactly the lead", withDates({{5, in(2)}}), true, true, true},
        {"past", withDates({{1, in(-30)}}), true, true, true},
        {"beyond a one-day lead", oneDay, true, true, false},
        {"a stored lead text the choice overrides", staleLeadText, true, true, false},
        {"within a thirty-day lead", thirtyDays, true, true, true},
        {"no lead chosen", noLead, true, true, false},
        {"unreadable and empty dates beside a due one",
         withDates({{1, QStringLiteral("demain")}, {2, QString()}, {4, in(1)}}), true, true, true},
        {"a notes file missing: the window reports it first", withDates({{3, in(0)}}), false, true,
         false},
        {"settings that cannot be read", {}, true, false, false},
    };
    for (const auto &c : cases) {
        MainWindowFixture fixture;
        if (c.notesFile)
            fixture.writeFile(QStringLiteral("Notes.not"), "N1!x\r\n");
        if (c.settingsReadable) {
            fixture.writeFile(QStringLiteral("Tavirel.ini"), settingsFile(c.stored));
        } else { // a folder in its place: there, but it cannot be read
            ASSERT_TRUE(QDir(fixture.dir.path()).mkdir(QStringLiteral("Tavirel.ini")));
        }
        const bool decided =
            firstShowingWarns(fixture.fakes.services.dataFolder, fixture.fakes.services.clock.now(),
                              fixture.fakes.services.dateLocale);
        EXPECT_EQ(decided, c.decided) << c.what;

        Splash caseSplash;
        MainWindow &mainWindow = fixture.start();
        mainWindow.setSplash(&caseSplash);
        fixture.fakes.log.clear();
        mainWindow.show();
        const bool warned = fixture.fakes.log.events().contains(kDueMessage);
        EXPECT_TRUE(warned || !decided) << c.what;
        EXPECT_TRUE(warned == decided || !c.notesFile || !c.settingsReadable) << c.what;
        fixture.stop();
    }
}

// ---- Tab highlights ----

TEST_F(Reminders, AHighlightChangeRedrawsTheTabStrip)
{
    MainWindow &mainWindow = start();
    mainWindow.show();
    QTabBar *tabs = mainWindow.ui().pages->tabBar();
    QApplication::processEvents();

    int paints = 0;
    struct Counter final : QObject
    {
        int &count;
        explicit Counter(int &c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter(paints);
    tabs->installEventFilter(&counter);

    mainWindow.dueDateEdit(4)->setText(in(1));
    QApplication::processEvents();
    EXPECT_TRUE(mainWindow.isHighlighted(4));
    EXPECT_GT(paints, 0);

    paints = 0;
    mainWindow.dueDateEdit(4)->setText(in(30));
    QApplication::processEvents();
    EXPECT_FALSE(mainWindow.isHighlighted(4));
    EXPECT_GT(paints, 0);
    tabs->removeEventFilter(&counter);
}

// The fill of a highlighted tab is the same strong colour in every style.
TEST_F(Reminders, AHighlightedTabStandsOutInEveryStyle)
{
    MainWindow &mainWindow = start();
    mainWindow.show();
    QTabBar *tabs = mainWindow.ui().pages->tabBar();
    const auto strongPixels = [tabs](int tab) {
        const QImage shot = tabs->grab().toImage().copy(tabs->tabRect(tab));
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += shot.pixel(x, y) == qRgb(0x31, 0x6A, 0xC5) ? 1 : 0;
        return count;
    };
    for (const QString &name : QStyleFactory::keys()) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        tabs->setStyle(style.get());
        mainWindow.setHighlighted(3, true);
        mainWindow.setHighlighted(4, false);
        EXPECT_GT(strongPixels(2), tabs->tabRect(2).width() * 5);
        EXPECT_EQ(strongPixels(3), 0);
        tabs->setStyle(nullptr);
    }
}

// ---- Confirming due dates ----

struct Confirmation
{
    const char *name;
    QString leadIndex;
    std::array<int, noteCount> days; // due dates, in days from today
    Marks before;                    // highlights set just before the click
    QStringList events;
    Marks after;
};

TEST_F(Reminders, ConfirmingSavesThenWarnsThenRefusesAPastDate)
{
    const auto farDays = [](std::initializer_list<std::pair<int, int>> set) {
        std::array<int, noteCount> days{400, 400, 400, 400, 400, 400, 400};
        for (const auto &[slot, value] : set)
            days.at(slot - 1) = value;
        return days;
    };
    const Confirmation cases[] = {
        {"three days ahead with a lead of 5",
         QStringLiteral("2"),
         farDays({{2, 3}}),
         Marks{},
         {kDueMessage, kAlarm},
         Marks{false, true, false, false, false, false, false}},
        {"today is due, not past",
         QStringLiteral("0"),
         farDays({{3, 0}}),
         Marks{},
         {kDueMessage, kAlarm},
         Marks{false, false, true, false, false, false, false}},
        {"yesterday: due, alarm, then refused",
         QStringLiteral("1"),
         farDays({{6, -1}}),
         Marks{},
         {kDueMessage, kAlarm, kPastMessage},
         Marks{false, false, false, false, false, true, false}},
        // A past date clears the highlights of every note at or beyond the lead: the one due
        // in exactly the lead is highlighted, then cleared again.
        {"past date while another is at the lead",
         QStringLiteral("2"),
         farDays({{1, -3}, {4, 5}, {2, 6}}),
         Marks{false, true, false, false, false, false, true},
         {kDueMessage, kAlarm, kPastMessage},
         Marks{true, false, false, false, false, false, false}},
        {"nothing due clears every highlight",
         QStringLiteral("4"),
         farDays({{2, 31}}),
         Marks{true, true, true, true, true, true, true},
         {},
         Marks{}},
        // Due notes are highlighted, the others keep theirs when no date is past.
        {"others keep their highlight",
         QStringLiteral("1"),
         farDays({{5, 2}}),
         Marks{true, false, false, false, false, false, false},
         {kDueMessage, kAlarm},
         Marks{true, false, false, false, true, false, false}},
    };
    for (const Confirmation &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowFixture fixture;
        Splash shownSplash;
        Stored stored;
        stored.leadIndex = c.leadIndex;
        MainWindow &mainWindow = startForm(fixture, stored, shownSplash);
        mainWindow.show();
        // The window stays shown while the user picks dates; the clock may move on meanwhile,
        // today is the date the window shows.
        fixture.fakes.clock.setDate(kToday.addDays(3));
        for (int k = 1; k <= noteCount; ++k)
            mainWindow.dueDateEdit(k)->setText(in(c.days.at(k - 1)));
        for (int k = 1; k <= noteCount; ++k)
            mainWindow.setHighlighted(k, c.before.at(k - 1));
        mainWindow.bodyEdit(2)->setPlainText(QStringLiteral("à garder"));
        fixture.fakes.log.clear();

        bool savedBeforeTheBox = true;
        fixture.fakes.dialogs.whileMessageShown = [&](const QString &) {
            savedBeforeTheBox =
                savedBeforeTheBox &&
                fixture.readFile(QStringLiteral("Notes.not")) == QByteArray("N2!\xE0 garder\r\n");
        };
        QTest::mouseClick(mainWindow.ui().confirmButton, Qt::LeftButton);

        EXPECT_EQ(fixture.fakes.log.events(), c.events);
        EXPECT_EQ(highlights(mainWindow), c.after);
        for (int k = 1; k <= noteCount; ++k) {
            EXPECT_EQ(mainWindow.daysLeftEdit(k)->text(), QString::number(c.days.at(k - 1))) << k;
            // Saved as set, a past date included, and left in its field.
            EXPECT_EQ(mainWindow.dueDateEdit(k)->text(), in(c.days.at(k - 1))) << k;
            EXPECT_TRUE(fixture.readFile(QStringLiteral("Tavirel.ini"))
                            .contains(toCp1252(
                                QStringLiteral("DatN%1=%2\r\n").arg(k).arg(in(c.days.at(k - 1))))))
                << k;
        }
        EXPECT_EQ(fixture.readFile(QStringLiteral("Notes.not")), QByteArray("N2!\xE0 garder\r\n"));
        EXPECT_TRUE(savedBeforeTheBox);
        // The list and its panel keep what the showing put there.
        EXPECT_EQ(mainWindow.ui().dueList->count(), 0);
        EXPECT_FALSE(mainWindow.ui().dueListPanel->isVisible());
    }
}

TEST_F(Reminders, ConfirmingWithoutALeadChosenUsesTheLeadText)
{
    Stored stored;
    stored.leadIndex = QStringLiteral("-3");
    stored.leadText = QStringLiteral("15");
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    mainWindow.dueDateEdit(2)->setText(in(15));
    mainWindow.setHighlighted(2, false);
    f.fakes.log.clear();
    mainWindow.confirmDueDates();
    EXPECT_EQ(f.fakes.log.events(), (QStringList{kDueMessage, kAlarm}));
    EXPECT_TRUE(mainWindow.isHighlighted(2));
}

// A confirmation with notes left without a date warns about the others; an unreadable date
// is reported after the confirmation's own messages.
TEST_F(Reminders, ConfirmingWithNotesWithoutADateWarnsAboutTheOthers)
{
    struct Case
    {
        const char *name;
        std::array<QString, noteCount> dates;
        QStringList daysLeft;
        Marks before;
        Marks after;
        QStringList events;
    };
    const QString n;
    const Case cases[] = {
        {"a date typed in note 3, the others without one",
         {n, n, in(1), n, n, n, n},
         {n, n, "1", n, n, n, n},
         Marks{},
         {false, false, true, false, false, false, false},
         {kDueMessage, kAlarm}},
        {"nothing due clears every highlight, those without a date included",
         {n, kFar, n, n, n, n, n},
         {n, "400", n, n, n, n, n},
         {true, true, true, true, true, true, true},
         Marks{},
         {}},
        // A note without a date is beyond any lead: a past date clears its highlight too.
        {"a past date beside notes without one",
         {in(-1), n, n, n, in(1), n, n},
         {"-1", n, n, n, "1", n, n},
         {false, true, false, false, false, false, false},
         {true, false, false, false, true, false, false},
         {kDueMessage, kAlarm, kPastMessage}},
        {"an unreadable date before the due note",
         {n, "demain", n, n, in(2), n, n},
         {n, n, n, n, "2", n, n},
         Marks{},
         {false, false, false, false, true, false, false},
         {kDueMessage, kAlarm, QStringLiteral("error: 'demain' n'est pas une date correcte.")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowFixture fixture;
        Splash shownSplash;
        MainWindow &mainWindow = startForm(fixture, Stored{}, shownSplash);
        mainWindow.show();
        for (int k = 1; k <= noteCount; ++k)
            mainWindow.dueDateEdit(k)->setText(c.dates.at(k - 1));
        for (int k = 1; k <= noteCount; ++k)
            mainWindow.setHighlighted(k, c.before.at(k - 1));
        fixture.fakes.log.clear();

        QTest::mouseClick(mainWindow.ui().confirmButton, Qt::LeftButton);

        EXPECT_EQ(fixture.fakes.log.events(), c.events);
        EXPECT_EQ(daysLeftTexts(mainWindow), c.daysLeft);
        EXPECT_EQ(highlights(mainWindow), c.after);
        // Saved before anything else, the empty dates as empty keys; a date that does not read
        // leaves the key as it was.
        const QByteArray settings = fixture.readFile(QStringLiteral("Tavirel.ini"));
        for (int k = 1; k <= noteCount; ++k) {
            const QString &date = c.dates.at(k - 1);
            const bool reads = date.isEmpty() || !c.daysLeft.at(k - 1).isEmpty();
            const QString stored = reads ? date : kFar;
            EXPECT_TRUE(
                settings.contains(toCp1252(QStringLiteral("DatN%1=%2\r\n").arg(k).arg(stored))))
                << k;
        }
    }
}

// ---- A due date being typed or picked ----

TEST_F(Reminders, ADueDateChangeMarksTheTabAsTheEvaluationWould)
{
    struct Case
    {
        QString lead;
        QString text;
        bool highlightedBefore;
        bool highlightedAfter;
    };
    const Case cases[] = {
        {QStringLiteral("2"), in(2), false, true},  // at the lead
        {QStringLiteral("2"), in(3), true, false},  // beyond it
        {QStringLiteral("2"), in(-8), false, true}, // past
        {QStringLiteral("30"), in(30), false, true},
        // An erased date leaves the note without one: not due, whatever the lead.
        {QStringLiteral("2"), QString(), true, false},
        {QStringLiteral("x"), QString(), true, false},
        // Not yet a date, or no lead that reads: the tab stays as it is.
        {QStringLiteral("2"), QStringLiteral("1"), true, true},
        {QStringLiteral("2"), QStringLiteral("1"), false, false},
        {QStringLiteral("2"), QStringLiteral("17/13/2004"), false, false},
        {QStringLiteral("x"), in(1), false, false},
        {QString(), in(1), true, true},
    };
    MainWindow &mainWindow = start();
    mainWindow.show();
    f.fakes.log.clear();
    for (const Case &c : cases) {
        SCOPED_TRACE((c.lead + QLatin1Char(' ') + c.text).toStdString());
        mainWindow.ui().leadDaysEdit->setText(c.lead);
        mainWindow.dueDateEdit(5)->setText(QStringLiteral("01/01/2000"));
        mainWindow.setHighlighted(5, c.highlightedBefore);
        mainWindow.setHighlighted(4, true);
        mainWindow.daysLeftEdit(5)->setText(QStringLiteral("avant"));

        mainWindow.dueDateEdit(5)->setText(c.text);

        EXPECT_EQ(mainWindow.isHighlighted(5), c.highlightedAfter);
        // Nothing else: not the other tabs, not the days left, no message.
        EXPECT_TRUE(mainWindow.isHighlighted(4));
        EXPECT_EQ(mainWindow.daysLeftEdit(5)->text(), QStringLiteral("avant"));
    }
    EXPECT_TRUE(f.fakes.log.events().isEmpty());
}

// ---- The due-notes panel ----

class DuePanel : public Reminders
{
protected:
    MainWindow &startWithOneDue()
    {
        Stored stored;
        stored.dates.at(1) = in(1);
        MainWindow &mainWindow = start(stored);
        mainWindow.show();
        mainWindow.ui().pages->setActivePage(mainWindow.notePage(7));
        return mainWindow;
    }

    static void doubleClickRow(MainWindow &mainWindow, int row)
    {
        QListWidget *list = mainWindow.ui().dueList;
        const QPoint point = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    }
};

TEST_F(DuePanel, ADoubleClickOpensTheRowsNoteAndHidesThePanel)
{
    for (const int row : {1, 0, 5}) { // the due note, and blank rows
        SCOPED_TRACE(row);
        MainWindow &mainWindow = startWithOneDue();
        ASSERT_TRUE(mainWindow.ui().dueListPanel->isVisible());
        doubleClickRow(mainWindow, row);
        EXPECT_EQ(mainWindow.ui().pages->activePage(), mainWindow.notePage(row + 1));
        EXPECT_FALSE(mainWindow.ui().dueListPanel->isVisible());
        EXPECT_EQ(f.fakes.log.matching(QStringLiteral("error")), QStringList());
        mainWindow.hide();
        f.fakes.log.clear();
    }
}

TEST_F(DuePanel, ADoubleClickWithNothingSelectedOnlyHidesThePanel)
{
    MainWindow &mainWindow = startWithOneDue();
    QListWidget *list = mainWindow.ui().dueList;
    // Below the seven rows.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       QPoint(20, list->viewport()->height() - 3));
    EXPECT_EQ(mainWindow.ui().pages->activePage(), mainWindow.notePage(7));
    EXPECT_FALSE(mainWindow.ui().dueListPanel->isVisible());
}

// After a failed evaluation the panel shows an empty list: a double click opens nothing,
// reports nothing and hides the panel.
TEST_F(DuePanel, ADoubleClickOnAnEmptyListHidesThePanelWithoutAnError)
{
    Stored stored;
    stored.leadIndex = QStringLiteral("9"); // no choice: the stored lead text stays
    stored.leadText = QStringLiteral("deux");
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    Ui::MainWindow &ui = mainWindow.ui();
    ASSERT_EQ(ui.dueList->count(), 0);
    ASSERT_TRUE(ui.dueListPanel->isVisible());
    ui.dueListPanel->raise(); // as a user would see it once the pages are out of the way
    QWidget *page = ui.pages->activePage();
    f.fakes.log.clear();

    QTest::mouseDClick(ui.dueList->viewport(), Qt::LeftButton, {}, QPoint(20, 20));

    EXPECT_TRUE(f.fakes.log.events().isEmpty());
    EXPECT_EQ(ui.pages->activePage(), page);
    EXPECT_FALSE(ui.dueListPanel->isVisible());
}

TEST_F(DuePanel, TheCloseButtonHidesThePanelAndKeepsThePageAndTheRows)
{
    MainWindow &mainWindow = startWithOneDue();
    Ui::MainWindow &ui = mainWindow.ui();
    ui.dueList->setCurrentRow(1);
    EXPECT_EQ(ui.closeDueListButton->text(), QStringLiteral("&Fermer la fenetre"));
    QTest::mouseClick(ui.closeDueListButton, Qt::LeftButton);
    EXPECT_FALSE(ui.dueListPanel->isVisible());
    EXPECT_EQ(ui.pages->activePage(), mainWindow.notePage(7));
    EXPECT_EQ(ui.dueList->count(), 7);
    EXPECT_TRUE(ui.dueList->item(1)->isSelected());
}

// The rows are drawn by the due-notes delegate: parity colours, the selected title in red.
TEST_F(DuePanel, RowsAreDrawnInTheirParityColoursWithTheSelectedTitleInRed)
{
    MainWindow &mainWindow = startWithOneDue();
    QListWidget *list = mainWindow.ui().dueList;
    ASSERT_NE(dynamic_cast<DueListDelegate *>(list->itemDelegate()), nullptr);
    list->setCurrentRow(1);
    const QImage shot = list->viewport()->grab().toImage();
    const auto rowRect = [list](int row) { return list->visualItemRect(list->item(row)); };
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(rowRect(row).height(), 23) << row;
        const QColor expected = row % 2 != 0 ? kDueListOddRowColour : kDueListEvenRowColour;
        EXPECT_EQ(shot.pixelColor(rowRect(row).right() - 4, rowRect(row).center().y()), expected)
            << row;
    }
    int red = 0;
    const QRect selected = rowRect(1);
    for (int y = selected.top(); y <= selected.bottom(); ++y)
        for (int x = selected.left() + 30; x < selected.left() + 120; ++x)
            red += shot.pixelColor(x, y) == kDueListSelectedTextColour ? 1 : 0;
    EXPECT_GT(red, 20);
}

// ---- The reminder lead ----

// A click on the item's round button, as the user would choose it.
void clickItem(RadioGroup &group, int index)
{
    QRadioButton *item = group.button(index);
    ASSERT_TRUE(item->isVisible());
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
}

TEST_F(Reminders, EachLeadChoiceSetsItsCaptionAndLeadWithoutANewEvaluation)
{
    struct Case
    {
        int index;
        const char *caption;
        const char *days;
    };
    const Case cases[] = {
        {3, " Rappel d'écheance 15 jours avant", "15"},
        {0, " Rappel d'écheance 1 jour avant", "1"},
        {4, " Rappel d'écheance 30 jours avant", "30"},
        {1, " Rappel d'écheance 2 jours avant", "2"},
        {2, " Rappel d'écheance 5 jours avant", "5"},
    };
    Stored stored;
    stored.dates.at(0) = in(10);
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    Ui::MainWindow &ui = mainWindow.ui();
    QTest::mouseClick(ui.leadPageButton, Qt::LeftButton);
    f.fakes.log.clear();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        clickItem(*ui.leadChoice, c.index);
        EXPECT_EQ(ui.leadChoice->itemIndex(), c.index);
        EXPECT_EQ(ui.leadCaption->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(ui.leadDaysEdit->text(), QString::fromUtf8(c.days));
    }
    // The 15- and 30-day leads made note 1 due, but only the next showing says so.
    EXPECT_TRUE(f.fakes.log.events().isEmpty());
    EXPECT_EQ(ui.dueList->count(), 0);
    EXPECT_EQ(mainWindow.daysLeftEdit(1)->text(), QStringLiteral("10"));
}

TEST_F(Reminders, TheLeadChoiceIsStoredAndComesBack)
{
    struct Case
    {
        int chosen;
        const char *stored;
        int reloaded;
        const char *days;
    };
    const Case cases[] = {
        {3, "3", 3, "15"}, {0, "0", 0, "1"}, {-1, "1", 1, "2"}, // none chosen is stored as two days
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        MainWindowFixture fixture;
        Splash shownSplash;
        Stored stored;
        stored.leadIndex = c.chosen < 0 ? QStringLiteral("12") : QStringLiteral("4");
        MainWindow &mainWindow = startForm(fixture, stored, shownSplash);
        mainWindow.show();
        QTest::mouseClick(mainWindow.ui().leadPageButton, Qt::LeftButton);
        if (c.chosen >= 0)
            clickItem(*mainWindow.ui().leadChoice, c.chosen);
        ASSERT_TRUE(mainWindow.saveForClosing());
        const QByteArray saved = fixture.readFile(QStringLiteral("Tavirel.ini"));
        EXPECT_TRUE(saved.contains(QByteArray("Rappel d'\xE9"
                                              "cheance=") +
                                   c.stored + "\r\n"));

        fixture.stop();
        MainWindow &again = fixture.start();
        EXPECT_EQ(again.ui().leadChoice->itemIndex(), c.reloaded);
        EXPECT_EQ(again.ui().leadDaysEdit->text(), QString::fromUtf8(c.days));
    }
}

// ---- A new day while the program runs ----

// A note made to repeat from its page, then moved on from the page and from the due list.
class Repeating : public Reminders
{
protected:
    NotePage &page(MainWindow &mainWindow, int k)
    {
        return *static_cast<NotePage *>(mainWindow.notePage(k));
    }
};

TEST_F(Repeating, ChosenBesideTheDateAndMovedOnFromThePageOrTheDueList)
{
    Stored stored;
    stored.dates.at(1) = in(-1); // note 2, due yesterday
    stored.dates.at(3) = in(1);  // note 4, due tomorrow
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    f.fakes.log.clear();
    ASSERT_EQ(rows(mainWindow).value(1), QStringLiteral("Garage"));

    // No repetition: nothing to move on to.
    NotePage &second = page(mainWindow, 2);
    EXPECT_EQ(second.repeatButton()->toolTip(), QStringLiteral("Répétition : aucune"));
    EXPECT_FALSE(second.moveOnAction()->isEnabled());
    EXPECT_FALSE(second.repeatButton()->isChecked());

    second.repetitionAction(Repetition::Monthly)->trigger();
    EXPECT_EQ(mainWindow.model().repetition(2), Repetition::Monthly);
    EXPECT_EQ(second.repeatButton()->toolTip(), QStringLiteral("Répétition : chaque mois"));
    EXPECT_EQ(second.repeatButton()->accessibleName(), QStringLiteral("Répétition : chaque mois"));
    EXPECT_TRUE(second.repeatButton()->isChecked());
    EXPECT_TRUE(mainWindow.ui().pages->tabBar()->tabToolTip(1).startsWith(
        QStringLiteral("Répétition : chaque mois\n")));
    // Still due as any note with that date; its row says it repeats.
    EXPECT_TRUE(mainWindow.isHighlighted(2));
    EXPECT_EQ(rows(mainWindow).value(1), QStringLiteral("Garage (chaque mois)"));

    second.moveOnAction()->trigger();
    EXPECT_EQ(mainWindow.dueDateEdit(2)->text(),
              kToday.addDays(-1).addMonths(1).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(mainWindow.daysLeftEdit(2)->text(),
              QString::number(kToday.daysTo(kToday.addDays(-1).addMonths(1))));
    EXPECT_FALSE(mainWindow.isHighlighted(2));
    EXPECT_TRUE(mainWindow.isHighlighted(4));
    EXPECT_EQ(rows(mainWindow).value(1), QString());
    EXPECT_EQ(rows(mainWindow).value(3), QStringLiteral("Impôts"));
    // Quietly: no box, no alarm; and saved like any change.
    EXPECT_TRUE(f.fakes.log.events().isEmpty()) << f.fakes.log.events().join('|').toStdString();
    f.fakes.timers.advance(tavirel::Autosave::delay);
    const QByteArray settings = f.readFile(QStringLiteral("Tavirel.ini"));
    EXPECT_TRUE(settings.contains(
        ("DatN2=" + kToday.addDays(-1).addMonths(1).toString(QStringLiteral("dd/MM/yyyy")))
            .toLatin1()));
    EXPECT_TRUE(settings.contains(
        "[Repetition Note]\r\nRepN2=mois\r\nDepartN2=" + in(-1).toLatin1() + "\r\n"));

    // From the due list: the row of a repeating note only.
    QListWidget *list = mainWindow.ui().dueList;
    list->setCurrentRow(3);
    EXPECT_FALSE(mainWindow.dueRowMoveOnAction()->isEnabled());
    page(mainWindow, 4).repetitionAction(Repetition::Yearly)->trigger();
    EXPECT_TRUE(mainWindow.dueRowMoveOnAction()->isEnabled());
    EXPECT_EQ(rows(mainWindow).value(3), QStringLiteral("Impôts (chaque année)"));
    mainWindow.dueRowMoveOnAction()->trigger();
    EXPECT_EQ(mainWindow.dueDateEdit(4)->text(),
              kToday.addDays(1).addYears(1).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(rows(mainWindow).value(3), QString());
    EXPECT_FALSE(mainWindow.isHighlighted(4));
}

// Printed and shown with the others, a repeating note says how after its date.
TEST_F(Repeating, PrintedAndShownWithItsRepetition)
{
    MainWindow &mainWindow = start();
    mainWindow.show();
    page(mainWindow, 3).repetitionAction(Repetition::Quarterly)->trigger();
    mainWindow.showAllNotes();
    const QString all = mainWindow.ui().allNotesView->toPlainText();
    EXPECT_TRUE(all.contains(QStringLiteral("Date d'écheance : ") + kFar +
                             QStringLiteral(", chaque trimestre\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("Date d'écheance : ") + kFar + QLatin1Char('\n')));
}

class NewDay : public Reminders
{
protected:
    // The window shown at start on kToday, nothing due yet, then the clock moved on.
    MainWindow &startShown(const Stored &stored)
    {
        MainWindow &mainWindow = start(stored);
        mainWindow.show();
        f.fakes.log.clear();
        return mainWindow;
    }
    void moveTo(int days) { f.fakes.clock.setDate(kToday.addDays(days)); }
    static QString notified(const QString &lines)
    {
        return QStringLiteral("notify: Tavirel: ") + lines;
    }
};

// Hidden in the notification area: a desktop notification names the due notes, in note
// order, and the alarm plays once; the window stays hidden.
TEST_F(NewDay, AHiddenWindowNamesTheDueNotesInANotification)
{
    struct Case
    {
        const char *name;
        std::array<QString, noteCount> dates;
        std::array<QString, noteCount> titles;
        QStringList events;
    };
    const QString n;
    const Stored titled;
    const Case cases[] = {
        {"note 2 falls due at the lead",
         {kFar, in(2), n, n, n, n, n},
         titled.titles,
         {notified(QStringLiteral("Garage : ") + in(2)), kAlarm}},
        {"an untitled note and an unreadable date beside it",
         {n, n, "demain", n, in(-2), n, in(2)},
         {n, n, n, n, n, n, QStringLiteral("École")},
         {notified(QStringLiteral("Note 5 : ") + in(-2) + QStringLiteral("\nÉcole : ") + in(2)),
          kAlarm}},
        {"nothing due on the new day", {kFar, n, n, n, n, n, n}, titled.titles, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowFixture fixture;
        Splash shownSplash;
        Stored stored;
        stored.dates = c.dates;
        stored.titles = c.titles;
        // Shown first on the day before the first due date can count.
        fixture.fakes.clock.setDate(kToday.addDays(-10));
        MainWindow &mainWindow = startForm(fixture, stored, shownSplash);
        mainWindow.show();
        mainWindow.hideToTray();
        fixture.fakes.log.clear();

        fixture.fakes.clock.setDate(kToday);
        mainWindow.checkNewDay();

        EXPECT_EQ(fixture.fakes.log.events(), c.events);
        EXPECT_FALSE(mainWindow.isVisible());
        // Every minute checks again: the same day names nothing twice.
        fixture.fakes.log.clear();
        mainWindow.checkNewDay();
        EXPECT_TRUE(fixture.fakes.log.events().isEmpty());
    }
}

TEST_F(NewDay, EachNewDayNamesTheStillDueNotesAgain)
{
    Stored stored;
    stored.dates.at(1) = in(5);
    MainWindow &mainWindow = startShown(stored);
    mainWindow.hideToTray();
    f.fakes.log.clear();
    moveTo(2); // three days left: not yet
    mainWindow.checkNewDay();
    moveTo(3);
    mainWindow.checkNewDay();
    moveTo(4);
    mainWindow.checkNewDay();
    const QString garage = notified(QStringLiteral("Garage : ") + in(5));
    EXPECT_EQ(f.fakes.log.events(), (QStringList{garage, kAlarm, garage, kAlarm}));
}

TEST_F(NewDay, AMinimisedWindowIsNotifiedAsAHiddenOne)
{
    Stored stored;
    stored.dates.at(6) = in(9);
    MainWindow &mainWindow = startShown(stored);
    mainWindow.showMinimized();
    f.fakes.log.clear();
    moveTo(8);
    mainWindow.checkNewDay();
    EXPECT_EQ(f.fakes.log.events(),
              (QStringList{notified(QStringLiteral("École : ") + in(9)), kAlarm}));
}

// Clicking the notification brings the window back, and its showing warns as usual.
TEST_F(NewDay, ClickingTheNotificationRestoresTheWindowWithTheDueMessage)
{
    Stored stored;
    stored.dates.at(2) = in(5);
    MainWindow &mainWindow = startShown(stored);
    mainWindow.hideToTray();
    moveTo(4);
    mainWindow.checkNewDay();
    f.fakes.log.clear();

    f.fakes.tray.clickMessage();

    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(f.fakes.log.events(), (QStringList{kDueMessage, kAlarm}));
    EXPECT_EQ(rows(mainWindow).at(2), QStringLiteral("Médecin"));
    EXPECT_EQ(mainWindow.ui().todayEdit->text(), in(4));
}

// Where there is no notification area the window minimises instead of hiding. Being restored
// is no showing: at a new day the window comes back and warns as a visible one does, from
// today's date and without the splash, once that day.
TEST_F(NewDay, AMinimisedWindowWithoutANotificationAreaComesBackAndWarns)
{
    Stored stored;
    stored.dates.at(3) = in(3);
    f.fakes.tray.available = false;
    MainWindow &mainWindow = startShown(stored);
    mainWindow.hideToTray();
    ASSERT_TRUE(mainWindow.isMinimized());
    f.fakes.log.clear();

    moveTo(1);
    mainWindow.checkNewDay();

    EXPECT_FALSE(mainWindow.isMinimized());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(f.fakes.log.take(), (QStringList{kDueMessage, kAlarm}));
    EXPECT_EQ(mainWindow.ui().todayEdit->text(), in(1));
    EXPECT_EQ(mainWindow.daysLeftEdit(4)->text(), QStringLiteral("2"));
    EXPECT_EQ(rows(mainWindow).at(3), QStringLiteral("Impôts"));
    EXPECT_TRUE(mainWindow.isHighlighted(4));
    EXPECT_TRUE(mainWindow.ui().dueListPanel->isVisible());
    EXPECT_FALSE(splash.isVisible());

    mainWindow.checkNewDay();
    EXPECT_TRUE(f.fakes.log.events().isEmpty());
}

// The day timer wakes the program a second after the next day has begun, whatever the time
// zone does at midnight. A zone whose clocks go forward at 00:00 starts that day at 01:00; one
// that skips a whole day leaves the new day to the minute check.
TEST_F(NewDay, TheDayTimerWaitsForTheStartOfTheNextDay)
{
    struct Case
    {
        const char *name;
        const char *zone; // the TZ variable: a rule, or a zone of the system's table
        bool fromTable;
        QDate date;
        QTime time;
        qint64 wait; // milliseconds; negative: no day timer
    };
    constexpr qint64 hour = 3600 * 1000;
    // Three hours behind UTC, two in summer time, which begins on the first Sunday of September
    // and ends on the first Sunday of April, both at midnight.
    const char *const midnightChanges = "XST3XDT,M9.1.0/0,M4.1.0/0";
    const Case cases[] = {
        {"an ordinary evening", "UTC0", false, QDate(2004, 9, 4), QTime(22, 0), 2 * hour + 1000},
        {"the evening before the clocks go forward at midnight", midnightChanges, false,
         QDate(2004, 9, 4), QTime(22, 0), 2 * hour + 1000},
        {"the evening before the clocks go back at midnight", midnightChanges, false,
         QDate(2005, 4, 2), QTime(22, 0), 3 * hour + 1000},
        {"a second before midnight", "UTC0", false, QDate(2004, 9, 4), QTime(23, 59, 59), 2000},
        {"the day before a day the zone skips", "Pacific/Apia", true, QDate(2011, 12, 29),
         QTime(22, 0), -1},
    };
    MainWindow &mainWindow = start();
    const FakeTimer *dayTimer = f.fakes.timers.find(QStringLiteral("new day"));
    ASSERT_NE(dayTimer, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fromTable &&
            !QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(c.zone))) {
            std::cerr << "Skipped (no " << c.zone << " in the system's time zone table)\n";
            continue;
        }
        const ZoneForTest zone(c.zone);
        f.fakes.clock.set(QDateTime(c.date, c.time));
        ASSERT_TRUE(f.fakes.clock.now().isValid());
        mainWindow.checkNewDay();
        if (c.wait < 0) {
            EXPECT_FALSE(dayTimer->isActive());
        } else {
            EXPECT_TRUE(dayTimer->isActive());
            EXPECT_EQ(dayTimer->interval(), c.wait);
        }
    }
}

// With neither a notification area nor a notification service, the window itself comes back.
TEST_F(NewDay, WithoutNotificationsTheWindowComesBackAndWarns)
{
    Stored stored;
    stored.dates.at(0) = in(1);
    f.fakes.tray.messages = false;
    MainWindow &mainWindow = startShown(stored);
    mainWindow.hideToTray();
    moveTo(1);
    mainWindow.checkNewDay();
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(f.fakes.log.events(), (QStringList{kDueMessage, kAlarm}));
}

// A visible window warns as at a showing, without the splash; with nothing due it only
// refreshes the highlights and today's date.
TEST_F(NewDay, AVisibleWindowWarnsWithoutTheSplash)
{
    Stored stored;
    stored.dates.at(3) = in(3);
    MainWindow &mainWindow = startShown(stored);
    mainWindow.setHighlighted(6, true);

    moveTo(1);
    mainWindow.checkNewDay();
    EXPECT_EQ(f.fakes.log.take(), (QStringList{kDueMessage, kAlarm}));
    EXPECT_EQ(rows(mainWindow).at(3), QStringLiteral("Impôts"));
    EXPECT_EQ(highlights(mainWindow), (Marks{false, false, false, true, false, true, false}));
    EXPECT_TRUE(mainWindow.ui().dueListPanel->isVisible());

    mainWindow.dueDateEdit(4)->setText(kFar);
    moveTo(2);
    mainWindow.checkNewDay();
    EXPECT_TRUE(f.fakes.log.events().isEmpty()); // no splash pause, no message
    EXPECT_EQ(highlights(mainWindow), Marks{});
    EXPECT_EQ(mainWindow.ui().todayEdit->text(), in(2));
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(NewDay, TheSameDayChangesNothing)
{
    Stored stored;
    stored.dates.at(0) = in(-1);
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    mainWindow.hideToTray();
    f.fakes.log.clear();
    f.fakes.clock.set(QDateTime(kToday, QTime(23, 59, 59)));
    mainWindow.checkNewDay();
    EXPECT_TRUE(f.fakes.log.events().isEmpty());
}

// ---- The notification area's menu ----

TEST_F(Reminders, TheIconsMenuShowsTheWindowOrQuitsAsClosingDoes)
{
    MainWindow &mainWindow = start();
    mainWindow.show();
    mainWindow.hideToTray();
    f.fakes.log.clear();

    f.fakes.tray.chooseShow();
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(f.fakes.log.take(), QStringList{kPause}); // the showing's evaluation

    mainWindow.bodyEdit(1)->setPlainText(QStringLiteral("à garder"));
    mainWindow.hideToTray();
    f.fakes.tray.chooseQuit();
    EXPECT_EQ(f.readFile(QStringLiteral("Notes.not")), QByteArray("N1!\xE0 garder\r\n"));
    EXPECT_FALSE(f.fakes.tray.shown);
}

TEST_F(Reminders, QuittingFromTheMenuWhenTheSaveFailsKeepsTheProgram)
{
    MainWindow &mainWindow = start();
    mainWindow.show();
    mainWindow.hideToTray();
    // A folder where the notes file should be: it cannot be replaced.
    QFile::remove(f.path(QStringLiteral("Notes.not")));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("Notes.not")));
    f.fakes.log.clear();

    f.fakes.tray.chooseQuit();

    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(f.fakes.tray.shown);
}

// ---- Reminders put off, and a due day's hour ----

class PuttingOff : public NewDay
{
protected:
    void at(int days, int hour, int minute)
    {
        f.fakes.clock.set(QDateTime(kToday.addDays(days), QTime(hour, minute)));
    }
};

// "Demain" in the due message puts off the notes it named: no alarm now, the rows say until
// when, a showing the same day neither warns nor pauses on the splash (the notes stay marked
// and listed), a restart too, and the next day warns again.
TEST_F(PuttingOff, TheDueMessagesChoicesPutOffTheNotesItNamed)
{
    Stored stored;
    stored.dates.at(1) = in(0); // note 2 due today
    stored.dates.at(3) = in(2); // note 4 due at the lead
    MainWindow &mainWindow = start(stored);
    f.fakes.dialogs.choicesTaken = {1};
    mainWindow.show();
    EXPECT_EQ(f.fakes.log.take(), QStringList{kDueMessage});
    EXPECT_EQ(f.fakes.dialogs.lastChoices,
              (QStringList{QStringLiteral("Dans une heure"), QStringLiteral("Demain"),
                           QStringLiteral("Dans une semaine")}));
    const QString tomorrow = QStringLiteral(" (le ") + in(1).left(5) + QLatin1Char(')');
    EXPECT_EQ(rows(mainWindow).value(1), QStringLiteral("Garage") + tomorrow);
    EXPECT_EQ(rows(mainWindow).value(3), QStringLiteral("Impôts") + tomorrow);
    EXPECT_EQ(mainWindow.ui().dueList->item(3)->toolTip(), QStringLiteral("reporté au ") + in(1));

    restore(mainWindow);
    EXPECT_TRUE(f.fakes.log.take().isEmpty());
    EXPECT_EQ(highlights(mainWindow), (Marks{false, true, false, true}));
    EXPECT_EQ(rows(mainWindow).value(1), QStringLiteral("Garage") + tomorrow);
    EXPECT_TRUE(mainWindow.ui().dueListPanel->isVisible());
    EXPECT_FALSE(splash.isVisible());

    // Kept in the settings file, and so through a restart.
    ASSERT_TRUE(mainWindow.saveForClosing());
    const QByteArray file = f.readFile(QStringLiteral("Tavirel.ini"));
    EXPECT_TRUE(
        file.contains(("[Rappel Reporte]\r\nReportN2=" + in(1) + " 00:00\r\nEcheanceN2=" + in(0) +
                       "\r\nReportN4=" + in(1) + " 00:00\r\nEcheanceN4=" + in(2) + "\r\n")
                          .toLatin1()))
        << file.toStdString();
    f.stop();
    EXPECT_FALSE(firstShowingWarns(f.fakes.services.dataFolder, f.fakes.clock.now(),
                                   f.fakes.services.dateLocale));
    MainWindow &again = f.start();
    f.fakes.log.clear();
    again.show();
    EXPECT_TRUE(f.fakes.log.take().isEmpty());
    EXPECT_EQ(rows(again).value(3), QStringLiteral("Impôts") + tomorrow);

    // The next day, in the visible window: the box, the alarm; the put-offs are gone.
    at(1, 0, 1);
    again.checkNewDay();
    EXPECT_EQ(f.fakes.log.take(), (QStringList{kDueMessage, kAlarm}));
    EXPECT_EQ(rows(again).value(1), QStringLiteral("Garage"));
    EXPECT_TRUE(again.model().putOffText(2).isEmpty());
}

// From the due list's context menu: an hour, then the warning as at a new day once it has
// passed (a notification while hidden); "Ne plus rappeler" only once the day has come, until
// the due date changes.
TEST_F(PuttingOff, TheDueListsChoicesPutOffTheRowsNote)
{
    Stored stored;
    stored.dates.at(1) = in(0); // note 2 due today
    stored.dates.at(3) = in(2); // note 4 due in two days
    MainWindow &mainWindow = start(stored);
    mainWindow.show();
    f.fakes.log.clear();
    QListWidget *list = mainWindow.ui().dueList;
    const QList<QAction *> menu = list->actions();
    QStringList texts;
    for (const QAction *action : menu)
        texts << action->text();
    EXPECT_EQ(
        texts,
        (QStringList{QStringLiteral("Échéance suivante"), QStringLiteral("Rappeler dans une heure"),
                     QStringLiteral("Rappeler demain"), QStringLiteral("Rappeler dans une semaine"),
                     QStringLiteral("Ne plus rappeler")}));

    list->setCurrentRow(0); // an empty row: nothing to put off
    EXPECT_FALSE(mainWindow.dueRowPutOffAction(PutOffChoice::OneHour)->isEnabled());
    list->setCurrentRow(3);
    EXPECT_TRUE(mainWindow.dueRowPutOffAction(PutOffChoice::OneHour)->isEnabled());
    EXPECT_FALSE(mainWindow.dueRowPutOffAction(PutOffChoice::UntilDateChanges)->isEnabled());
    list->setCurrentRow(1);
    ASSERT_TRUE(mainWindow.dueRowPutOffAction(PutOffChoice::UntilDateChanges)->isEnabled());
    mainWindow.dueRowPutOffAction(PutOffChoice::UntilDateChanges)->trigger();
    EXPECT_EQ(rows(mainWindow).value(1), QStringLiteral("Garage (arrêté)"));

    list->setCurrentRow(3);
    mainWindow.dueRowPutOffAction(PutOffChoice::OneHour)->trigger();
    EXPECT_EQ(rows(mainWindow).value(3), QStringLiteral("Impôts (à 11:30)"));
    EXPECT_TRUE(f.fakes.log.take().isEmpty());

    mainWindow.hideToTray();
    f.fakes.log.clear();
    at(0, 11, 29);
    mainWindow.checkNewDay();
    EXPECT_TRUE(f.fakes.log.take().isEmpty());
    at(0, 11, 30);
    mainWindow.checkNewDay();
    EXPECT_EQ(f.fakes.log.take(),
              (QStringList{notified(QStringLiteral("Impôts : ") + in(2)), kAlarm}));
    at(0, 11, 31);
    mainWindow.checkNewDay();
    EXPECT_TRUE(f.fakes.log.take().isEmpty());

    // A new due date ends "Ne plus rappeler".
    mainWindow.model().setDueDateText(2, in(-1));
    EXPECT_TRUE(mainWindow.model().putOffText(2).isEmpty());
}

// A note with a time of day warns at that hour on its due day while the window is hidden,
// even though the start warned of it that morning; then not again that day.
TEST_F(PuttingOff, TheHourWarnsWhileHidden)
{
    Stored stored;
    stored.dates.at(2) = in(0);
    MainWindow &mainWindow = start(stored);
    mainWindow.model().setDueTime(3, QTime(14, 30));
    mainWindow.show();
    EXPECT_EQ(f.fakes.log.take(), (QStringList{kDueMessage, kAlarm}));
    mainWindow.hideToTray();
    f.fakes.log.clear();
    at(0, 14, 29);
    mainWindow.checkNewDay();
    EXPECT_TRUE(f.fakes.log.take().isEmpty());
    at(0, 14, 31);
    mainWindow.checkNewDay();
    EXPECT_EQ(f.fakes.log.take(),
              (QStringList{notified(QStringLiteral("Médecin : ") + in(0)), kAlarm}));
    at(0, 15, 0);
    mainWindow.checkNewDay();
    EXPECT_TRUE(f.fakes.log.take().isEmpty());

    // Shown, the same hour later on another note warns with the box.
    restore(mainWindow);
    f.fakes.log.clear();
    mainWindow.model().setDueTime(3, QTime(16, 0));
    at(0, 16, 0);
    mainWindow.checkNewDay();
    EXPECT_EQ(f.fakes.log.take(), (QStringList{kDueMessage, kAlarm}));
}

// The time of day beside the title, typed in the forms people write it; one that is no time
// goes back to the note's; it shows in the all-notes view after the date.
TEST_F(PuttingOff, TheHourIsTypedOnTheNotePageAndShownAfterTheDate)
{
    MainWindow &mainWindow = start();
    mainWindow.show();
    auto *page = static_cast<NotePage *>(mainWindow.notePage(3));
    QLineEdit *time = page->timeEdit();
    EXPECT_EQ(time->objectName(), QStringLiteral("timeEdit3"));
    EXPECT_EQ(time->accessibleName(), QStringLiteral("Heure du rappel"));
    EXPECT_TRUE(time->text().isEmpty());
    // Reached from the repetition button with Tab, before the body.
    EXPECT_EQ(page->repeatButton()->nextInFocusChain(), time);
    EXPECT_EQ(time->nextInFocusChain(), mainWindow.bodyEdit(3));

    const struct
    {
        const char *typed;
        const char *shown;
    } cases[] = {
        {"14h30", "14:30"}, {"9", "09:00"}, {"25:00", "09:00"}, {"7.05", "07:05"}, {"", ""}};
    for (const auto &c : cases) {
        time->setText(QString::fromLatin1(c.typed));
        Q_EMIT time->editingFinished();
        EXPECT_EQ(time->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(mainWindow.model().dueTimeText(3), QString::fromLatin1(c.shown)) << c.typed;
    }

    mainWindow.model().setDueTime(3, QTime(14, 30));
    EXPECT_EQ(time->text(), QStringLiteral("14:30"));
    mainWindow.showAllNotes();
    EXPECT_TRUE(mainWindow.ui().allNotesView->toPlainText().contains(
        QStringLiteral("Date d'écheance : ") + kFar + QStringLiteral(" à 14:30\n")));
    f.fakes.timers.advance(tavirel::Autosave::delay);
    EXPECT_TRUE(
        f.readFile(QStringLiteral("Tavirel.ini")).contains("[Heure Note]\r\nHeureN3=14:30\r\n"));
}

// Through the desktop's notification service: one notification a note, replaced by the
// service itself; each choice does what the due list's does; "Ouvrir" brings the window up
// on the note. Without an answering service, the notification area's balloon as before.
TEST_F(PuttingOff, TheDesktopNotificationsChoicesActOnTheirNote)
{
    f.fakes.services.notifications = &f.fakes.notifications;
    Stored stored;
    stored.dates.at(1) = in(5);
    stored.dates.at(4) = in(6);
    MainWindow &mainWindow = startShown(stored);
    mainWindow.model().setRepetition(5, Repetition::Weekly);
    mainWindow.hideToTray();
    EXPECT_TRUE(f.fakes.notifications.prepared);
    f.fakes.log.clear();

    moveTo(4);
    mainWindow.checkNewDay();
    EXPECT_EQ(f.fakes.log.take(),
              (QStringList{QStringLiteral("desktop: 2: Garage : ") + in(5) +
                               QStringLiteral(" [default open hour tomorrow]"),
                           QStringLiteral("desktop: 5: Cadeau : ") + in(6) +
                               QStringLiteral(" [default open hour tomorrow next]"),
                           kAlarm}));

    f.fakes.notifications.invoke(2, QStringLiteral("tomorrow"));
    EXPECT_TRUE(isPutOff(mainWindow.model(), 2, f.fakes.clock.now()));
    f.fakes.notifications.invoke(5, QStringLiteral("next"));
    EXPECT_EQ(mainWindow.dueDateEdit(5)->text(), in(13));
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_TRUE(f.fakes.log.take().isEmpty());

    // A click on the notification: the window, on that note. Note 2 is put off: no box.
    f.fakes.notifications.invoke(2, QStringLiteral("default"));
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(mainWindow.ui().pages->activePage(), mainWindow.notePage(2));
    EXPECT_TRUE(f.fakes.log.take().isEmpty());

    // No service answering: the balloon.
    mainWindow.hideToTray();
    f.fakes.notifications.available = false;
    moveTo(5);
    mainWindow.checkNewDay();
    EXPECT_EQ(f.fakes.log.take(),
              (QStringList{notified(QStringLiteral("Garage : ") + in(5)), kAlarm}));
}

// Confirming the due dates offers the same choices; a note put off stays marked, warns of
// nothing at the next confirmation, and no alarm follows a choice.
TEST_F(PuttingOff, TheConfirmationsChoicesPutOffToo)
{
    Stored stored;
    MainWindow &mainWindow = startShown(stored);
    mainWindow.model().setDueDateText(6, in(1));
    f.fakes.dialogs.choicesTaken = {2}; // "Dans une semaine"
    mainWindow.confirmDueDates();
    EXPECT_EQ(f.fakes.log.take(), QStringList{kDueMessage});
    EXPECT_EQ(mainWindow.model().putOffText(6), in(7) + QStringLiteral(" 00:00"));
    mainWindow.confirmDueDates();
    EXPECT_TRUE(f.fakes.log.take().isEmpty());
    EXPECT_TRUE(mainWindow.isHighlighted(6));
}

} // namespace
} // namespace tavirel::test
