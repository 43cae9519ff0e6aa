// The window's texts stay readable whatever the palette: where the layout fixes a colour, the
// text on it must not follow a palette that makes it vanish (white on light grey).
#include "main_window_fixture.h"

#include "app/splash.h"
#include "gui/appearance/contrast.h"
#include "gui/controls/page_control.h"
#include "gui/controls/panel.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace tavirel::test {
namespace {

// A typical dark desktop palette.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// How well the text in `area` of `image` reads: the pixels that stand out from their line's
// background (its most frequent colour, so a face drawn as a vertical gradient is fine) by
// at least the readable ratio, and the best ratio any pixel reaches.
struct Legibility
{
    int readablePixels = 0;
    double bestRatio = 1.0;
};

Legibility legibility(const QImage &image, const QRect &area)
{
    Legibility result;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QHash<QRgb, int> counts;
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
        QRgb background = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        }
        for (int x = area.left(); x <= area.right(); ++x) {
            const double ratio = contrastRatio(QColor(image.pixel(x, y)), QColor(background));
            result.bestRatio = std::max(result.bestRatio, ratio);
            if (ratio >= kReadableContrast)
                ++result.readablePixels;
        }
    }
    return result;
}

// Enough ink in the readable colour to make out a word, not a stray edge pixel.
constexpr int kWordPixels = 20;

void expectReadable(const QImage &image, const QRect &area)
{
    const Legibility found = legibility(image, area);
    EXPECT_GE(found.readablePixels, kWordPixels) << "best contrast ratio " << found.bestRatio;
}

QImage shot(QWidget &widget, const QString &name)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // To look at the pictures: TAVIREL_TEST_IMAGES=<folder>.
    const QString folder = qEnvironmentVariable("TAVIREL_TEST_IMAGES");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    return image;
}

struct Theme
{
    const char *name;
    bool dark;
};

class ThemeTest : public testing::TestWithParam<Theme>
{
protected:
    void SetUp() override
    {
        if (GetParam().dark)
            QApplication::setPalette(darkPalette());
    }
    void TearDown() override
    {
        m_window.stop();
        QApplication::setPalette(m_saved);
    }

    Ui::MainWindow &shownWindow()
    {
        MainWindow &mainWindow = m_window.start();
        mainWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
        return mainWindow.ui();
    }

    QString name(const char *what) const
    {
        return QString::fromLatin1(GetParam().name) + QLatin1Char('_') + QLatin1String(what);
    }

    const QPalette m_saved = QApplication::palette();
    MainWindowFixture m_window;
};

INSTANTIATE_TEST_SUITE_P(Palettes, ThemeTest,
                         testing::Values(Theme{"default", false}, Theme{"dark", true}),
                         [](const testing::TestParamInfo<Theme> &info) {
                             return std::string(info.param.name);
                         });

TEST_P(ThemeTest, TabCaptionsReadWhetherPlainCurrentOrHighlighted)
{
    Ui::MainWindow &ui = shownWindow();
    PageControl *pages = ui.pages;
    QTabBar *tabs = pages->tabBar();
    struct Case
    {
        const char *what;
        QWidget *active;
        int tab;
        bool highlighted;
    };
    const Case cases[] = {
        {"plain", ui.aboutPage, 0, false},
        {"current", ui.notePage2, 1, false},
        {"highlighted", ui.notePage2, 3, true},
        {"highlighted_current", ui.notePage4, 3, true},
        {"plain_beside_current", ui.notePage4, 4, false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(pages->setActivePage(row.active));
        pages->setHighlighted(pages->page(row.tab), row.highlighted);
        const QImage image = shot(*tabs, name(row.what));
        // Inside the tab's edges, and inside the highlight's fill.
        expectReadable(image, tabs->tabRect(row.tab).adjusted(4, 6, -4, -3));
        pages->setHighlighted(pages->page(row.tab), false);
    }
}

TEST_P(ThemeTest, DueListTitlesReadOnBothRowColours)
{
    Ui::MainWindow &ui = shownWindow();
    QListWidget *list = ui.dueList;
    ui.dueListPanel->raise();
    ui.dueListPanel->show();
    list->clear();
    for (int row = 0; row < 7; ++row)
        list->addItem(QStringLiteral("Note%1").arg(row + 1));
    list->setFocus();
    // The current row carries the focus rectangle, not the selection's red title.
    list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    list->clearSelection();
    const QImage image = shot(*list, name("due_list"));
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        const QRect rect =
            list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
        // Inside the focus rectangle's dotted edges.
        expectReadable(image, rect.adjusted(1, 1, -1, -1));
    }
}

TEST_P(ThemeTest, SwatchCaptionsReadOnTheirColours)
{
    Ui::MainWindow &ui = shownWindow();
    ASSERT_TRUE(ui.pages->setActivePage(ui.leadPage));
    // The font swatch's caption shows the notes' font colour on the swatch.
    expectReadable(shot(*ui.fontSwatch, name("font_swatch")), ui.fontSwatch->rect());
    // The labels beside both swatches.
    const QImage panel = shot(*ui.appearancePanel, name("swatches"));
    for (QLabel *label : {ui.colourLabel, ui.fontLabel}) {
        SCOPED_TRACE(label->objectName().toStdString());
        expectReadable(panel, label->geometry());
    }
}

TEST_P(ThemeTest, SplashMessageReads)
{
    Splash splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    auto *message = splash.findChild<QLabel *>(QStringLiteral("messageLabel"));
    ASSERT_NE(message, nullptr);
    const QImage image = shot(splash, name("splash"));
    expectReadable(image, QRect(message->mapTo(&splash, QPoint(0, 0)), message->size()));
}

} // namespace
} // namespace tavirel::test
