/*
 * Shows a list of titles in a real window, grabs it as an image and checks by its pixels what
 * DueListDelegate draws. The fixture gives the list its own palette and font; a test then renders
 * it, asks rowRect where a row lies in the picture and lets inkIn gather the pixels that differ
 * from the row's colour. Tests about selection and focus call focusList and set the current row
 * before they render. The last test calls paintDueListRow on a bare image, without a list.
 */
#include "gui/reminders/due_list_delegate.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// Colours the list must never show, and the one it must use for titles: a palette whose
// roles all differ tells which one the drawing took.
const QColor kWindowText(0, 0, 128);
const QColor kText(128, 0, 128);
const QColor kHighlight(0, 0, 255);
const QColor kHighlightedText(255, 255, 255);

// Blank and titled rows both occur at odd and even positions, so each is seen on both row colours.
// No title has a letter that goes below the baseline, which the check of the title's height relies
// on.
const QStringList kTitles = {QStringLiteral("Courses"),
                             QString(),
                             QStringLiteral("Dentiste"),
                             QStringLiteral("Notaire"),
                             QString(),
                             QStringLiteral("Médecin"),
                             QString()};
// Has to be a row with a title, since a blank one would show no red.
constexpr int kSelectedRow = 3;

// A size in pixels, not points, keeps the text height independent of the screen's resolution.
QFont listFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

// Rows count from 0: row 0 is green, row 1 pale yellow.
QColor rowColour(int row)
{
    return row % 2 != 0 ? QColor(0xFF, 0xFF, 0xE1) : QColor(0x00, 0xFF, 0x00);
}

// The limits let in shades close to pure red, yet neither row colour passes: the green has no red
// in it, and the pale yellow has too much green.
bool isReddish(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// Where the title is drawn: the box around every pixel that is not the row's colour.
struct Ink
{
    // Stays a null rectangle as long as no pixel is found.
    QRect box;
    int pixels = 0;
    // Each colour once, in the order first met.
    QList<QRgb> colours;
};

// The area must lie inside the image. Pixels are compared exactly, alpha included, which works
// because the images are RGB32 and the background colours are opaque.
Ink inkIn(const QImage &image, const QRect &area, const QColor &background)
{
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == background.rgb())
                continue;
            // Uniting with a null rectangle gives the other one, so the box starts as the first
            // pixel found and grows from there.
            ink.box = ink.box.united(QRect(x, y, 1, 1));
            ++ink.pixels;
            if (!ink.colours.contains(pixel))
                ink.colours << pixel;
        }
    return ink;
}

class DueListDrawingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QPalette palette = m_list.palette();
        // Both groups are set because the window may be active or not when the list is drawn.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, kWindowText);
            palette.setColor(group, QPalette::Text, kText);
            palette.setColor(group, QPalette::Highlight, kHighlight);
            palette.setColor(group, QPalette::HighlightedText, kHighlightedText);
        }
        m_list.setPalette(palette);
        m_list.setFont(listFont());
        // The view does not take ownership of its delegate; the list deletes it as its parent.
        m_list.setItemDelegate(new DueListDelegate(&m_list));
        m_list.setGeometry(100, 100, 257, 185);
        m_list.addItems(kTitles);
        m_list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
    }

    void focusList()
    {
        // The order matters: hasFocus is false for a widget whose window is not active.
        m_list.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_list));
        m_list.setFocus();
        ASSERT_TRUE(m_list.hasFocus());
    }

    QImage render(const char *name)
    {
        // The grab covers the whole list with its frame, not just the viewport, hence the shift in
        // rowRect.
        QImage image = m_list.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // To look at the rows: TAVIREL_TEST_IMAGES=<folder>.
        const QString folder = qEnvironmentVariable("TAVIREL_TEST_IMAGES");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        return image;
    }

    // Row `row` in the rendered list's coordinates.
    QRect rowRect(int row) const
    {
        // With a frame one pixel wide, a row at y 46 in the viewport is at y 47 in the picture.
        return m_list.visualItemRect(m_list.item(row)).translated(m_list.viewport()->pos());
    }

    QListWidget m_list;
};

TEST_F(DueListDrawingTest, RowsAlternateTheirColoursAcrossTheListWidth)
{
    const QImage image = render("due_list_rows");
    for (int row = 0; row < kTitles.size(); ++row) {
        const QRect rect = rowRect(row);
        SCOPED_TRACE(row);
        EXPECT_EQ(rect.height(), 23);
        // Rows follow each other without a gap: row 3 starts 69 pixels below row 0.
        EXPECT_EQ(rect.top(), rowRect(0).top() + 23 * row);
        EXPECT_GE(rect.width(), m_list.viewport()->width());
        // Both ends of the row, clear of the title and the focus rectangle.
        const int middle = rect.top() + rect.height() / 2;
        EXPECT_EQ(QColor(image.pixel(rect.left() + 2, middle)), rowColour(row));
        // Measured from the viewport's edge because the row may be wider than the viewport.
        EXPECT_EQ(QColor(image.pixel(m_list.viewport()->geometry().right() - 2, middle)),
                  rowColour(row));
        // A blank row shows its colour and nothing else.
        if (kTitles[row].isEmpty()) {
            EXPECT_EQ(inkIn(image, rect, rowColour(row)).pixels, 0);
        }
    }
}

TEST_F(DueListDrawingTest, TitlesStartThirtyPixelsInAndTwoDownInTheWindowTextColour)
{
    const QImage image = render("due_list_titles");
    const int ascent = QFontMetrics(m_list.font()).ascent();
    for (int row : {0, 2, 3, 5}) {
        SCOPED_TRACE(row);
        const QRect rect = rowRect(row);
        // One pixel comes off each side to leave out a focus rectangle, whose dots would stretch
        // the box to the row's edges.
        const Ink ink = inkIn(image, rect.adjusted(1, 1, -1, -1), rowColour(row));
        // Makes sure there is a title before its box is measured.
        ASSERT_GT(ink.pixels, 50);
        // The first letter's side bearing is a pixel or two.
        EXPECT_GE(ink.box.left() - rect.left(), 30);
        EXPECT_LE(ink.box.left() - rect.left(), 32);
        // None of these titles goes below the baseline, whose place follows from the text
        // cell's top at +2.
        EXPECT_NEAR(ink.box.bottom() + 1, rect.top() + 2 + ascent, 1);
        // Smoothed letter edges may add blended colours, so the text colour has to be among those
        // found, not the only one.
        EXPECT_TRUE(ink.colours.contains(kWindowText.rgb()));
        for (QRgb pixel : ink.colours)
            EXPECT_FALSE(isReddish(pixel)) << QColor(pixel).name().toStdString();
    }
}

TEST_F(DueListDrawingTest, SelectedRowKeepsItsColourAndShowsItsTitleInRed)
{
    focusList();
    m_list.setCurrentRow(kSelectedRow);
    const QImage image = render("due_list_selected");

    for (int row = 0; row < kTitles.size(); ++row) {
        SCOPED_TRACE(row);
        const QRect rect = rowRect(row);
        const Ink ink = inkIn(image, rect.adjusted(1, 1, -1, -1), rowColour(row));
        // Five pixels in is left of the title, so this is the bare background, which a normal
        // selection would have filled with the highlight colour.
        EXPECT_EQ(QColor(image.pixel(rect.left() + 5, rect.center().y())), rowColour(row));
        EXPECT_FALSE(ink.colours.contains(kHighlight.rgb()));
        EXPECT_FALSE(ink.colours.contains(kHighlightedText.rgb()));
        EXPECT_FALSE(ink.colours.contains(kText.rgb()));
        if (row == kSelectedRow) {
            EXPECT_TRUE(ink.colours.contains(qRgb(255, 0, 0)));
            // Red replaces the window text colour: no trace of a first, dark drawing.
            EXPECT_FALSE(ink.colours.contains(kWindowText.rgb()));
            EXPECT_GE(ink.box.left() - rect.left(), 30);
        } else {
            for (QRgb pixel : ink.colours)
                EXPECT_FALSE(isReddish(pixel)) << QColor(pixel).name().toStdString();
        }
    }
}

TEST_F(DueListDrawingTest, FocusRectangleSurroundsTheCurrentRowOnlyWhileTheListHasFocus)
{
    focusList();
    m_list.setCurrentRow(kSelectedRow);
    // Gives the ink of the row's top and left edges, each a strip one pixel thick. The top strip
    // stops at the viewport's right side, so that the list's frame is not counted when the row is
    // wider.
    const auto edgeInk = [this](const QImage &image, int row) {
        const QRect rect = rowRect(row);
        const int viewportRight = m_list.viewport()->geometry().right();
        const QRect top(rect.left(), rect.top(), viewportRight - rect.left() + 1, 1);
        const QRect left(rect.left(), rect.top(), 1, rect.height());
        return std::pair{inkIn(image, top, rowColour(row)), inkIn(image, left, rowColour(row))};
    };

    const QImage focused = render("due_list_focus");
    for (int row = 0; row < kTitles.size(); ++row) {
        SCOPED_TRACE(row);
        const auto [top, left] = edgeInk(focused, row);
        if (row == kSelectedRow) {
            // Dotted: every other pixel of the edge, in the text colour.
            EXPECT_NEAR(top.pixels, rowRect(row).width() / 2, 2);
            // Integer division makes this 11, so 10 to 12 dots pass.
            EXPECT_NEAR(left.pixels, 23 / 2, 1);
            EXPECT_EQ(top.colours, QList<QRgb>{kWindowText.rgb()});
        } else {
            EXPECT_EQ(top.pixels, 0);
            EXPECT_EQ(left.pixels, 0);
        }
    }

    // Losing the focus leaves the selection in place: the rectangle must go while the title stays
    // red, which the last check confirms.
    m_list.clearFocus();
    ASSERT_FALSE(m_list.hasFocus());
    const QImage unfocused = render("due_list_unfocused");
    const auto [top, left] = edgeInk(unfocused, kSelectedRow);
    EXPECT_EQ(top.pixels, 0);
    EXPECT_EQ(left.pixels, 0);
    EXPECT_TRUE(inkIn(unfocused, rowRect(kSelectedRow), rowColour(kSelectedRow))
                    .colours.contains(qRgb(255, 0, 0)));
}

TEST(DueListRowTest, DrawsNothingOutsideItsRow)
{
    // Descenders and the text cell reach below a 23-pixel row; the next row must not be
    // touched, since it is not always redrawn after this one.
    QImage image(257, 3 * 23, QImage::Format_RGB32);
    // White differs from both row colours, so even a stray bit of background outside the row is
    // counted.
    image.fill(Qt::white);
    const QRect rect(0, 23, 257, 23);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        paintDueListRow(painter, rect, DueListRow{1, QStringLiteral("Jypqg"), true, true},
                        listFont(), kWindowText);
    }
    EXPECT_EQ(inkIn(image, QRect(0, 0, 257, 23), Qt::white).pixels, 0);
    EXPECT_EQ(inkIn(image, QRect(0, 46, 257, 23), Qt::white).pixels, 0);
    // Without this, the two checks above would also pass if nothing at all were drawn.
    EXPECT_GT(inkIn(image, rect, rowColour(1)).pixels, 50);
}

} // namespace
} // namespace tavirel
