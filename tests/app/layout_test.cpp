// The main window's and the splash window's layouts, their controls, pictures and fonts.
#include "app/about_texts.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "gui/controls/click_label.h"
#include "gui/controls/fit_label.h"
#include "gui/controls/page_control.h"
#include "gui/controls/panel.h"
#include "gui/controls/radio_group.h"
#include "ui_main_window.h"
#include "ui_splash.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using tavirel::PageControl;
using tavirel::RadioGroup;

// Decodes the literal as UTF-8, so accented French text such as "échéance" compares correctly with
// what the widgets hold. The compiler passes the length in bytes without the closing zero, so no
// scan for the end is needed.
QString operator""_q(const char *text, std::size_t size)
{
    return QString::fromUtf8(text, qsizetype(size));
}

class LayoutEnvironment final : public testing::Environment
{
public:
    // GoogleTest calls this once inside RUN_ALL_TESTS, before the first test, so every layout is
    // built with the substitutions in place. The returned list of fonts is not needed here.
    void SetUp() override { tavirel::installFontSubstitutions(); }
};
// The variable exists only so that the registration runs during static initialisation, before the
// tests start. GoogleTest takes ownership of the environment, so nothing here may delete it.
const auto *const kEnvironment = testing::AddGlobalTestEnvironment(new LayoutEnvironment);

// The main window's layout set up on a plain widget with its pictures, as the main window class
// does.
struct MainForm
{
    // The order matters: setupUi creates the widgets and fills the pointers in ui, and the
    // pictures are then put on those widgets. Before setupUi those pointers have no valid value.
    MainForm()
    {
        ui.setupUi(&window);
        tavirel::showMainWindowPictures(ui, window);
    }
    // Looks a widget up by object name at any depth, so a control on a page or inside a panel is
    // found as easily as a direct child. Returns null for an unknown name, which the callers that
    // assert on it report as a failure.
    QWidget *find(const QString &name) const
    {
        // findChild searches descendants only, so the window itself has to be answered separately.
        // The cast is needed because this const method sees its own member as const.
        if (name == "MainWindow"_q)
            return const_cast<QWidget *>(&window);
        return window.findChild<QWidget *>(name);
    }
    // The window owns every widget that setupUi creates, while ui only holds plain pointers to
    // them. Those pointers are good for as long as this window lives, unless a test deletes a
    // widget itself.
    QWidget window;
    Ui::MainWindow ui;
};

struct SplashForm
{
    // The splash layout is tested exactly as setupUi leaves it, with no separate step for
    // pictures.
    SplashForm() { ui.setupUi(&window); }
    QWidget window;
    Ui::Splash ui;
};

// Turns a rectangle into text so that a failed comparison prints readable numbers. QRect(4, 24,
// 337, 197) becomes "4,24 337x197".
QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Gives the colour as upper-case #RRGGBB, the form the expected values are written in.
// QColor::name returns lower-case digits, so without toUpper "#ff0000" would not equal "#FF0000".
// Alpha is dropped and so never compared.
QString hex(const QColor &colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}

// Saves a picture of the widget when TAVIREL_LAYOUT_SHOTS names a folder, to look at.
void keepShot(QWidget &widget, const QString &name)
{
    // An unset variable and an empty one both read as an empty string, and then nothing is saved.
    // The result of save is ignored, so a folder that cannot be written to does not fail a test.
    const QString folder = qEnvironmentVariable("TAVIREL_LAYOUT_SHOTS");
    if (!folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(name + ".png"_q));
}

// One expected control: its object name, the object name of its direct parent, and its position
// inside that parent. The two names are borrowed pointers, so the characters must live as long as
// the table.
struct Place
{
    const char *name;
    const char *parent; // nullptr: a page of the page control
    QRect geometry;     // a width of -1: the width follows the text
};

// Gives the table of expected positions. It is built on the first call and shared by later ones,
// with the fixed rows written out and the rows for the seven note pages generated.
const QList<Place> &places()
{
    static const QList<Place> table = [] {
        QList<Place> rows = {
            {"toolBar", "MainWindow", {32, 0, 297, 38}},
            {"leadPageButton", "toolBar", {0, 2, 41, 28}},
            {"optionsPageButton", "toolBar", {41, 2, 41, 28}},
            {"aboutPageButton", "toolBar", {82, 2, 41, 28}},
            {"hideButton", "toolBar", {123, 2, 41, 28}},
            {"allNotesButton", "toolBar", {164, 2, 41, 28}},
            {"confirmButton", "toolBar", {205, 2, 41, 28}},
            {"helpButton", "toolBar", {246, 2, 41, 28}},
            {"todayEdit", "MainWindow", {128, 38, 97, 21}},
            {"leadDaysEdit", "MainWindow", {8, 56, 33, 21}},
            {"leadCaption", "MainWindow", {48, 64, 257, 21}},
            {"pages", "MainWindow", {3, 88, 345, 225}},
            {"dueListPanel", "MainWindow", {4, 38, 344, 275}},
            {"dueListTitle", "dueListPanel", {56, 8, 223, 31}},
            {"dueList", "dueListPanel", {40, 40, 257, 185}},
            {"closeDueListButton", "dueListPanel", {112, 232, 97, 31}},
            {"leadChoice", "leadPage", {8, 0, 321, 121}},
            {"appearancePanel", "leadPage", {8, 123, 321, 73}},
            {"colourSwatch", "appearancePanel", {8, 8, 49, 25}},
            {"fontSwatch", "appearancePanel", {8, 40, 49, 25}},
            {"aboutPanel", "aboutPage", {13, 0, 310, 193}},
            {"programPicture", "aboutPanel", {14, 16, 49, 49}},
            {"programName", "aboutPanel", {88, 4, 118, 31}},
            {"versionLabel", "aboutPanel", {225, 11, 66, 16}},
            {"authorshipLabel", "aboutPanel", {80, 38, 146, 26}},
            {"mailLink", "aboutPanel", {80, 72, -1, 16}},
            {"descriptionLabel", "aboutPanel", {8, 96, 295, 39}},
            {"freeUsePanel", "aboutPanel", {40, 145, 241, 41}},
            {"freeUseLabel", "freeUsePanel", {2, 4, 233, 31}},
            {"notesBuffer", "buffersPage", {3, 0, 326, 89}},
            {"printBuffer", "buffersPage", {3, 96, 326, 97}},
            {"printChoice", "optionsPage", {8, 3, 321, 110}},
            {"clearAllButton", "optionsPage", {56, 136, 217, 41}},
            {"allNotesView", "allNotesPage", {0, 0, 329, 193}},
        };
        // Owns the characters that the generated rows point to, and is static so that it lives on
        // after the lambda returns. When the list grows it moves the QByteArray objects, but their
        // heap data stays where it is, so pointers taken earlier remain valid.
        static QList<QByteArray> names;
        for (int k = 1; k <= 7; ++k) {
            const QByteArray page = "notePage" + QByteArray::number(k);
            names << page;
            // Taken from the stored element, not from a temporary, because the pointer is kept in
            // five rows. For k = 3 it reads "notePage3".
            const char *parent = names.constLast().constData();
            // The seven note pages share one arrangement, so five controls on each give 35 rows.
            // Only the first element names std::pair: the list's type is deduced from it, and the
            // other braces convert to that type.
            for (const auto &[prefix, geometry] : {std::pair{"titleEdit", QRect(4, 8, 102, 21)},
                                                   {"clearButton", QRect(144, 2, 41, 29)},
                                                   {"daysLeftEdit", QRect(192, 8, 33, 21)},
                                                   {"dueDateEdit", QRect(232, 8, 97, 21)},
                                                   {"bodyEdit", QRect(3, 35, 326, 158)}}) {
                // The name must be stored before its pointer goes into a row. With k = 3 and
                // prefix "titleEdit" the row is "titleEdit3" on "notePage3" at 4,8, sized 102x21.
                names << prefix + QByteArray::number(k);
                rows.append({names.constLast().constData(), parent, geometry});
            }
        }
        return rows;
    }();
    return table;
}

TEST(MainWindowLayout, WindowIsFixedGreenAndTitled)
{
    MainForm mainWindow;
    EXPECT_EQ(mainWindow.window.objectName(), "MainWindow"_q);
    EXPECT_EQ(mainWindow.window.windowTitle(), "Tavirel v1.1"_q);
    EXPECT_EQ(mainWindow.window.size(), QSize(351, 314));
    // With the minimum and the maximum both equal to the size, the user cannot resize the window.
    // The positions in places() are absolute and rely on that.
    EXPECT_EQ(mainWindow.window.minimumSize(), QSize(351, 314));
    EXPECT_EQ(mainWindow.window.maximumSize(), QSize(351, 314));
    // A palette colour alone is not enough for a child or plain widget to paint itself. This flag
    // makes Qt fill the background with the Window colour checked next.
    EXPECT_TRUE(mainWindow.window.autoFillBackground());
    EXPECT_EQ(hex(mainWindow.window.palette().color(QPalette::Window)), "#00FF00"_q);
    // QFont::family returns the name that was asked for, not the face that was found. The check
    // therefore holds on a machine without MS Sans Serif, where a substitute is drawn.
    EXPECT_EQ(mainWindow.window.font().family(), "MS Sans Serif"_q);
    EXPECT_EQ(mainWindow.window.font().pointSize(), 8);
    EXPECT_FALSE(mainWindow.window.windowIcon().isNull());
}

TEST(MainWindowLayout, EveryControlIsInItsPlace)
{
    MainForm mainWindow;
    for (const Place &place : places()) {
        // Adds the control's name to any failure below, since every row runs through the same
        // lines.
        SCOPED_TRACE(place.name);
        QWidget *control = mainWindow.find(QString::fromLatin1(place.name));
        // ASSERT leaves the whole test, so a missing control also ends the checks of the rows
        // after it. It is needed because the pointer is used straight away.
        ASSERT_NE(control, nullptr);
        if (place.parent != nullptr) {
            ASSERT_NE(control->parentWidget(), nullptr);
            EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(place.parent));
        }
        QRect expected = place.geometry;
        // Only mailLink has the width -1. Its actual width is copied into the expectation, so x, y
        // and height are still compared while the width is free to follow the text.
        if (expected.width() < 0)
            expected.setWidth(control->width());
        EXPECT_EQ(describe(control->geometry()), describe(expected));
    }
}

// Pins the page order that the other tests count on. The seven note pages come first, so a note's
// tab index equals its page index: tab 3 belongs to notePage4.
TEST(MainWindowLayout, PagesComeInOrderAndOnlyNotesHaveTabs)
{
    MainForm mainWindow;
    PageControl *pages = mainWindow.ui.pages;
    const QStringList order{"notePage1"_q, "notePage2"_q,   "notePage3"_q,   "notePage4"_q,
                            "notePage5"_q, "notePage6"_q,   "notePage7"_q,   "leadPage"_q,
                            "aboutPage"_q, "buffersPage"_q, "optionsPage"_q, "allNotesPage"_q};
    // Must hold before the loop, which asks for a page at each of the twelve indexes.
    ASSERT_EQ(pages->count(), order.size());
    for (int i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages->page(i)->objectName(), order.at(i));
        // Pages 0 to 6 are the notes and have tabs. Pages 7 to 11 can be reached only by code that
        // makes them active.
        EXPECT_EQ(pages->isTabVisible(pages->page(i)), i < 7);
    }
    ASSERT_EQ(pages->tabBar()->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(pages->tabBar()->tabText(i), QStringLiteral("Note%1").arg(i + 1));
    // The about page is the one shown at start-up.
    EXPECT_EQ(pages->activePage(), mainWindow.ui.aboutPage);
    // The pages leave the in-page places the layouts are drawn for: 337 x 197 under the tabs.
    EXPECT_EQ(describe(pages->pageRect()), "4,24 337x197"_q);
    // The page is measured after the window is shown, because Qt delivers pending layout and
    // resize work to child widgets at that point.
    mainWindow.window.show();
    EXPECT_EQ(mainWindow.ui.aboutPage->size(), QSize(337, 197));
}

// Covers the stacking of overlapping siblings. Qt keeps children in stacking order with the lowest
// first, so a smaller index in children() means further beneath.
TEST(MainWindowLayout, DueListPanelLiesBeneathTheDateLineAndThePages)
{
    MainForm mainWindow;
    const QObjectList &children = mainWindow.window.children();
    const auto order = [&](QWidget *widget) { return children.indexOf(widget); };
    EXPECT_LT(order(mainWindow.ui.dueListPanel), order(mainWindow.ui.todayEdit));
    EXPECT_LT(order(mainWindow.ui.dueListPanel), order(mainWindow.ui.leadCaption));
    EXPECT_LT(order(mainWindow.ui.dueListPanel), order(mainWindow.ui.pages));
    // isHidden tells whether the widget was hidden explicitly. isVisible would be false for every
    // control here, because the window has not been shown yet.
    EXPECT_FALSE(mainWindow.ui.dueListPanel->isHidden());

    // Where nothing covers it, its upper strip shows: the desktop colour beside the date.
    mainWindow.window.show();
    const QImage shot = mainWindow.window.grab().toImage();
    // The point lies inside the panel, which starts at 4,38, and above the pages, which start at y
    // 88. It is also left of todayEdit at x 128 and above leadCaption at y 64, so only the panel
    // can be painted there.
    EXPECT_EQ(hex(shot.pixelColor(10, 42)), "#3A6EA5"_q);
    // The toolbar begins at x 32, so this pixel shows the window's own background.
    EXPECT_EQ(hex(shot.pixelColor(2, 2)), "#00FF00"_q);
}

// The comparison is exact, including the line breaks and the spaces that indent second lines. The
// rows take note 4 as a sample, and the loop at the end covers the texts shared by all seven
// notes.
TEST(MainWindowLayout, TooltipsReadAsTheirHints)
{
    struct Row
    {
        const char *name;
        QString tooltip;
    };
    const QList<Row> rows = {
        {"leadPageButton", "Configurer le Rappel avant échéance"_q},
        {"optionsPageButton", "Options"_q},
        {"aboutPageButton", "Informations sur le programme"_q},
        {"hideButton", "Cacher le programme dans\n     la barre des taches"_q},
        {"allNotesButton", "Visualiser toutes les notes"_q},
        {"confirmButton", "Valider après la selection de\n  l'échéance d'une note"_q},
        {"helpButton", "Aide du programme"_q},
        {"todayEdit", "C'est la Date du jour ..."_q},
        {"dueList", "Double cliquez sur une note\n    pour voir son contenu"_q},
        {"leadChoice", "Rappel avant l'échéance d'une note"_q},
        {"colourSwatch", "Choisir la couleur du fond des Notes"_q},
        {"fontSwatch", "Choisir la police de caractères des Notes"_q},
        {"mailLink", "CLIQUER 2 FOIS"_q},
        {"titleEdit4", "Titre de la note"_q},
        {"clearButton4", "Effacer la note"_q},
        {"dueDateEdit4", "Date d'échéance de la note"_q},
        {"leadCaption", QString()},
        {"bodyEdit4", QString()},
    };
    MainForm mainWindow;
    // The rows with an empty QString check that a control has no tooltip. Qt treats a null and an
    // empty string as equal, so either passes.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QWidget *control = mainWindow.find(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->toolTip(), row.tooltip);
    }
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(mainWindow.find(QStringLiteral("titleEdit%1").arg(k))->toolTip(),
                  "Titre de la note"_q);
        EXPECT_EQ(mainWindow.find(QStringLiteral("clearButton%1").arg(k))->toolTip(),
                  "Effacer la note"_q);
        EXPECT_EQ(mainWindow.find(QStringLiteral("dueDateEdit%1").arg(k))->toolTip(),
                  "Date d'échéance de la note"_q);
    }
}

// Compares the requested fonts, not the faces found on the machine. A widget's font() includes
// what it inherits from its parents, so a row holds whether the layout sets the font on the
// control itself or on something around it.
TEST(MainWindowLayout, FontsAreTheLayoutsFaces)
{
    struct Row
    {
        const char *name;
        const char *family;
        int points;
        bool bold;
        bool underline;
    };
    const QList<Row> rows = {
        {"todayEdit", "MS Sans Serif", 8, true, false},
        {"leadCaption", "Comic Sans MS", 11, true, false},
        {"titleEdit3", "MS Sans Serif", 8, false, false},
        {"dueDateEdit3", "MS Sans Serif", 8, true, false},
        {"bodyEdit3", "Courier New", 11, true, false},
        {"leadChoice", "MS Sans Serif", 8, true, false},
        {"colourLabel", "MS Sans Serif", 8, true, false},
        {"fontLabel", "MS Sans Serif", 8, true, false},
        {"fontSwatch", "MS Sans Serif", 8, false, false},
        {"programName", "Lucida Bright", 20, true, false},
        {"versionLabel", "Comic Sans MS", 9, true, false},
        {"authorshipLabel", "MS Sans Serif", 8, true, false},
        {"mailLink", "MS Sans Serif", 10, false, true},
        {"descriptionLabel", "MS Sans Serif", 8, true, false},
        {"freeUseLabel", "MS Sans Serif", 8, false, false},
        {"printChoice", "MS Sans Serif", 8, true, false},
        {"dueListTitle", "Gill Sans MT", 14, true, false},
        {"dueList", "Tahoma", 14, true, false},
    };
    MainForm mainWindow;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QFont font = mainWindow.find(QString::fromLatin1(row.name))->font();
        EXPECT_EQ(font.family(), QString::fromLatin1(row.family));
        EXPECT_EQ(font.pointSize(), row.points);
        EXPECT_EQ(font.bold(), row.bold);
        EXPECT_EQ(font.underline(), row.underline);
    }
    // The rows above sample note 3 only. This repeats the face, size and weight for the memo of
    // every note, and the weight for every due date.
    for (int k = 1; k <= 7; ++k) {
        const QFont memo = mainWindow.find(QStringLiteral("bodyEdit%1").arg(k))->font();
        EXPECT_EQ(memo.family(), "Courier New"_q);
        EXPECT_EQ(memo.pointSize(), 11);
        EXPECT_TRUE(memo.bold());
        EXPECT_TRUE(mainWindow.find(QStringLiteral("dueDateEdit%1").arg(k))->font().bold());
    }
}

// Reads colours from each control's palette, without painting anything. Which role counts depends
// on the control: Base is the background of an edit, Window that of a panel or label, and Text and
// WindowText their respective writing.
TEST(MainWindowLayout, ColoursAreTheClassicWindowsOnes)
{
    struct Row
    {
        const char *name;
        QPalette::ColorRole role;
        const char *colour;
    };
    const QList<Row> rows = {
        {"toolBar", QPalette::Window, "#00FF00"},
        {"todayEdit", QPalette::Text, "#0000FF"},
        {"leadDaysEdit", QPalette::Base, "#00FFFF"},
        {"leadCaption", QPalette::Base, "#FFFFE1"},
        {"leadCaption", QPalette::Text, "#FF0000"},
        {"dueDateEdit5", QPalette::Base, "#FFFF00"},
        {"pages", QPalette::Window, "#F0F0F0"},
        {"notePage5", QPalette::Window, "#F0F0F0"},
        {"dueListPanel", QPalette::Window, "#3A6EA5"},
        {"dueListTitle", QPalette::WindowText, "#FFFF00"},
        {"leadChoice", QPalette::Window, "#008080"},
        {"leadChoice", QPalette::WindowText, "#FFFFFF"},
        {"appearancePanel", QPalette::Window, "#3A6EA5"},
        {"colourSwatch", QPalette::Window, "#F0F0F0"},
        {"fontSwatch", QPalette::WindowText, "#000000"},
        {"colourLabel", QPalette::WindowText, "#FFFFFF"},
        {"fontLabel", QPalette::WindowText, "#FFFFFF"},
        {"aboutPanel", QPalette::Window, "#FF0000"},
        {"programName", QPalette::WindowText, "#0000FF"},
        {"authorshipLabel", QPalette::WindowText, "#FFFFFF"},
        {"mailLink", QPalette::WindowText, "#0000FF"},
        {"descriptionLabel", QPalette::Window, "#FFFF00"},
        {"descriptionLabel", QPalette::WindowText, "#000080"},
        {"freeUsePanel", QPalette::Window, "#FFFFE1"},
        {"printChoice", QPalette::Window, "#FFFFE1"},
    };
    MainForm mainWindow;
    for (const Row &row : rows) {
        // The role is part of the trace because a control may appear more than once. leadCaption,
        // for instance, is checked for both Base and Text.
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(int(row.role)));
        const QWidget *control = mainWindow.find(QString::fromLatin1(row.name));
        EXPECT_EQ(hex(control->palette().color(row.role)), QString::fromLatin1(row.colour));
    }
    // Those whose own colour fills their background, not their parent's.
    for (const char *name :
         {"toolBar", "descriptionLabel", "leadChoice", "printChoice", "notePage1"})
        EXPECT_TRUE(mainWindow.find(QString::fromLatin1(name))->autoFillBackground()) << name;
}

TEST(MainWindowLayout, CaptionsAndTexts)
{
    MainForm mainWindow;
    const Ui::MainWindow &ui = mainWindow.ui;
    EXPECT_EQ(ui.leadCaption->text(), "Rappel d'écheance : "_q);
    EXPECT_EQ(ui.colourLabel->text(), "Choisir la couleur du fond des Notes"_q);
    EXPECT_EQ(ui.fontLabel->text(), "Choisir la police de caractéres des Notes"_q);
    EXPECT_EQ(ui.dueListTitle->text(), "NOTES A ECHEANCES"_q);
    // The ampersand is not shown. It makes F the mnemonic, which is why the button's shortcut is
    // expected to be Alt+F in EditsAndButtonsBehaveAsLaidOut.
    EXPECT_EQ(ui.closeDueListButton->text(), "&Fermer la fenetre"_q);
    EXPECT_EQ(ui.clearAllButton->text(), "Effacer toutes les notes simultanément"_q);
    EXPECT_EQ(ui.programName->text(), "Tavirel"_q);
    EXPECT_EQ(ui.versionLabel->text(), "Version 1.1"_q);
    EXPECT_EQ(ui.descriptionLabel->text(),
              "Tavirel vous permet de gérer des notes à la volée mais en plus il vous avertit si "
              "leurs échéances est dépassées (grâce à une petite alarme)"_q);
    // Only the fixed beginning is compared, so the address after it may change without breaking
    // the test.
    EXPECT_TRUE(ui.mailLink->text().startsWith("Mailto : "_q));
    EXPECT_EQ(ui.fontSwatch->caption(), "Font"_q);
    EXPECT_TRUE(ui.colourSwatch->caption().isEmpty());
    EXPECT_EQ(ui.leadChoice->title(), "Rappel avant l'échéance d'une note"_q);
    EXPECT_EQ(ui.leadChoice->items(),
              (QStringList{"1 jour avant"_q, "2 jours avant"_q, "5 jours avant"_q,
                           "15 jours avant"_q, "30 jours avant"_q}));
    EXPECT_EQ(ui.leadChoice->columns(), 1);
    EXPECT_EQ(ui.printChoice->title(), "Impression des notes"_q);
    EXPECT_EQ(ui.printChoice->items(),
              (QStringList{"Note 1"_q, "Note 2"_q, "Note 3"_q, "Note 4"_q, "Note 5"_q, "Note 6"_q,
                           "Note 7"_q, "Toutes les Notes"_q}));
    EXPECT_EQ(ui.printChoice->columns(), 2);
    // An index of -1 means that no item is chosen, which is the state both groups start in.
    EXPECT_EQ(ui.leadChoice->itemIndex(), -1);
    EXPECT_EQ(ui.printChoice->itemIndex(), -1);
    // Reads the text through properties so that different widget classes fit in one loop. A memo
    // has plainText and a line edit has text. Asking for a property that a class lacks gives an
    // invalid QVariant, which reads as an empty string.
    for (QWidget *text : {mainWindow.find("bodyEdit1"_q), mainWindow.find("titleEdit1"_q),
                          mainWindow.find("dueDateEdit1"_q), static_cast<QWidget *>(ui.dueList)})
        EXPECT_TRUE(text->property("plainText").toString().isEmpty() &&
                    text->property("text").toString().isEmpty())
            << text->objectName().toStdString();
}

TEST(MainWindowLayout, EditsAndButtonsBehaveAsLaidOut)
{
    MainForm mainWindow;
    const Ui::MainWindow &ui = mainWindow.ui;
    // The window is never shown in this test, so isHidden is used to find out whether the layout
    // itself hides the control.
    EXPECT_TRUE(ui.leadDaysEdit->isHidden());
    EXPECT_TRUE(ui.todayEdit->isReadOnly());
    EXPECT_TRUE(ui.leadCaption->isReadOnly());
    EXPECT_FALSE(ui.leadCaption->hasFrame());
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(mainWindow.find(QStringLiteral("daysLeftEdit%1").arg(k))->isHidden());
        // The title's 12-character limit is for typing only, so the edit keeps no limit.
        EXPECT_EQ(
            mainWindow.find(QStringLiteral("titleEdit%1").arg(k))->property("maxLength").toInt(),
            32767);
        // qobject_cast gives null both for a missing widget and for one of another class, so the
        // assertion after it covers the two cases.
        auto *memo =
            qobject_cast<QPlainTextEdit *>(mainWindow.find(QStringLiteral("bodyEdit%1").arg(k)));
        ASSERT_NE(memo, nullptr);
        // Lines wrap at the edge of the memo, so text never runs off sideways. That is why the
        // horizontal bar can be off for good.
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_FALSE(memo->isReadOnly());
        EXPECT_EQ(mainWindow.find(QStringLiteral("dueDateEdit%1").arg(k))->cursor().shape(),
                  Qt::PointingHandCursor);
    }
    for (QPlainTextEdit *buffer : {ui.notesBuffer, ui.printBuffer, ui.allNotesView}) {
        EXPECT_TRUE(buffer->isReadOnly());
        EXPECT_EQ(buffer->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    for (const char *name :
         {"leadPageButton", "optionsPageButton", "aboutPageButton", "hideButton", "allNotesButton",
          "confirmButton", "helpButton", "clearButton1", "clearButton7"}) {
        SCOPED_TRACE(name);
        auto *button = qobject_cast<QToolButton *>(mainWindow.find(QString::fromLatin1(name)));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->autoRaise());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
        // An icon whose picture could not be loaded gives a null pixmap. The pictures arrive
        // through showMainWindowPictures, which the MainForm constructor calls.
        EXPECT_FALSE(button->icon().pixmap(button->iconSize()).isNull());
        // An icon taller than its button would be cut off.
        EXPECT_LE(button->iconSize().height(), button->height());
    }
    EXPECT_EQ(ui.dueList->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(ui.dueList->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ui.closeDueListButton->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F));
    // The cast gives the list a single element type, since the three controls belong to different
    // classes.
    for (QWidget *hand :
         {static_cast<QWidget *>(ui.colourSwatch), static_cast<QWidget *>(ui.fontSwatch),
          static_cast<QWidget *>(ui.mailLink)})
        EXPECT_EQ(hand->cursor().shape(), Qt::PointingHandCursor);
}

TEST(MainWindowLayout, PicturesAreLoadedFromTheResources)
{
    MainForm mainWindow;
    // The program's picture is drawn unscaled from the top-left corner of its 49 x 49 box.
    const QPixmap picture = mainWindow.ui.programPicture->pixmap();
    // The picture is 52 pixels wide and 46 high. Unscaled in a 49 x 49 box, it loses 3 columns on
    // the right and leaves 3 rows free at the bottom.
    EXPECT_EQ(picture.size(), QSize(52, 46));
    EXPECT_FALSE(mainWindow.ui.programPicture->hasScaledContents());
    for (int size : {16, 32, 48}) {
        const QString path = QStringLiteral(":/icons/tavirel-%1.png").arg(size);
        // A missing or unreadable resource loads as a null image of size 0 x 0, so the size check
        // also proves that the file is there.
        EXPECT_EQ(QImage(path).size(), QSize(size, size)) << path.toStdString();
    }
    for (const char *name : {"configuration", "options", "infos", "minimiser", "visutexte",
                             "validation", "aide", "effacer"}) {
        const QImage image(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
        EXPECT_EQ(image.size(), QSize(24, 24)) << name;
        EXPECT_TRUE(image.hasAlphaChannel()) << name; // the green toolbar shows around them
    }
}

// Brings each page forward in turn and checks that the window looks different from the one before.
// Only neighbours are compared. Between two empty note pages the difference lies in which tab is
// drawn as current.
TEST(MainWindowLayout, RendersEveryPage)
{
    MainForm mainWindow;
    mainWindow.window.show();
    keepShot(mainWindow.window, "main"_q);
    PageControl *pages = mainWindow.ui.pages;
    // Starts as a null image, so the first page always differs from it.
    QImage previous;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setActivePage(pages->page(i));
        const QImage shot = mainWindow.window.grab().toImage();
        EXPECT_NE(shot, previous) << "page " << i + 1;
        previous = shot;
        keepShot(mainWindow.window, QStringLiteral("page%1").arg(i + 1));
    }
    // The about page: the red panel with the picture in its corner.
    pages->setActivePage(mainWindow.ui.aboutPage);
    const QImage about = mainWindow.window.grab().toImage();
    // The grab covers the whole window, so the panel's corner has to be converted from its
    // parent's coordinates to the window's.
    const QPoint panel = mainWindow.ui.aboutPanel->mapTo(&mainWindow.window, QPoint(0, 0));
    // 5,100 within the panel is left of the description label, which begins at x 8, so the panel's
    // red shows there. The next point, 30,45, falls inside the picture, which covers 49 x 49
    // pixels from 14,16.
    EXPECT_EQ(hex(about.pixelColor(panel + QPoint(5, 100))), "#FF0000"_q);
    EXPECT_NE(hex(about.pixelColor(panel + QPoint(30, 45))), "#FF0000"_q);
    // Lifts the panel above the pages that normally cover most of it, so that the saved picture
    // shows the list.
    mainWindow.ui.dueListPanel->raise();
    keepShot(mainWindow.window, "due-list"_q);
}

// Follows the active page, the signal and the drawing of the tab bar together. A QTabBar with tabs
// normally keeps a current one, and clicking that one does not change its index. The page control
// therefore needs its own way to draw no current tab and to answer such a click.
TEST(PageControl, TablessPagesMarkNoTabAndAnyTabBringsItsNoteBack)
{
    MainForm mainWindow;
    mainWindow.window.show();
    PageControl *pages = mainWindow.ui.pages;
    QTabBar *tabs = pages->tabBar();
    // Records every emission with its arguments. The counts below build up until an entry is taken
    // out.
    QSignalSpy changes(pages, &PageControl::activePageChanged);
    const auto clickTab = [&](int index) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    };

    clickTab(2);
    EXPECT_EQ(pages->activePage(), mainWindow.ui.notePage3);
    ASSERT_EQ(changes.count(), 1);
    // takeFirst also removes the entry, so the spy is back at 0 and the click that follows can be
    // checked against 0.
    EXPECT_EQ(changes.takeFirst().at(0).value<QWidget *>(), mainWindow.ui.notePage3);
    clickTab(2); // the page in front already: no change
    EXPECT_EQ(changes.count(), 0);

    // The bar with the third tab current. It is compared again after the return from the tabless
    // page to show that nothing of that state is left in the drawing.
    const QImage noteTabs = tabs->grab().toImage();
    pages->setActivePage(mainWindow.ui.leadPage);
    EXPECT_EQ(changes.count(), 1);
    const QImage noneAfterThree = tabs->grab().toImage();
    EXPECT_NE(noneAfterThree, noteTabs);

    // The tab that was current before the tabless page came forward brings its note back.
    clickTab(2);
    EXPECT_EQ(pages->activePage(), mainWindow.ui.notePage3);
    // One emission for going to leadPage and one for coming back to notePage3.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(tabs->grab().toImage(), noteTabs);

    // No tab is drawn as current, whichever was current before.
    clickTab(5);
    pages->setActivePage(mainWindow.ui.allNotesPage);
    // Tab 5 was current before this page and tab 2 before the earlier one, yet the pictures must
    // be equal, so the drawing does not depend on the tab left behind.
    EXPECT_EQ(tabs->grab().toImage(), noneAfterThree);
    clickTab(0);
    EXPECT_EQ(pages->activePage(), mainWindow.ui.notePage1);
}

// Deletes a page directly, without telling the page control, which must then drop the page and its
// tab by itself. The highlight is set first so that a page carrying that state is the one removed.
TEST(PageControl, ADeletedPageLeavesWithItsTab)
{
    MainForm mainWindow;
    PageControl *pages = mainWindow.ui.pages;
    pages->setHighlighted(mainWindow.ui.notePage2, true);
    // ui.notePage2 dangles from here on and must not be used. The window will not delete the page
    // again, because a destroyed child leaves its parent.
    delete mainWindow.ui.notePage2;
    // Twelve pages less one leaves eleven, and seven tabs less one leaves six. The later tabs move
    // left, so Note3 is now at index 1.
    EXPECT_EQ(pages->count(), 11);
    ASSERT_EQ(pages->tabBar()->count(), 6);
    EXPECT_EQ(pages->tabBar()->tabText(1), "Note3"_q);
    EXPECT_EQ(pages->activePage(), mainWindow.ui.aboutPage);
}

TEST(PageControl, TabCaptionFollowsThePageTitle)
{
    MainForm mainWindow;
    mainWindow.ui.notePage4->setWindowTitle("Courses"_q);
    EXPECT_EQ(mainWindow.ui.pages->tabBar()->tabText(3), "Courses"_q);
    // An empty title empties the caption but keeps the tab.
    mainWindow.ui.notePage4->setWindowTitle(QString());
    EXPECT_EQ(mainWindow.ui.pages->tabBar()->tabText(3), QString());
    // A tabless page's title shows nowhere.
    mainWindow.ui.aboutPage->setWindowTitle("Infos"_q);
    EXPECT_EQ(mainWindow.ui.pages->tabBar()->count(), 7);
}

TEST(PageControl, HighlightedTabsAreFilledBehindTheirCaptions)
{
    MainForm mainWindow;
    mainWindow.window.show();
    PageControl *pages = mainWindow.ui.pages;
    QTabBar *tabs = pages->tabBar();
    // Taken with the about page in front, so no tab is drawn as current. The last comparison of
    // this test needs the same state again.
    const QImage plain = tabs->grab().toImage();
    pages->setHighlighted(mainWindow.ui.notePage3, true);
    pages->setHighlighted(mainWindow.ui.notePage6, true);
    EXPECT_TRUE(pages->isHighlighted(mainWindow.ui.notePage3));
    EXPECT_FALSE(pages->isHighlighted(mainWindow.ui.notePage2));
    const QImage marked = tabs->grab().toImage();
    // Samples 4 pixels in from the left edge and 4 up from the bottom one, a corner where the fill
    // shows beside the caption. The image and tabRect use the same coordinates because only the
    // bar is grabbed.
    const auto fillAt = [&](const QImage &image, int tab) {
        const QRect r = tabs->tabRect(tab);
        return hex(image.pixelColor(r.left() + 4, r.bottom() - 4));
    };
    EXPECT_EQ(fillAt(marked, 2), "#316AC5"_q);
    EXPECT_EQ(fillAt(marked, 5), "#316AC5"_q);
    // Tab 1 lies next to a highlighted one, so this shows that the fill stays within its own tab.
    EXPECT_NE(fillAt(marked, 1), "#316AC5"_q);
    keepShot(mainWindow.window, "highlighted"_q);
    // Also when its page is in front.
    pages->setActivePage(mainWindow.ui.notePage3);
    keepShot(mainWindow.window, "highlighted-current"_q);
    EXPECT_EQ(fillAt(tabs->grab().toImage(), 2), "#316AC5"_q);

    // Both highlights are removed and the about page is brought back before the comparison. The
    // bar must then match the first picture pixel for pixel, so highlighting leaves no trace.
    pages->setHighlighted(mainWindow.ui.notePage3, false);
    pages->setHighlighted(mainWindow.ui.notePage6, false);
    pages->setActivePage(mainWindow.ui.aboutPage);
    EXPECT_EQ(tabs->grab().toImage(), plain);
}

// Sets the index from code and checks that the signal goes out only when the choice really
// changes.
TEST(RadioGroup, ClickedTellsEveryChangeOfTheChosenItem)
{
    MainForm mainWindow;
    RadioGroup *group = mainWindow.ui.leadChoice;
    QSignalSpy clicked(group, &RadioGroup::clicked);
    // One call of setItemIndex: the value passed in, the index expected afterwards, and how often
    // clicked is emitted by that call alone.
    struct Step
    {
        int set;
        int chosen;
        int emitted;
    };
    // From none chosen: a new index is a change, the same one is not; out of range values
    // come to the nearest valid one.
    const QList<Step> steps = {{1, 1, 1},   {1, 1, 0},   {4, 4, 1},   {7, 4, 0},
                               {-1, -1, 1}, {-1, -1, 0}, {-5, -1, 0}, {9, 4, 1}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.set);
        group->setItemIndex(step.set);
        EXPECT_EQ(group->itemIndex(), step.chosen);
        EXPECT_EQ(clicked.count(), step.emitted);
        // Empties the spy so that the next step counts only its own emissions.
        clicked.clear();
        // Exactly the chosen button is checked. When the index is -1 this demands that no button
        // is.
        for (int i = 0; i < group->count(); ++i)
            EXPECT_EQ(group->button(i)->isChecked(), i == step.chosen);
    }
}

TEST(RadioGroup, UserClicksChooseOnceAndRenamingKeepsTheChoice)
{
    MainForm mainWindow;
    mainWindow.window.show();
    // The group sits on the options page, which has to be in front for its buttons to be visible
    // when clicked.
    mainWindow.ui.pages->setActivePage(mainWindow.ui.optionsPage);
    RadioGroup *group = mainWindow.ui.printChoice;
    QSignalSpy clicked(group, &RadioGroup::clicked);
    const auto click = [&](int item) {
        QRadioButton *button = group->button(item);
        // A radio button reacts on its indicator and caption, not on the empty space after them.
        // The click therefore goes 6 pixels from the left edge, as the centre of a wide button
        // could miss.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    };
    click(5);
    EXPECT_EQ(group->itemIndex(), 5);
    EXPECT_EQ(clicked.count(), 1);
    // Clicking the item already chosen changes nothing, so the count stays at 1.
    click(5);
    EXPECT_EQ(group->itemIndex(), 5);
    EXPECT_EQ(clicked.count(), 1);
    click(7);
    EXPECT_EQ(group->itemIndex(), 7);
    EXPECT_EQ(clicked.count(), 2);

    group->setItem(0, "Courses"_q);
    group->setItem(1, QString());
    // The group has items 0 to 7, so index 8 does not exist and the call must have no effect: the
    // count stays at 8.
    group->setItem(8, "nowhere"_q);
    EXPECT_EQ(group->items().mid(0, 3), (QStringList{"Courses"_q, QString(), "Note 3"_q}));
    EXPECT_EQ(group->count(), 8);
    // Changing captions must neither move the choice nor emit the signal, so the index is still 7
    // and the count still 2.
    EXPECT_EQ(group->itemIndex(), 7);
    EXPECT_EQ(clicked.count(), 2);
}

TEST(RadioGroup, ItemsFillTheirColumnsTopDown)
{
    MainForm mainWindow;
    RadioGroup *two = mainWindow.ui.printChoice;
    // Eight items in two columns make four rows. Items 0 to 3 fill the left column and 4 to 7 the
    // right one, so item i + 4 stands beside item i.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(two->button(i)->x(), 8);
        // The group is 321 wide. Taking off 10 and halving gives a column width of 155 in whole
        // numbers, so the second column starts at 8 + 155 = 163.
        EXPECT_EQ(two->button(i + 4)->x(), 8 + (321 - 10) / 2);
        EXPECT_EQ(two->button(i)->y(), two->button(i + 4)->y());
        if (i > 0) {
            EXPECT_GT(two->button(i)->y(), two->button(i - 1)->y());
        }
    }
    // Every item lies under the caption and inside the group.
    for (RadioGroup *group : {mainWindow.ui.leadChoice, two}) {
        for (int i = 0; i < group->count(); ++i) {
            // The caption takes up one line of text at the top of the group, so no button may
            // begin above the height of that line.
            EXPECT_GE(group->button(i)->y(), QFontMetrics(group->font()).height());
            EXPECT_LE(group->button(i)->geometry().bottom(), group->height());
        }
    }
}

TEST(ClickableControls, SwatchesAndMailLinkTellALeftClick)
{
    MainForm mainWindow;
    mainWindow.window.show();
    mainWindow.ui.pages->setActivePage(mainWindow.ui.leadPage);
    QSignalSpy colour(mainWindow.ui.colourSwatch, &tavirel::Panel::clicked);
    QSignalSpy font(mainWindow.ui.fontSwatch, &tavirel::Panel::clicked);
    QTest::mouseClick(mainWindow.ui.colourSwatch, Qt::LeftButton);
    QTest::mouseClick(mainWindow.ui.colourSwatch, Qt::RightButton);
    QTest::mouseClick(mainWindow.ui.fontSwatch, Qt::LeftButton);
    // colourSwatch was clicked twice, but only the left button counts, so one signal is expected.
    EXPECT_EQ(colour.count(), 1);
    EXPECT_EQ(font.count(), 1);
    // A press that is released outside is no click.
    QTest::mousePress(mainWindow.ui.fontSwatch, Qt::LeftButton);
    // The position is relative to the swatch, so -5,-5 lies above and to the left of it. The press
    // before it began inside.
    QTest::mouseRelease(mainWindow.ui.fontSwatch, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(font.count(), 1);

    mainWindow.ui.pages->setActivePage(mainWindow.ui.aboutPage);
    QSignalSpy mail(mainWindow.ui.mailLink, &tavirel::ClickLabel::clicked);
    QTest::mouseClick(mainWindow.ui.mailLink, Qt::LeftButton);
    EXPECT_EQ(mail.count(), 1);
}

// The label resizes itself when its text is set, without the window being shown. Only the width
// may change.
TEST(ClickableControls, MailLinkWidthFollowsItsText)
{
    MainForm mainWindow;
    tavirel::ClickLabel *mailto = mainWindow.ui.mailLink;
    mailto->setText("Mailto : a@b.fr"_q);
    const int shortWidth = mailto->width();
    mailto->setText("Mailto : quelqu.un.de.tres.loin@exemple.fr"_q);
    EXPECT_GT(mailto->width(), shortWidth);
    // A label narrower than the drawn length of its text would cut off the end.
    EXPECT_GE(mailto->width(), mailto->fontMetrics().horizontalAdvance(mailto->text()));
    // Position and height keep the layout's values, so the text grows to the right from a fixed
    // corner.
    EXPECT_EQ(mailto->pos(), QPoint(80, 72));
    EXPECT_EQ(mailto->height(), 16);
}

TEST(SplashLayout, PaleYellowWindowWithTheRedMessage)
{
    SplashForm splash;
    const Ui::Splash &ui = splash.ui;
    EXPECT_EQ(splash.window.objectName(), "Splash"_q);
    EXPECT_EQ(splash.window.size(), QSize(199, 136));
    EXPECT_EQ(splash.window.maximumSize(), QSize(199, 136));
    // A plain QWidget declares no such property, so this is a dynamic one set by the layout. It
    // does not by itself remove the window's frame.
    EXPECT_TRUE(splash.window.property("frameless").toBool());
    EXPECT_EQ(hex(splash.window.palette().color(QPalette::Window)), "#FFFFE1"_q);
    EXPECT_EQ(describe(ui.panel->geometry()), "8,8 185x125"_q);
    EXPECT_EQ(ui.panel->bevelOuter(), tavirel::Panel::Lowered);
    EXPECT_EQ(ui.panel->bevelInner(), tavirel::Panel::Raised);
    EXPECT_EQ(ui.panel->bevelWidth(), 4);
    EXPECT_EQ(ui.panel->borderWidth(), 4);
    EXPECT_TRUE(ui.panel->singleBorder());
    EXPECT_EQ(describe(ui.messageLabel->geometry()), "18,14 145x87"_q);
    EXPECT_EQ(ui.messageLabel->text(), "Vous n'avez aucune note à échéance"_q);
    EXPECT_EQ(ui.messageLabel->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(ui.messageLabel->wordWrap());
    EXPECT_EQ(ui.messageLabel->font().family(), "MS Sans Serif"_q);
    EXPECT_EQ(ui.messageLabel->font().pointSize(), 18);
    EXPECT_TRUE(ui.messageLabel->font().bold());
    EXPECT_EQ(hex(ui.messageLabel->palette().color(QPalette::Window)), "#FF0000"_q);
    EXPECT_EQ(hex(ui.messageLabel->palette().color(QPalette::WindowText)), "#000000"_q);

    splash.window.show();
    const QImage shot = splash.window.grab().toImage();
    keepShot(splash.window, "splash"_q);
    EXPECT_EQ(hex(shot.pixelColor(2, 2)), "#FFFFE1"_q);
    // Adds the panel's offset 8,8, the label's offset 18,14 inside it and 2 more pixels, which
    // gives 28,24. That is just inside the label's corner, clear of the centred message.
    EXPECT_EQ(hex(shot.pixelColor(8 + 18 + 2, 8 + 14 + 2)), "#FF0000"_q);
    // The outer bevel is lowered: its top-left edge is in shadow, inside the single border.
    EXPECT_EQ(hex(shot.pixelColor(8 + 2, 8 + 20)), "#A0A0A0"_q);
    // The panel is 185 wide, so its last column is at 8 + 184 = 192. Two pixels in from there is
    // 190, the mirror image of the point checked on the left, and a lowered bevel is light on that
    // side.
    EXPECT_EQ(hex(shot.pixelColor(8 + 184 - 2, 8 + 20)), "#FFFFFF"_q);
}

TEST(FitLabel, KeepsTheWholeMessageInItsBox)
{
    SplashForm splash;
    tavirel::FitLabel *label = splash.ui.messageLabel;
    // Measures the space the message takes in a given font when wrapped to the label's width, with
    // the same centring and wrapping that the layout sets.
    const auto needed = [&](const QFont &font) {
        return QFontMetrics(font).boundingRect(label->contentsRect(),
                                               Qt::AlignCenter | Qt::TextWordWrap, label->text());
    };
    // The font the label draws with, which may differ from the layout's 18 points when the message
    // would not fit. The bold weight must survive the fitting.
    const QFont fitted = label->fittedFont();
    EXPECT_LE(needed(fitted).height(), label->height());
    EXPECT_LE(needed(fitted).width(), label->width());
    EXPECT_TRUE(fitted.bold());
    // A text that fits keeps the layout's font.
    label->setText("Rien"_q);
    EXPECT_EQ(label->fittedFont(), label->font());
}

// Substitutions are shared by the whole process, and the environment has already installed them
// once. The two calls here therefore also show that repeating the installation leaves the expected
// face in first place.
TEST(Fonts, MissingFacesMapToInstalledOnes)
{
    QTemporaryDir empty;
    // An empty folder holds no font files to register, so the returned list is empty. The
    // substitutions are set up all the same, as the rows below check.
    EXPECT_TRUE(tavirel::installFontSubstitutions(empty.path()).isEmpty());
    const QList<std::pair<const char *, const char *>> rows = {
        {"MS Sans Serif", "Tahoma"},        {"Comic Sans MS", "Comic Neue"},
        {"Courier New", "Liberation Mono"}, {"Gill Sans MT", "Gillius ADF"},
        {"Lucida Bright", "DejaVu Serif"},
    };
    for (const auto &[face, first] : rows)
        EXPECT_EQ(QFont::substitutes(QString::fromLatin1(face)).value(0).toLower(),
                  QString::fromLatin1(first).toLower())
            << face;
    // Tahoma never stands in for itself; without Wine's it falls back on an installed face.
    EXPECT_FALSE(QFont::substitutes("Tahoma"_q).contains("Tahoma"_q, Qt::CaseInsensitive));
    EXPECT_FALSE(QFont::substitutes("Tahoma"_q).isEmpty());

    const QString wine = "/usr/share/wine/fonts"_q;
    const QStringList registered = tavirel::installFontSubstitutions(wine);
    // These checks run only where the font file is installed. Elsewhere the test still covers the
    // substitutions themselves.
    if (QFileInfo::exists(wine + "/tahoma.ttf"_q)) {
        EXPECT_EQ(registered.size(), 2);
        QFont layoutFont("MS Sans Serif"_q, 8);
        layoutFont.setBold(true);
        // QFontInfo reports the face that Qt really uses, whereas QFont::family would still answer
        // "MS Sans Serif". This shows that the substitution takes effect and is not merely
        // recorded.
        EXPECT_EQ(QFontInfo(layoutFont).family(), "Tahoma"_q);
        EXPECT_TRUE(QFontInfo(layoutFont).bold());
    }
    for (const auto &[face, first] : rows) {
        const QString resolved = QFontInfo(QFont(QString::fromLatin1(face), 10)).family();
        // A substitute can be used only if it is installed. Without it, Qt's choice depends on the
        // machine and nothing can be expected.
        if (QFontDatabase::hasFamily(QString::fromLatin1(first))) {
            EXPECT_EQ(resolved, QString::fromLatin1(first)) << face;
        }
    }
}

TEST(AboutTexts, BuildSettingsArePlainStrings)
{
    const QString address = QString::fromUtf8(tavirel::about::contactAddress);
    EXPECT_FALSE(address.isEmpty());
    // A placeholder that the build had not replaced would still be a non-empty string, so the
    // check above would let it pass.
    EXPECT_FALSE(address.contains("@TAVIREL"_q)); // configured
    EXPECT_FALSE(QString::fromUtf8(tavirel::about::authorshipNotice).isEmpty());
    EXPECT_FALSE(QString::fromUtf8(tavirel::about::freeUseSentence).isEmpty());
}

} // namespace
