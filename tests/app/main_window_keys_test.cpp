// The window's keys, the keyboard on the toolbar and the swatches, and what assistive
// technology is told about the controls the program draws itself.
#include "main_window_fixture.h"

#include "app/about_texts.h"
#include "gui/controls/click_label.h"
#include "gui/controls/page_control.h"
#include "gui/controls/panel.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/gui_helpers.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_main_window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace tavirel::test {
namespace {

// Writes the files, then builds and shows the window, in that order because the window reads them
// as it is built. The fixture owns the window, so the reference is good only while f lives and
// neither stop() nor another start() is called.
MainWindow &shownForm(MainWindowFixture &f)
{
    // Every note far ahead, note 3 titled: no box at the showing.
    f.writeQuietFiles("[Titre Note]\r\nTitre 3=Courses\r\n");
    MainWindow &mainWindow = f.start();
    mainWindow.show();
    mainWindow.activateWindow();
    // Keyboard focus needs an active window, so the tests' focusWidget() checks depend on this
    // wait. It is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    // Drops what the start and the showing logged, so a test's event list begins empty.
    f.fakes.log.clear();
    return mainWindow;
}

void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(target, key, modifiers);
}

// Each key from a note's body, its title or its due date: what shows afterwards.
TEST(MainWindowKeys, KeysOfTheWindowWorkFromTheNoteFields)
{
    MainWindowFixture f;
    MainWindow &mainWindow = shownForm(f);
    Ui::MainWindow &ui = mainWindow.ui();
    PageControl &pages = *ui.pages;

    // One key press: the note to start on, a function that picks the field from the note number,
    // and what must hold afterwards. expectedEvents is compared with the whole log, so an empty
    // list means the key logs nothing.
    struct Case
    {
        const char *name;
        int startNote;
        std::function<QWidget *(int)> field;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget *expectedPage;
        QStringList expectedEvents;
    };
    const auto body = [&](int k) -> QWidget * { return mainWindow.bodyEdit(k); };
    const auto title = [&](int k) -> QWidget * { return mainWindow.titleEdit(k); };
    const auto date = [&](int k) -> QWidget * { return mainWindow.dueDateEdit(k); };
    // Ctrl+Tab and Ctrl+PgDown go one note forward, their opposites one back, and the ends wrap: 7
    // leads to 1 and 1 to 7. Shift+Tab reaches Qt widgets as Key_Backtab, hence that key in the
    // second row.
    const Case cases[] = {
        {"Ctrl+Tab", 2, body, Qt::Key_Tab, Qt::ControlModifier, mainWindow.notePage(3), {}},
        {"Ctrl+Shift+Tab",
         2,
         body,
         Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier,
         mainWindow.notePage(1),
         {}},
        {"Ctrl+PgDown",
         2,
         title,
         Qt::Key_PageDown,
         Qt::ControlModifier,
         mainWindow.notePage(3),
         {}},
        {"Ctrl+PgUp", 2, body, Qt::Key_PageUp, Qt::ControlModifier, mainWindow.notePage(1), {}},
        {"Ctrl+PgDown from the last note",
         7,
         date,
         Qt::Key_PageDown,
         Qt::ControlModifier,
         mainWindow.notePage(1),
         {}},
        {"Ctrl+PgUp from the first note",
         1,
         body,
         Qt::Key_PageUp,
         Qt::ControlModifier,
         mainWindow.notePage(7),
         {}},
        {"Ctrl+P", 4, body, Qt::Key_P, Qt::ControlModifier, ui.optionsPage, {}},
        {"F1 in a body", 5, body, Qt::Key_F1, Qt::NoModifier, mainWindow.notePage(5), {"help"}},
        {"F1 in a due date", 5, date, Qt::Key_F1, Qt::NoModifier, mainWindow.notePage(5), {"help"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The page is shown before its field is focused, since a widget on a hidden page does not
        // get the keyboard focus. The log is cleared after both, leaving only what the key itself
        // causes.
        ASSERT_TRUE(pages.setActivePage(mainWindow.notePage(c.startNote)));
        QWidget *field = c.field(c.startNote);
        field->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), field);
        f.fakes.log.clear();

        press(field, c.key, c.modifiers);
        EXPECT_EQ(pages.activePage(), c.expectedPage);
        EXPECT_EQ(f.fakes.log.events(), c.expectedEvents);
    }
    // Ctrl+P is the print page's button: the print choice shows the titles.
    EXPECT_EQ(ui.printChoice->items().at(2), QStringLiteral("Courses"));
    // F1 opens the help file beside the program when there is one.
    f.writeFile(QStringLiteral("Tavirel.hlp"), "aide");
    // The window was built before this file existed, so the file has to be found without a
    // restart.
    press(mainWindow.bodyEdit(5), Qt::Key_F1);
    EXPECT_EQ(f.fakes.shell.opened,
              QList<QUrl>{QUrl::fromLocalFile(f.path(QStringLiteral("Tavirel.hlp")))});
}

// Runs the same round for both keys: open the calendar, move one day on, accept, and find the new
// date in the field with the focus back on it.
TEST(MainWindowKeys, AltDownAndF4OpenTheCalendarOfTheFocusedDate)
{
    MainWindowFixture f;
    MainWindow &mainWindow = shownForm(f);
    QuickDateEdit *date = mainWindow.dueDateEdit(2);
    ASSERT_TRUE(mainWindow.ui().pages->setActivePage(mainWindow.notePage(2)));
    date->setText(QStringLiteral("14/07/2031"));
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        SCOPED_TRACE(key == Qt::Key_F4 ? "F4" : "Alt+Down");
        date->setFocus(Qt::OtherFocusReason);
        QDate shown;
        bool opened = false;
        // The callback is set up before the key press and must have run by the time press()
        // returns, as opened is checked straight after. It writes to locals of this loop pass by
        // reference.
        whenPopupOpens(date, [&](QuickDatePopup &popup) {
            opened = true;
            shown = popup.currentDate();
            // Right moves the calendar from 14 to 15 July and Enter accepts it, which is why the
            // field reads 15/07/2031 below.
            QTest::keyClick(&popup, Qt::Key_Right);
            QTest::keyClick(&popup, Qt::Key_Enter);
        });
        press(date, key, modifiers);
        EXPECT_TRUE(opened);
        EXPECT_EQ(shown, QDate(2031, 7, 14)); // the field's date, validated on the way
        EXPECT_EQ(date->text(), QStringLiteral("15/07/2031"));
        // The popup may have taken the activation, so the focus is checked only once the main
        // window is active again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
        EXPECT_EQ(QApplication::focusWidget(), date);
        // Puts back the starting date, so the second key also begins at 14 July and cannot pass on
        // the first key's result.
        date->setText(QStringLiteral("14/07/2031"));
    }
    // A faulty text is told, and opens nothing; nor do a plain Down and Alt+Up.
    date->setFocus(Qt::OtherFocusReason);
    // The day part, 45, is out of range. The log must hold that one error and the focus must stay
    // in the field, so the text can be corrected.
    date->setText(QStringLiteral("45/12"));
    f.fakes.log.clear();
    press(date, Qt::Key_F4);
    EXPECT_EQ(f.fakes.log.events(), QStringList{QStringLiteral("error: Invalid Day \"45\"")});
    EXPECT_EQ(QApplication::focusWidget(), date);
    // Empties the faulty text first, so the next two keys are tried on a field with nothing to
    // complain about. A popup would show up as a child of the date field.
    date->clear();
    press(date, Qt::Key_Down);
    press(date, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(date->findChild<QuickDatePopup *>(), nullptr);
}

// Tab alone goes through the toolbar, then on; Enter and Space press a button; a click on
// one leaves the focus where it was.
TEST(MainWindowKeys, TheToolbarIsReachedWithTabAndPressedWithEnterOrSpace)
{
    MainWindowFixture f;
    MainWindow &mainWindow = shownForm(f);
    Ui::MainWindow &ui = mainWindow.ui();
    // Listed in the expected Tab order, which the loop below checks one step at a time.
    const QList<QWidget *> toolbar = {ui.leadPageButton, ui.optionsPageButton, ui.aboutPageButton,
                                      ui.hideButton,     ui.allNotesButton,    ui.confirmButton,
                                      ui.helpButton};
    ui.leadPageButton->setFocus(Qt::TabFocusReason);
    // Starts at 1 because the first button already has the focus. Each Tab goes to whichever
    // widget holds the focus at that moment, so the walk follows the real chain; one more Tab
    // after the last button must leave the toolbar.
    for (qsizetype i = 1; i < toolbar.size(); ++i) {
        press(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), toolbar.at(i)) << i;
    }
    press(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(toolbar.contains(QApplication::focusWidget()));

    // Options comes before the lead page so that both presses have to change the page. The three
    // presses also cover Return, Space and the keypad's Enter, which Qt reports as a separate key.
    ui.optionsPageButton->setFocus(Qt::TabFocusReason);
    press(ui.optionsPageButton, Qt::Key_Return);
    EXPECT_EQ(ui.pages->activePage(), ui.optionsPage);
    ui.leadPageButton->setFocus(Qt::TabFocusReason);
    press(ui.leadPageButton, Qt::Key_Space);
    EXPECT_EQ(ui.pages->activePage(), ui.leadPage);
    ui.helpButton->setFocus(Qt::TabFocusReason);
    press(ui.helpButton, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("help")).size(), 1);

    // The title field's page must be showing before the field can take the focus. The log is not
    // cleared here, so the mouse click brings the count of help events from 1 to 2.
    ASSERT_TRUE(ui.pages->setActivePage(mainWindow.notePage(1)));
    mainWindow.titleEdit(1)->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(ui.helpButton, Qt::LeftButton);
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("help")).size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), mainWindow.titleEdit(1));
}

// The swatches and the mail link: reached with Tab, pressed with Space or Enter, buttons to
// assistive technology, which may press them too.
TEST(MainWindowKeys, SwatchesAndTheMailLinkAreButtons)
{
    MainWindowFixture f;
    MainWindow &mainWindow = shownForm(f);
    Ui::MainWindow &ui = mainWindow.ui();
    const QString mail = QStringLiteral("open: mailto:") + QString::fromUtf8(about::contactAddress);

    // Brings up the page with the swatches, as hidden controls would not take the focus.
    ui.leadPageButton->click();
    ui.colourSwatch->setFocus(Qt::TabFocusReason);
    press(ui.colourSwatch, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.fontSwatch);

    struct Case
    {
        QWidget *control;
        Qt::Key key;
        QString expected;
    };
    const Case cases[] = {
        {ui.colourSwatch, Qt::Key_Space, QStringLiteral("color dialog")},
        {ui.fontSwatch, Qt::Key_Return, QStringLiteral("font dialog")},
        {ui.mailLink, Qt::Key_Enter, mail},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->focusPolicy(), Qt::TabFocus);
        // The link is on another page, so that page is opened just before the focus is set. This
        // case has to stay last: after it the swatches' page is no longer showing.
        if (c.control == ui.mailLink)
            ui.aboutPageButton->click();
        c.control->setFocus(Qt::TabFocusReason);
        f.fakes.log.clear();
        press(c.control, c.key);
        EXPECT_EQ(f.fakes.log.events(), QStringList{c.expected});
        // The log is kept from the first press, so a reaction to this key would appear as a second
        // entry.
        press(c.control, Qt::Key_A); // other keys do nothing
        EXPECT_EQ(f.fakes.log.events(), QStringList{c.expected});

        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(reading, nullptr);
        EXPECT_EQ(reading->role(), QAccessible::Button);
        EXPECT_FALSE(reading->text(QAccessible::Name).isEmpty());
        QAccessibleActionInterface *actions = reading->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        f.fakes.log.clear();
        // The press is queued: the log is still empty when doAction() returns and gets its entry
        // once processEvents() runs. A dialog opened inside the call would hold up the assistive
        // technology that made it.
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(f.fakes.log.events().isEmpty()); // from the event loop, not inside the call
        QApplication::processEvents();
        EXPECT_EQ(f.fakes.log.events(), QStringList{c.expected});
    }
}

// What a screen reader reads: names for the controls the layout cannot name, nothing to edit
// in the hidden cells.
TEST(MainWindowKeys, AssistiveTechnologyReadsNotesTheirRowsAndNoHiddenCell)
{
    MainWindowFixture f;
    MainWindow &mainWindow = shownForm(f);
    Ui::MainWindow &ui = mainWindow.ui();
    const auto name = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };

    // Tabs and print choices read as their notes, and follow the titles.
    QTabBar *tabs = ui.pages->tabBar();
    // Tab and button indexes count from 0, so index 2 is note 3. The title follows " : " only when
    // there is one, and the edits below must change both tabs and print choices at once, with no
    // reload.
    EXPECT_EQ(tabs->accessibleTabName(0), QStringLiteral("Note 1"));
    EXPECT_EQ(tabs->accessibleTabName(2), QStringLiteral("Note 3 : Courses"));
    mainWindow.titleEdit(1)->setText(QStringLiteral("Pain"));
    mainWindow.titleEdit(3)->clear();
    EXPECT_EQ(tabs->accessibleTabName(0), QStringLiteral("Note 1 : Pain"));
    EXPECT_EQ(tabs->accessibleTabName(2), QStringLiteral("Note 3"));
    EXPECT_EQ(name(ui.printChoice->button(0)), QStringLiteral("Imprimer : Note 1 : Pain"));
    EXPECT_EQ(name(ui.printChoice->button(2)), QStringLiteral("Imprimer : Note 3"));

    // The due list's rows, blank ones included.
    mainWindow.titleEdit(3)->setText(QStringLiteral("Courses"));
    // Copying the window's own today text makes note 3 due whatever day the test runs, while note
    // 1 keeps its 2030 date.
    mainWindow.dueDateEdit(3)->setText(mainWindow.ui().todayEdit->text());
    // The window is already on screen, so the evaluation is called by hand to refill the list with
    // the new date.
    mainWindow.evaluateAtShowing();
    // Fatal on purpose: item() returns null for a row that does not exist, and the next lines
    // dereference it.
    ASSERT_EQ(ui.dueList->count(), 7);
    EXPECT_EQ(ui.dueList->item(2)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Note 3 : Courses, à échéance"));
    EXPECT_EQ(ui.dueList->item(0)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Note 1 : pas à échéance"));

    // The hidden cells offer no text, and no focus.
    QList<QWidget *> cells = {ui.leadDaysEdit, ui.notesBuffer, ui.printBuffer};
    for (int k = 1; k <= 7; ++k)
        cells << mainWindow.daysLeftEdit(k);
    // Text and editable text are separate accessibility interfaces, so both must be absent; the
    // cell must also be reported as invisible and refuse the focus.
    for (QWidget *cell : cells) {
        SCOPED_TRACE(cell->objectName().toStdString());
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(cell);
        EXPECT_EQ(reading->textInterface(), nullptr);
        EXPECT_EQ(reading->editableTextInterface(), nullptr);
        EXPECT_TRUE(reading->state().invisible);
        EXPECT_EQ(cell->focusPolicy(), Qt::NoFocus);
    }
    // The note fields themselves still are text.
    EXPECT_NE(
        QAccessible::queryAccessibleInterface(mainWindow.bodyEdit(1))->editableTextInterface(),
        nullptr);
    EXPECT_NE(
        QAccessible::queryAccessibleInterface(mainWindow.titleEdit(1))->editableTextInterface(),
        nullptr);
}

// The button and date tooltips are compared whole, so rewording one means changing it here too.
// For the tab, only the mention of Ctrl+Tab is required.
TEST(MainWindowKeys, TooltipsShowTheKeys)
{
    MainWindowFixture f;
    MainWindow &mainWindow = shownForm(f);
    Ui::MainWindow &ui = mainWindow.ui();
    EXPECT_EQ(ui.optionsPageButton->toolTip(), QStringLiteral("Options (Ctrl+P)"));
    EXPECT_EQ(ui.helpButton->toolTip(), QStringLiteral("Aide du programme (F1)"));
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(mainWindow.dueDateEdit(k)->toolTip(),
                  QStringLiteral("Date d'échéance de la note (Alt+Bas ou F4 : calendrier)"));
    EXPECT_TRUE(ui.pages->tabBar()->tabToolTip(0).contains(QStringLiteral("Ctrl+Tab")));
}

} // namespace
} // namespace tavirel::test
