/*
 * Checks how a date edit treats its text and how its drop-down calendar writes into it, by sending
 * simulated keys and clicks or calling the edit directly. The focus and calendar tests share a
 * window with two date edits between two plain ones, a fixed today and a recorder in place of the
 * error box. Their usual path is to type, move the focus away, then compare text, date value,
 * focus, signal counts and messages. A calendar runs a modal loop inside the click that opens it,
 * so its actions are scheduled before the click and the results are read once the click has
 * returned.
 */
#include "gui/dateedit/quick_date_edit.h"

#include "core/common/error.h"
#include "core/dates/test_locales.h"
#include "gui/dateedit/date_button.h"
#include "gui/dateedit/gui_helpers.h"
#include "gui/dateedit/quick_date_popup.h"
#include "ui_date_edit_form.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// A fixed today makes the expected texts independent of the day the tests run. It also supplies
// the year when none is typed: "5/1" becomes 05/01/2004.
const QDate kToday(2004, 6, 15);

// Replaces the two inputs that would otherwise vary between machines, the locale and the current
// date. It has to run before any text is parsed or any date is written.
void wireForTests(QuickDateEdit &edit)
{
    edit.setDateLocale(test::frenchTestLocale());
    edit.setTodayProvider([] { return kToday; });
}

// A window as the main window uses the edits: plain edits and date edits side by side,
// in tab order before, date, other, after.
class DateEditWindow : public ::testing::Test
{
protected:
    // The children are created in the order before, date, other, after, and Qt builds the tab
    // order from the order of creation, so rearranging these lines would change where Tab goes in
    // the tests.
    void SetUp() override
    {
        window.setGeometry(100, 100, 300, 200);
        before = new QLineEdit(&window);
        before->setGeometry(8, 8, 97, 21);
        date = new QuickDateEdit(&window);
        date->setGeometry(8, 40, 97, 21);
        other = new QuickDateEdit(&window);
        other->setGeometry(8, 72, 97, 21);
        after = new QLineEdit(&window);
        after->setGeometry(8, 104, 97, 21);
        wireForTests(*date);
        wireForTests(*other);
        window.show();
        window.activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks mean nothing before this point. A failed ASSERT in SetUp also keeps the
        // test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Types as a user would, replacing the old text. It only enters the text and leaves the focus
    // in the edit, so validation of what was typed waits until the test moves the focus. An empty
    // text just clears the edit.
    void typeInto(QuickDateEdit *edit, const QString &text)
    {
        // Taking the focus here makes another date edit that held it lose it, and that edit may
        // then be validated.
        edit->setFocus(Qt::OtherFocusReason);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    QWidget *focused() const { return QApplication::focusWidget(); }

    // Declared before the window, so it is built first and destroyed last: the recorder is still
    // installed while the window and its edits are torn down.
    test::ErrorBoxes boxes;
    QWidget window;
    QLineEdit *before = nullptr;
    QuickDateEdit *date = nullptr;
    QuickDateEdit *other = nullptr;
    QLineEdit *after = nullptr;
};

TEST(QuickDateEdit, StartsEmptyWithTheProgramsSettings)
{
    // Not wired with the test locale or today, because only the values set by the constructor are
    // looked at.
    QuickDateEdit edit;
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_TRUE(edit.date().isNull());
    EXPECT_TRUE(edit.allowBlank());
    EXPECT_TRUE(edit.dateFormat().isEmpty());
    EXPECT_EQ(edit.dateOrder(), QuickDateOrder::DayMonthYear);
    EXPECT_EQ(edit.requiredFields(), QuickDateRequiredField::Month | QuickDateRequiredField::Day);
    EXPECT_EQ(edit.todayString(), QStringLiteral("/"));
    // Found by object name among the edit's children, so renaming the button breaks this lookup.
    auto *button = edit.findChild<DateButton *>(QStringLiteral("dateButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    EXPECT_EQ(button->focusPolicy(), Qt::ClickFocus); // never reached with Tab
}

// The layout files place the edits as promoted widgets and set their properties.
TEST(QuickDateEdit, PlacedByALayoutFile)
{
    QWidget form;
    Ui::DateEditForm ui;
    ui.setupUi(&form);
    EXPECT_EQ(ui.dueDateEdit->dateOrder(), QuickDateOrder::DayMonthYear);
    EXPECT_EQ(ui.dueDateEdit->requiredFields(),
              QuickDateRequiredField::Month | QuickDateRequiredField::Day);
    EXPECT_EQ(ui.dueDateEdit->todayString(), QStringLiteral("/"));
    EXPECT_TRUE(ui.dueDateEdit->allowBlank());
    EXPECT_TRUE(ui.dueDateEdit->text().isEmpty()); // writing dateOrder with no date leaves it empty
    EXPECT_TRUE(ui.todayEdit->isReadOnly());
    // QObject::setProperty returns true only for a property declared with Q_PROPERTY; a misspelt
    // or undeclared name would be stored as a dynamic property and give false. The next check
    // shows that the value reached the real setter.
    EXPECT_TRUE(ui.dueDateEdit->setProperty("todayString", QStringLiteral("t")));
    EXPECT_EQ(ui.dueDateEdit->todayString(), QStringLiteral("t"));
}

TEST_F(DateEditWindow, ValidTextIsRewrittenWhenTheFocusLeaves)
{
    QSignalSpy exited(date, &QuickDateEdit::exited);
    QSignalSpy changed(date, &QLineEdit::textChanged);
    typeInto(date, QStringLiteral("25 12 04"));
    // Typing raised a change signal for each key. Dropping those leaves just the one raised when
    // 25 12 04 is rewritten as 25/12/2004.
    changed.clear();
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(date->text(), QStringLiteral("25/12/2004"));
    EXPECT_EQ(date->date(), QDate(2004, 12, 25));
    EXPECT_EQ(focused(), other);
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(boxes.shown.isEmpty());

    // Leaving again with the canonical text validates it again but changes nothing.
    date->setFocus(Qt::OtherFocusReason);
    // The text is now 25/12/2004 already, so a second validation writes nothing and the count
    // stays at 0, while exited still goes from 1 to 2.
    changed.clear();
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(exited.count(), 2);
}

TEST_F(DateEditWindow, FaultyTextKeepsTheFocusAndShowsOneMessage)
{
    // A neighbour holding faulty text written directly: it must not be validated when the
    // focus bounces back, or a second box would follow.
    other->setText(QStringLiteral("99/99/99"));
    QSignalSpy exited(date, &QuickDateEdit::exited);
    QSignalSpy otherExited(other, &QuickDateEdit::exited);
    // A known date value is set first, so that the checks below can tell a failed validation that
    // keeps the old value from one that clears it.
    date->setDate(QDate(2004, 1, 2));
    typeInto(date, QStringLiteral("45/12/2004"));

    QTest::keyClick(date, Qt::Key_Tab);
    // Comparing the whole list checks the number of boxes as well as the wording: a second box,
    // from this edit or from its faulty neighbour, would fail here.
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Invalid Day \"45\"")});
    EXPECT_EQ(focused(), date);
    EXPECT_EQ(date->text(), QStringLiteral("45/12/2004")); // as typed, not upper-cased
    EXPECT_EQ(date->date(), QDate(2004, 1, 2));
    // The exited signal belongs to a successful leaving. A refused one gives no signal, neither
    // from this edit nor from the neighbour that held the focus for a moment.
    EXPECT_EQ(exited.count(), 0);
    EXPECT_EQ(otherExited.count(), 0);

    // Backwards, and with the mouse, the same.
    boxes.shown.clear();
    // Two separate attempts to leave, each giving one box, hence the size of 2 below. The first
    // must put the focus back in the edit, or the mouse click would have nothing to leave.
    QTest::keyClick(date, Qt::Key_Backtab);
    QTest::mouseClick(after, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(focused(), date);

    // Corrected, the focus moves on.
    boxes.shown.clear();
    typeInto(date, QStringLiteral("abc"));
    QTest::keyClick(date, Qt::Key_Tab);
    // The message quotes the text in upper case, although the edit itself keeps it as typed.
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Invalid Day \"ABC\"")});
    typeInto(date, QStringLiteral("5/1"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(focused(), other);
    EXPECT_EQ(date->text(), QStringLiteral("05/01/2004"));
    EXPECT_EQ(exited.count(), 1);
}

// An edit whose page is hidden while it holds faulty text still says what is wrong, but does
// not take the focus back: what is typed next would go into a field nobody sees.
TEST_F(DateEditWindow, FaultyTextHiddenAwayDoesNotKeepTheFocus)
{
    auto *page = new QWidget(&window);
    page->setGeometry(0, 150, 300, 40);
    // QWidget::setParent hides the widget and moves it to the parent's corner, so it has to be
    // placed and shown again before it can take the focus.
    date->setParent(page);
    date->move(8, 8);
    page->show();
    date->show();
    typeInto(date, QStringLiteral("45/12/2004"));
    ASSERT_EQ(focused(), date);
    // Hiding the page makes Qt move the focus out of the edit, which triggers the validation
    // without any key or click.
    page->hide();
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Invalid Day \"45\"")});
    // Must stay an ASSERT, since the next line dereferences the result.
    ASSERT_NE(focused(), nullptr);
    EXPECT_TRUE(focused()->isVisible());
    EXPECT_NE(focused(), date);
}

// The real error box is modal and takes the focus while it is up: that must not count as
// leaving the edit, or each box would bring the next one.
TEST_F(DateEditWindow, AnErrorBoxTakingTheFocusBringsNoFurtherBox)
{
    QWidget *focusWhileShown = nullptr;
    // Runs inside the error report, while the edit is still handling its loss of focus. A real
    // modal dialog with a field of its own recreates the nested focus change that a plain recorder
    // would not cause.
    boxes.whileShown = [&](const QString &) {
        QDialog box(&window);
        auto *field = new QLineEdit(&box);
        new QVBoxLayout(&box);
        box.layout()->addWidget(field);
        // Fires from the loop of box.exec() below, once the dialog has had time to take the focus.
        // Accepting the dialog there is what lets exec() return; without it the test would hang.
        QTimer::singleShot(50, &box, [&] {
            focusWhileShown = QApplication::focusWidget();
            box.accept();
        });
        box.exec();
    };
    // Month and day are both required, so a lone 12 is refused as a whole date rather than as a
    // day.
    typeInto(date, QStringLiteral("12"));
    QTest::keyClick(date, Qt::Key_Tab);
    // Leaves time for focus events still queued after the dialog closed; a further box caused by
    // them would show up in the list.
    QTest::qWait(100);
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Invalid Date \"12\"")});
    EXPECT_NE(focusWhileShown, date);
    // Asks the window for its own focus child, which holds whether or not the window is active
    // again at this moment.
    EXPECT_EQ(window.focusWidget(), date);
}

TEST_F(DateEditWindow, AnotherWindowComingForwardDoesNotValidate)
{
    // The text is faulty on purpose: if the change of window counted as leaving the edit, a box
    // would be recorded.
    typeInto(date, QStringLiteral("xyz"));
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(focused(), date);
}

TEST_F(DateEditWindow, TextWrittenDirectlyIsValidatedOnLeavingEvenUnchangedOrReadOnly)
{
    // setText() changes the text alone. The date value stays null until the edit is validated,
    // here by Tab, although the user typed nothing and the edit is read-only.
    date->setText(QStringLiteral("25/12/04"));
    EXPECT_TRUE(date->date().isNull());
    date->setReadOnly(true);
    date->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(date->text(), QStringLiteral("25/12/2004"));
    EXPECT_EQ(date->date(), QDate(2004, 12, 25));

    date->setText(QStringLiteral("nonsense"));
    date->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Invalid Day \"NONSENSE\"")});
    EXPECT_EQ(focused(), date);
}

TEST_F(DateEditWindow, BlankText)
{
    date->setDate(QDate(2004, 12, 25));
    // With an empty text this clears the edit after it has taken the focus. Leaving it then turns
    // the date value from 25 December 2004 to null, since blanks are allowed by default.
    typeInto(date, QString());
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(date->date().isNull());
    EXPECT_TRUE(boxes.shown.isEmpty());

    // The edit is still empty from the first half, so it is enough to enter and leave it again
    // under the new setting.
    date->setAllowBlank(false);
    date->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(date, Qt::Key_Tab);
    // The box adds its full stop after the last letter.
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Blank Date not Allowed.")});
    EXPECT_EQ(focused(), date);
}

TEST_F(DateEditWindow, TheTextHandlerMayReplaceTheText)
{
    QString seen;
    // The handler receives the text by reference before it is parsed, so what it writes is what
    // gets validated: 1/2/2003, read day first, is rewritten as 01/02/2003.
    date->setTextHandler([&](QuickDateEdit &sender, QString &text) {
        EXPECT_EQ(&sender, date);
        seen = text;
        text = QStringLiteral("1/2/2003");
    });
    typeInto(date, QStringLiteral("anything"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(seen, QStringLiteral("anything"));
    EXPECT_EQ(date->text(), QStringLiteral("01/02/2003"));
}

// Two signals with different rules: dateSet is raised by each setDate() here, textChanged only
// when the text really differs. The edit is marked as modified in both cases.
TEST(QuickDateEdit, SetDateRaisesTheChangeSignalOnlyForADifferentText)
{
    QuickDateEdit edit;
    wireForTests(edit);
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    QSignalSpy setDate(&edit, &QuickDateEdit::dateSet);
    edit.setDate(QDate(2004, 12, 25));
    EXPECT_EQ(edit.text(), QStringLiteral("25/12/2004"));
    EXPECT_TRUE(edit.isModified());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(setDate.count(), 1);

    // Cleared so that the second call, which writes the same date, can be seen to set the flag
    // again.
    edit.setModified(false);
    edit.setDate(QDate(2004, 12, 25));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(setDate.count(), 2);
    EXPECT_TRUE(edit.isModified());

    edit.setDate(QDate());
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(changed.count(), 2);
}

// Calls parseDateText() directly, without any focus change. Faulty text then comes back as an
// Error exception instead of a box, and the date value from the last good text survives.
TEST(QuickDateEdit, ValidationKeepsTheTextWhenItIsAlreadyCanonical)
{
    QuickDateEdit edit;
    wireForTests(edit);
    edit.setText(QStringLiteral("25/12/2004"));
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    edit.parseDateText(edit.text());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(edit.date(), QDate(2004, 12, 25));
    // Day first, 12/13/2004 asks for month 13, so it is refused rather than read as 13 December.
    EXPECT_THROW(edit.parseDateText(QStringLiteral("12/13/2004")), Error);
    EXPECT_EQ(edit.date(), QDate(2004, 12, 25));
}

TEST(QuickDateEdit, WritingTheFormatOrOrderRewritesTheText)
{
    QuickDateEdit edit;
    wireForTests(edit);
    edit.setText(QStringLiteral("typed but not validated"));
    // The text is rewritten from the date value, not reparsed. With no date value yet, text that
    // was typed but not validated is lost.
    edit.setDateOrder(QuickDateOrder::MonthDayYear);
    EXPECT_TRUE(edit.text().isEmpty()); // no date yet

    edit.setDate(QDate(2004, 12, 25));
    edit.setDateFormat(QStringLiteral("d MMMM yyyy"));
    EXPECT_EQ(edit.text(), QStringLiteral("25 décembre 2004"));
    // An empty format goes back to the default form. The order is still MonthDayYear here, yet the
    // day comes first, so the order does not decide how a date is written.
    edit.setDateFormat(QString());
    EXPECT_EQ(edit.text(), QStringLiteral("25/12/2004"));
}

// The button sits inside the edit's right end, 3 pixels in, as high as the edit less 3
// and no wider than high.
TEST(DateButton, GeometryFollowsTheEditsSize)
{
    struct Case
    {
        QSize edit;
        QRect button;
    };
    // The right end of the button is 3 pixels short of the edit in each case: 79 + 15 = 94 for a
    // width of 97. At a width of 200 the button's width is held at its height, 18; at 40 it
    // shrinks to 6.
    const Case cases[] = {
        {QSize(97, 21), QRect(79, 0, 15, 18)},
        {QSize(200, 21), QRect(179, 0, 18, 18)},
        {QSize(40, 30), QRect(31, 0, 6, 27)},
    };
    QWidget window;
    auto *edit = new QuickDateEdit(&window);
    // Shown before the loop, because Qt delays the resize event of a hidden widget until it is
    // shown, and the button's visibility could not be checked either.
    window.show();
    for (const Case &c : cases) {
        edit->resize(c.edit);
        EXPECT_EQ(edit->dateButton()->geometry(), c.button)
            << c.edit.width() << "x" << c.edit.height();
        EXPECT_TRUE(edit->dateButton()->isVisible());
    }
}

TEST_F(DateEditWindow, TabNeverStopsOnTheButton)
{
    // Each Tab also validates the empty date edit it leaves, which passes because blanks are
    // allowed.
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(focused(), date);
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(focused(), other);
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_EQ(focused(), after);
}

TEST_F(DateEditWindow, CalendarOpensAtTodayWithoutADateAndItsPickIsWritten)
{
    QSignalSpy changed(date, &QLineEdit::textChanged);
    QSignalSpy setDate(date, &QuickDateEdit::dateSet);
    date->setText(QStringLiteral("01/01/2001")); // written directly: no date value yet
    // The focus is put elsewhere so that pressing the button does not validate the text first.
    // That would give the edit a date value of 1 January 2001 and the calendar would open there
    // instead of at today.
    before->setFocus(Qt::OtherFocusReason);
    QDate shown;
    test::whenPopupOpens(date, [&](QuickDatePopup &popup) {
        shown = popup.currentDate();
        QTest::keyClick(&popup, Qt::Key_Right);
        QTest::keyClick(&popup, Qt::Key_Enter);
    });
    // Returns only after the popup has closed, so shown and the edit's new date are already set on
    // the next line. The actions must have been scheduled before this call.
    QTest::mouseClick(date->dateButton(), Qt::LeftButton);
    EXPECT_EQ(shown, kToday);
    EXPECT_EQ(date->text(), QStringLiteral("16/06/2004"));
    EXPECT_EQ(date->date(), QDate(2004, 6, 16));
    EXPECT_EQ(setDate.count(), 1);
    // Waits instead of checking at once, because the focus may come back only when further events
    // are processed after the popup closes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == date; }));
    EXPECT_TRUE(date->isModified());

    // The next drop-down starts at the edit's date.
    test::whenPopupOpens(date, [&](QuickDatePopup &popup) {
        shown = popup.currentDate();
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    QTest::mouseClick(date->dateButton(), Qt::LeftButton);
    EXPECT_EQ(shown, QDate(2004, 6, 16));
}

TEST_F(DateEditWindow, CancellingChangesNothingAndLeavesTheFocusInTheEdit)
{
    date->setDate(QDate(2004, 3, 1));
    QSignalSpy setDate(date, &QuickDateEdit::dateSet);
    // The focus starts outside the edit, so finding it in the edit afterwards shows that the
    // calendar put it there even when cancelled.
    after->setFocus(Qt::OtherFocusReason);
    test::whenPopupOpens(date, [](QuickDatePopup &popup) {
        QTest::keyClick(&popup, Qt::Key_Down);
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    QTest::mouseClick(date->dateButton(), Qt::LeftButton);
    EXPECT_EQ(date->text(), QStringLiteral("01/03/2004"));
    EXPECT_EQ(date->date(), QDate(2004, 3, 1));
    EXPECT_EQ(setDate.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == date; }));

    // A click on the header text cancels too.
    test::whenPopupOpens(date, [](QuickDatePopup &popup) {
        QTest::mouseClick(&popup, Qt::LeftButton, {},
                          popup.layout().header(popup.width()).center());
    });
    // Opens the calendar without the button, and like the click it blocks until the popup is
    // closed.
    date->dropDown();
    EXPECT_EQ(date->date(), QDate(2004, 3, 1));
    EXPECT_EQ(setDate.count(), 0);
}

TEST_F(DateEditWindow, ConfirmingTheShownDateRaisesNoChange)
{
    date->setDate(QDate(2004, 3, 1));
    date->setModified(false);
    QSignalSpy changed(date, &QLineEdit::textChanged);
    QSignalSpy setDate(date, &QuickDateEdit::dateSet);
    test::whenPopupOpens(date,
                         [](QuickDatePopup &popup) { QTest::keyClick(&popup, Qt::Key_Return); });
    date->dropDown();
    // The text stays 01/03/2004, so no change signal comes, but confirming still counts as setting
    // the date: dateSet is raised and the edit is marked as modified.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(setDate.count(), 1);
    EXPECT_TRUE(date->isModified());
}

TEST_F(DateEditWindow, ClickingADayPicksIt)
{
    date->setDate(QDate(2004, 6, 15));
    test::whenPopupOpens(date, [](QuickDatePopup &popup) {
        // June 2004 starts on a Tuesday (cell 3): the 24th is in cell 26.
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.cellRect(26).center());
    });
    QTest::mouseClick(date->dateButton(), Qt::LeftButton);
    EXPECT_EQ(date->text(), QStringLiteral("24/06/2004"));
}

TEST_F(DateEditWindow, TheCalendarWritesIntoAReadOnlyEdit)
{
    date->setReadOnly(true);
    date->setText(QStringLiteral("15/06/2004"));
    // The calendar opens at 15 June 2004 and Page Down adds the 30 days of June, which gives 15
    // July.
    test::whenPopupOpens(date, [](QuickDatePopup &popup) {
        QTest::keyClick(&popup, Qt::Key_PageDown);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    QTest::mouseClick(date->dateButton(), Qt::LeftButton);
    EXPECT_EQ(date->text(), QStringLiteral("15/07/2004"));
}

// Pressing the button is where the focus would leave the edit: its text is validated
// first, and faulty text keeps the calendar closed.
TEST_F(DateEditWindow, PressingTheButtonValidatesTheFocusedEditFirst)
{
    // February has no 31st. The day and the month are each possible, so the message is about the
    // whole date.
    typeInto(date, QStringLiteral("31/02"));
    bool opened = false;
    // The polling helper would fail the test when no calendar appears, which is the expected
    // result here. This timer does the opposite: if a calendar does open, it notes that and
    // cancels it after half a second, so that the click below can return.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, &safety, [&] {
        if (auto *popup = date->findChild<QuickDatePopup *>()) {
            opened = true;
            popup->done(QuickDatePopup::Cancelled);
        }
    });
    safety.start(500);
    QTest::mouseClick(date->dateButton(), Qt::LeftButton);
    safety.stop();
    EXPECT_FALSE(opened);
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Invalid Date \"31/02\"")});
    EXPECT_EQ(focused(), date);

    // Valid text is taken first, and the calendar opens at it.
    typeInto(date, QStringLiteral("3/3"));
    QDate shown;
    test::whenPopupOpens(date, [&](QuickDatePopup &popup) {
        shown = popup.currentDate();
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    QTest::mouseClick(date->dateButton(), Qt::LeftButton);
    EXPECT_EQ(shown, QDate(2004, 3, 3));
    EXPECT_EQ(date->text(), QStringLiteral("03/03/2004"));
}

// A click on the button of a window that is not the active one opens the calendar at once.
TEST_F(DateEditWindow, OneClickOpensTheCalendarFromAnotherWindow)
{
    typeInto(date, QStringLiteral("xyz")); // faulty, but the focus does not leave it
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    bool opened = false;
    // The popup is looked for under the second edit, while the faulty text sits in the first one,
    // which keeps its window's focus until the click.
    test::whenPopupOpens(other, [&](QuickDatePopup &popup) {
        opened = true;
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    QTest::mouseClick(other->dateButton(), Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace
} // namespace tavirel
