/*
 * Drives the calendar popup with a date edit as its owner and checks its size, place, keys, mouse
 * handling, repainting and look. Interactive tests go through run(), which schedules the actions,
 * blocks in pick() while the popup's modal loop plays them, and returns the result code with the
 * resulting date. Tests of size, place and look read a popup that is not shown. Cells count from 1
 * in weeks starting on Sunday, so June 2004, which starts on a Tuesday, has its 1st in cell 3 and
 * its 15th in cell 17.
 */
#include "gui/dateedit/quick_date_popup.h"

#include "core/dates/test_locales.h"
#include "gui/dateedit/gui_helpers.h"
#include "gui/dateedit/quick_date_edit.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// Used as the start when the popup is given no date; fixed so that the expected dates do not
// depend on the day of the run.
const QDate kToday(2004, 6, 15);

// An edit in a window, as the calendar's owner.
class Popup : public ::testing::Test
{
protected:
    // Being exposed is enough here, unlike in tests that follow the focus: the keys and clicks are
    // sent straight to the popup.
    void SetUp() override
    {
        edit = new QuickDateEdit(&window);
        edit->setGeometry(10, 10, 97, 21);
        edit->setDateLocale(test::frenchTestLocale());
        edit->setTodayProvider([] { return kToday; });
        window.setGeometry(100, 100, 200, 60);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Runs the popup from start with the actions; returns the result and the date after.
    std::pair<int, QDate> run(const QDate &start, std::function<void(QuickDatePopup &)> actions)
    {
        // Built as a child of the edit, since the helper searches the edit's children for it, and
        // destroyed when this function returns, so each run starts with a new popup.
        QuickDatePopup popup(edit);
        // Has to come before pick(), which does not return until the popup closes. The helper
        // waits for a visible popup, so the actions cannot start on one that is merely
        // constructed.
        test::whenPopupOpens(edit, std::move(actions));
        // A copy that pick() can change: it holds the chosen date after a confirmation and still
        // the start date after a cancel.
        QDate date = start;
        const int result = popup.pick(date);
        return {result, date};
    }

    test::ErrorBoxes boxes;
    QWidget window;
    QuickDateEdit *edit = nullptr;
};

// Collects the areas each paint of a widget covers.
class PaintRecorder final : public QObject
{
public:
    // Qt drops an event filter when the filter object is destroyed, so a recorder local to a
    // test's actions stops recording when they end.
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        // False passes the event on, so the widget still paints itself normally.
        return false;
    }
};

TEST_F(Popup, IsSizedFromTheFontsMetrics)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Set in pixels, not points, so the size does not depend on the screen's resolution.
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    QuickDatePopup popup(edit, font);
    // The unit comes from the average character width and the row from the line height, each
    // rounded before the size is summed. With a width of 7 and a height of 13, for example, the
    // unit is 11, the row 17 and the popup 239 by 138.
    const int unit = qRound(1.6 * metrics.averageCharWidth());
    const int row = qRound(4.0 * metrics.height() / 3.0);
    EXPECT_EQ(popup.layout().cellUnit(), unit);
    EXPECT_EQ(popup.layout().rowHeight(), row);
    EXPECT_EQ(popup.size(), QSize(21 * unit + 8, 8 * row + 2));
    EXPECT_EQ(popup.objectName(), QStringLiteral("quickDatePopup"));
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::FramelessWindowHint));

    // The program's own font leaves the day names clear of the 16-pixel month buttons.
    QuickDatePopup standard(edit);
    const CalendarLayout &layout = standard.layout();
    EXPECT_GT(layout.dayNameBox(1).top(), layout.previousButton().bottom());
    EXPECT_GT(layout.dayNameBox(7).top(), layout.nextButton().bottom());
}

TEST_F(Popup, PlacedUnderTheEditInsideTheScreen)
{
    const QRect screen = edit->screen()->geometry();
    // Names the screen edge a case is meant to run into, which selects the extra check at the end
    // of the loop.
    enum Edge
    {
        None,
        Right,
        Bottom
    };
    struct Case
    {
        const char *name;
        QPoint windowAt;
        Edge edge;
    };
    const Case cases[] = {
        {"middle", QPoint(100, 100), None},
        {"near the right edge", QPoint(screen.right() - 120, 100), Right},
        {"near the bottom", QPoint(100, screen.bottom() - 60), Bottom},
    };
    for (const Case &c : cases) {
        window.move(c.windowAt);
        // Lets the move take effect before the edit's global position is read and the popup is
        // placed from it.
        QCoreApplication::processEvents();
        const QPoint editAt = edit->mapToGlobal(QPoint(0, 0));
        QuickDatePopup popup(edit);
        const QSize size = popup.size();
        // The normal place is one pixel right of the edit's left side and one pixel below its
        // bottom.
        QPoint expected(editAt.x() + 1, editAt.y() + edit->height() + 1);
        // Uses left plus width because QRect::right() is one less than that. Too far right, the
        // popup is shifted to end one pixel before the screen's edge; too low, it goes above the
        // edit with its bottom touching the edit's top.
        if (expected.x() + size.width() > screen.left() + screen.width())
            expected.setX(screen.left() + screen.width() - size.width() - 1);
        if (expected.y() + size.height() > screen.top() + screen.height())
            expected.setY(editAt.y() - size.height());
        EXPECT_EQ(popup.pos(), expected) << c.name;
        // Repeats the result as a plain fact about the edge, so a case that no longer reaches its
        // edge fails instead of passing as an ordinary placement.
        if (c.edge == Right) {
            EXPECT_EQ(popup.pos().x() + size.width(), screen.left() + screen.width() - 1);
        } else if (c.edge == Bottom) {
            EXPECT_EQ(popup.pos().y() + size.height(), editAt.y());
        }
    }
}

TEST_F(Popup, EnterConfirmsEscapeCancels)
{
    // Left has already moved the popup to 8 March when Escape is pressed; the caller's date must
    // still be the 9th.
    auto [result, date] = run(QDate(2004, 3, 9), [](QuickDatePopup &popup) {
        QTest::keyClick(&popup, Qt::Key_Left);
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QuickDatePopup::Cancelled);
    EXPECT_EQ(date, QDate(2004, 3, 9));

    // Left goes back one day and Up one week: 9 March, then the 8th, then the 1st.
    std::tie(result, date) = run(QDate(2004, 3, 9), [](QuickDatePopup &popup) {
        QTest::keyClick(&popup, Qt::Key_Left);
        QTest::keyClick(&popup, Qt::Key_Up);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    EXPECT_EQ(result, QuickDatePopup::Confirmed);
    EXPECT_EQ(date, QDate(2004, 3, 1));

    // No start date: today.
    std::tie(result, date) = run(QDate(), [](QuickDatePopup &popup) {
        QTest::keyClick(&popup, Qt::Key_A); // other keys do nothing
        QTest::keyClick(&popup, Qt::Key_Enter);
    });
    EXPECT_EQ(result, QuickDatePopup::Confirmed);
    EXPECT_EQ(date, kToday);
}

TEST_F(Popup, KeysMoveTheDateAndRefillTheGrid)
{
    QStringList seen;
    auto [result, date] = run(QDate(2004, 12, 31), [&](QuickDatePopup &popup) {
        // December 2004 starts on a Wednesday, cell 4, so the 31st is in cell 31 + 3 = 34.
        EXPECT_EQ(popup.currentCell(), 34);
        // Crosses into a new month and year, so the whole grid has to be filled again and not just
        // the selection moved.
        QTest::keyClick(&popup, Qt::Key_Right);
        // January 2005 starts on a Saturday.
        seen << popup.currentDate().toString(Qt::ISODate) << QString::number(popup.currentCell())
             << popup.dayCells()[5] << popup.dayCells()[6] << popup.dayCells()[36];
        QTest::keyClick(&popup, Qt::Key_PageDown); // 31 January + 31 days
        seen << popup.currentDate().toString(Qt::ISODate);
        // Steps back by the 31 days of January, so from 1 February it lands on 1 January again.
        QTest::keyClick(&popup, Qt::Key_PageUp);
        seen << popup.currentDate().toString(Qt::ISODate);
        // End and Home move by a whole year, to 2006 and back, not to the ends of the month or
        // week.
        QTest::keyClick(&popup, Qt::Key_End);
        seen << popup.currentDate().toString(Qt::ISODate);
        QTest::keyClick(&popup, Qt::Key_Home, Qt::ShiftModifier); // modifiers are ignored
        seen << popup.currentDate().toString(Qt::ISODate);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    EXPECT_EQ(seen, (QStringList{QStringLiteral("2005-01-01"), QStringLiteral("7"),
                                 QStringLiteral("  "), QStringLiteral("1"), QStringLiteral("31"),
                                 QStringLiteral("2005-02-01"), QStringLiteral("2005-01-01"),
                                 QStringLiteral("2006-01-01"), QStringLiteral("2005-01-01")}));
    EXPECT_EQ(date, QDate(2005, 1, 1));
}

// A step out of years 1 to 9999 keeps the date; the month and year steps also report the
// run time's date encoding error, once, and the popup stays open.
TEST_F(Popup, StepsStayWithinTheYearsOneTo9999)
{
    QStringList dates;
    auto [result, date] = run(QDate(1, 1, 1), [&](QuickDatePopup &popup) {
        // Home would lead to year 0. The date stays and one message is reported; Left, just below,
        // is refused without a message, so the list ends with a single entry.
        QTest::keyClick(&popup, Qt::Key_Home);
        dates << popup.currentDate().toString(Qt::ISODate);
        QTest::keyClick(&popup, Qt::Key_Left);
        dates << popup.currentDate().toString(Qt::ISODate);
        EXPECT_TRUE(popup.isVisible());
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    EXPECT_EQ(result, QuickDatePopup::Confirmed);
    EXPECT_EQ(date, QDate(1, 1, 1));
    EXPECT_EQ(dates, (QStringList{QStringLiteral("0001-01-01"), QStringLiteral("0001-01-01")}));
    EXPECT_EQ(boxes.shown,
              QStringList{QStringLiteral("Argument incorrect pour l'encodage de date.")});

    boxes.shown.clear();
    std::tie(result, date) = run(QDate(9999, 12, 30), [&](QuickDatePopup &popup) {
        // Of these four steps three are out of range. End reports a message, Down would pass the
        // end of the year 9999 and is ignored, the first Right reaches 31 December and the second
        // is ignored, which leaves one message.
        QTest::keyClick(&popup, Qt::Key_End);
        QTest::keyClick(&popup, Qt::Key_Down);
        QTest::keyClick(&popup, Qt::Key_Right);
        QTest::keyClick(&popup, Qt::Key_Right);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    EXPECT_EQ(date, QDate(9999, 12, 31));
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(Popup, MouseOnTheCalendar)
{
    // June 2004: the 1st in cell 3, the 30th in cell 32.
    struct Case
    {
        const char *name;
        std::function<void(QuickDatePopup &)> actions;
        int result;
        QDate date;
    };
    // Aims at the middle of a cell, away from the borders it may share with its neighbours.
    const auto at = [](QuickDatePopup &popup, int cell) { return popup.cellRect(cell).center(); };
    const Case cases[] = {
        {"a day", [&](QuickDatePopup &p) { QTest::mouseClick(&p, Qt::LeftButton, {}, at(p, 10)); },
         QuickDatePopup::Confirmed, QDate(2004, 6, 8)},
        {"any button",
         [&](QuickDatePopup &p) { QTest::mouseClick(&p, Qt::RightButton, {}, at(p, 32)); },
         QuickDatePopup::Confirmed, QDate(2004, 6, 30)},
        {"the header text",
         [](QuickDatePopup &p) {
             QTest::mouseClick(&p, Qt::LeftButton, {}, p.layout().header(p.width()).center());
         },
         QuickDatePopup::Cancelled, QDate(2004, 6, 15)},
        {"a day name",
         [](QuickDatePopup &p) {
             QTest::mouseClick(&p, Qt::LeftButton, {}, p.layout().dayNameBox(3).center());
         },
         QuickDatePopup::Cancelled, QDate(2004, 6, 15)},
        {"the margin",
         [](QuickDatePopup &p) { QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(1, 60)); },
         QuickDatePopup::Cancelled, QDate(2004, 6, 15)},
        {"an empty cell, then Enter",
         [&](QuickDatePopup &p) {
             // Neither click may close the popup or start a drag: cell 1 is empty because June
             // starts in cell 3, and the other point is the very corner of the grid. The date is
             // still 15 June when Enter confirms it.
             QTest::mouseClick(&p, Qt::LeftButton, {}, at(p, 1));
             QTest::mouseClick(&p, Qt::LeftButton, {}, p.layout().dayGrid().topLeft());
             EXPECT_TRUE(p.isVisible());
             EXPECT_FALSE(p.isTracking());
             QTest::keyClick(&p, Qt::Key_Enter);
         },
         QuickDatePopup::Confirmed, QDate(2004, 6, 15)},
        {"the month buttons, then Enter",
         [](QuickDatePopup &p) {
             // Two steps forward and one back: 15 June plus 30 days is 15 July, plus 31 is 15
             // August, minus 31 is 15 July. The last click hits the button's corner pixel, which
             // has to count as part of the button.
             QTest::mouseClick(&p, Qt::LeftButton, {}, p.layout().nextButton().center());
             QTest::mouseClick(&p, Qt::LeftButton, {}, p.layout().nextButton().center());
             QTest::mouseClick(&p, Qt::LeftButton, {}, p.layout().previousButton().topLeft());
             EXPECT_TRUE(p.isVisible());
             QTest::keyClick(&p, Qt::Key_Enter);
         },
         QuickDatePopup::Confirmed, QDate(2004, 7, 15)},
        {"pressed on a day and dragged out of the grid",
         [&](QuickDatePopup &p) {
             // While the button is held the selection follows the mouse: the 8th in cell 10, the
             // 10th in cell 12, the 17th in cell 19. Cell 40 has no day, and the point outside the
             // grid does not change the selection either, so releasing there confirms the 17th.
             QTest::mousePress(&p, Qt::LeftButton, {}, at(p, 10));
             QTest::mouseMove(&p, at(p, 12));
             QTest::mouseMove(&p, at(p, 19));
             QTest::mouseMove(&p, at(p, 40)); // an empty cell: ignored
             QTest::mouseMove(&p, QPoint(5, 5));
             QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(5, 5));
         },
         QuickDatePopup::Confirmed, QDate(2004, 6, 17)},
    };
    // Each case opens its own popup at 15 June 2004, so no case depends on the one before it. The
    // name is printed on failure because all the cases share the same two checks.
    for (const Case &c : cases) {
        const auto [result, date] = run(QDate(2004, 6, 15), c.actions);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(date, c.date) << c.name;
    }
}

// Within the month only the old and the new selected cells are repainted; the header keeps
// the date of the last full painting.
TEST_F(Popup, MovingWithinTheMonthRepaintsTwoCells)
{
    QList<QRegion> withinMonth;
    QList<QRegion> nextMonth;
    QRect cell17;
    QRect cell18;
    run(QDate(2004, 6, 15), [&](QuickDatePopup &popup) {
        // Installed once the popup is on screen, and removed when these actions return, before the
        // popup itself is destroyed.
        PaintRecorder recorder(&popup);
        cell17 = popup.cellRect(17);
        cell18 = popup.cellRect(18);
        QTest::keyClick(&popup, Qt::Key_Right);
        // Repaints are queued, so the event loop has to run before the regions are read. Requests
        // made in the meantime are merged into one paint event, hence the single region expected
        // below.
        QTest::qWait(50);
        withinMonth = recorder.regions;
        recorder.regions.clear();
        QTest::keyClick(&popup, Qt::Key_PageDown);
        QTest::qWait(50);
        nextMonth = recorder.regions;
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    ASSERT_EQ(withinMonth.size(), 1);
    // The date goes from the 15th to the 16th, that is from cell 17 to cell 18. An exact match
    // fails if anything else, such as the header, is painted too.
    EXPECT_EQ(withinMonth.first(), QRegion(cell17).united(cell18));
    ASSERT_FALSE(nextMonth.isEmpty());
    // Changing the month must repaint at least this area from the top left corner, well beyond two
    // cells. The last region is taken because more than one paint may have come.
    EXPECT_TRUE(nextMonth.last().contains(QRect(QPoint(0, 0), QSize(170, 130))));
}

TEST_F(Popup, Painting)
{
    QuickDatePopup popup(edit);
    // Selects the date without pick(), so no modal loop runs and grab() can render the popup
    // without showing it.
    popup.goToDate(QDate(2004, 6, 15));
    EXPECT_EQ(popup.headerText(), QStringLiteral("juin 15, 2004"));
    const QImage image = popup.grab().toImage();
    const QColor silver(0xC0, 0xC0, 0xC0);
    const QColor gray(0x80, 0x80, 0x80);
    const QColor white(Qt::white);
    const int w = popup.width();
    const int h = popup.height();
    // Raised frame round a silver face.
    EXPECT_EQ(image.pixelColor(0, 0), white);
    EXPECT_EQ(image.pixelColor(0, h / 2), white);
    EXPECT_EQ(image.pixelColor(w - 1, h / 2), gray);
    EXPECT_EQ(image.pixelColor(w / 2, h - 1), gray);
    EXPECT_EQ(image.pixelColor(2, h / 2), silver);
    // The selected day (cell 17) sunken: gray left and top, white right and bottom.
    const QRect selected = popup.cellRect(17);
    // The sides are sampled at their middles, away from the corners where the gray and white lines
    // meet.
    EXPECT_EQ(image.pixelColor(selected.left(), selected.center().y()), gray);
    EXPECT_EQ(image.pixelColor(selected.center().x(), selected.top()), gray);
    EXPECT_EQ(image.pixelColor(selected.right(), selected.center().y()), white);
    EXPECT_EQ(image.pixelColor(selected.center().x(), selected.bottom()), white);
    // Another day is flat.
    const QRect plain = popup.cellRect(16);
    // Cell 16 holds the 14th, next to the selected day. Its left side shows the plain face colour,
    // so no frame is drawn there.
    EXPECT_EQ(image.pixelColor(plain.left(), plain.center().y()), silver);
    // Month buttons: black outline and a black arrow in the middle.
    const QRect previous = popup.layout().previousButton();
    EXPECT_EQ(image.pixelColor(previous.topLeft()), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(previous.left() + 1, previous.top() + 1), white);
    EXPECT_EQ(image.pixelColor(previous.left() + 9, previous.top() + 7), QColor(Qt::black));
}

} // namespace
} // namespace tavirel
