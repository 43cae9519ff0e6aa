// Clearing one note or all notes, and choosing the notes' colour and font.
#include "main_window_fixture.h"

#include "gui/controls/page_control.h"
#include "gui/controls/panel.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_main_window.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tavirel::test {
namespace {

const QString kNotes = QStringLiteral("Notes.not");
const QString kSettings = QStringLiteral("Tavirel.ini");
// Expected entries of the fakes' log. The word before the colon is the kind of box and the rest
// its text, so a comparison checks both which box came up and its exact wording, spacing and \r
// included.
const QString kNothingToClear =
    QStringLiteral("message: Operation Impossible, Aucune note n'est inscrite");
const QString kClearOneQuestion = QStringLiteral(
    "question: Etes-vous sur de vouloir EFFACER la note ? \r    Vos données seront SUPPRIMEES !! ");
const QString kClearAllQuestion =
    QStringLiteral("question: Etes-vous sur de vouloir EFFACER toutes les notes ? \r Vos données "
                   "seront SUPPRIMEES "
                   "définitivement !! ");
// The fake clock's 15 June 2004, plus 31 days.
const QString kClearedDate = QStringLiteral("16/07/2004");

// Body 1 holds text, body 2 a single line break, body 3 only blanks; note 4 has a title and a
// due date but no body. Notes 1 is due within the 30-day lead.
const QByteArray kNotesFile = "N1!texte\r\nN2!\r\nN3!   \r\n";
// The options text goes between the first two sections, so a test can add an appearance section
// without repeating the rest. Against 15/06/2004, DatN1 is 5 days ahead and DatN2 already 71,
// which leaves note 1 alone inside the 30-day lead.
QByteArray settingsFile(const QByteArray &options = {})
{
    // The accented key is cut in two literals after \xE9 because a hex escape takes as many hex
    // digits as follow: the c of "cheance" would otherwise be read as part of the number.
    return "[Valeur Notes]\r\nValeurEcheance=30\r\n" + options +
           "[Echeance Note]\r\nDatN1=20/06/2004\r\nDatN2=25/08/2004\r\nDatN3=30/08/2004\r\n"
           "DatN4=05/09/2004\r\nDatN5=10/09/2004\r\nDatN6=15/09/2004\r\nDatN7=20/09/2004\r\n"
           "[Titre Note]\r\nTitre 1=Un\r\nTitre 2=Deux\r\nTitre 3=Trois\r\nTitre 4=Quatre\r\n"
           "Titre 5=\r\nTitre 6=\r\nTitre 7=\r\n"
           "[CONFIGURATION]\r\nRappel d'\xE9"
           "cheance=4\r\n";
}

// Looks the button up by its object name, with k counted from 1. findChild gives null when no
// button has that name, and the callers use the result at once.
QToolButton *clearButton(MainWindow &mainWindow, int k)
{
    return mainWindow.findChild<QToolButton *>(QStringLiteral("clearButton%1").arg(k));
}

// What one note shows across its widgets. The defaulted comparison covers each member, so a member
// added here is checked by the tests that compare whole slots.
struct SlotState
{
    QString body;
    QString title;
    // The page's window title, held apart from the title box so that a test sees when one changes
    // without the other.
    QString caption;
    QString dueDate;
    QString daysLeft;
    friend bool operator==(const SlotState &, const SlotState &) = default;
};

SlotState slotState(MainWindow &mainWindow, int k)
{
    // The values must follow the order of the members: all five are QString, so the compiler would
    // accept two of them swapped.
    return {mainWindow.bodyEdit(k)->toPlainText(), mainWindow.titleEdit(k)->text(),
            mainWindow.notePage(k)->windowTitle(), mainWindow.dueDateEdit(k)->text(),
            mainWindow.daysLeftEdit(k)->text()};
}

// The vector counts from 0 and the notes from 1, so note k is at index k - 1.
std::vector<SlotState> allSlots(MainWindow &mainWindow)
{
    std::vector<SlotState> states;
    for (int k = 1; k <= noteCount; ++k)
        states.push_back(slotState(mainWindow, k));
    return states;
}

// Starts each test on a running window with three bodies and seven dates. Google Test builds a new
// fixture object per test, so what one test clears does not reach the next.
class ClearingTest : public ::testing::Test
{
protected:
    ClearingTest()
    {
        // Both files must be in place before start(), which reads them.
        f.writeFile(kNotes, kNotesFile);
        f.writeFile(kSettings, settingsFile());
        mainWindow = &f.start();
        // The tests below begin from the evaluated state: note 1 highlighted, with 5 days left and
        // a row in the due list.
        mainWindow->evaluateAtShowing();
        // Drops what start-up logged, so the tests can compare the whole log with their own boxes.
        f.fakes.log.clear();
    }

    MainWindowFixture f;
    MainWindow *mainWindow = nullptr;
};

TEST_F(ClearingTest, ANoteWithoutBodyCannotBeClearedOnItsOwn)
{
    const std::vector<SlotState> before = allSlots(*mainWindow);
    // A Yes is ready although no question is expected: if one were asked by mistake, note 4 would
    // be cleared and the comparison below would fail.
    f.fakes.dialogs.answers.push_back(true);
    clearButton(*mainWindow, 4)->click();
    EXPECT_EQ(f.fakes.log.events(), QStringList{kNothingToClear});
    EXPECT_EQ(allSlots(*mainWindow), before);
    EXPECT_EQ(mainWindow->titleEdit(4)->text(), QStringLiteral("Quatre"));
}

TEST_F(ClearingTest, ABodyOfTextALineBreakOrBlanksIsClearedAfterYes)
{
    for (int k : {1, 2, 3}) {
        // Guards the premise that a lone line break and blanks count as a body. If loading trimmed
        // them away, the button would give the "nothing to clear" message instead of the question.
        ASSERT_FALSE(mainWindow->bodyEdit(k)->toPlainText().isEmpty()) << k;
        // Taken again at each round, because the notes cleared in earlier rounds stay cleared.
        const std::vector<SlotState> before = allSlots(*mainWindow);
        f.fakes.dialogs.answers.push_back(true);
        clearButton(*mainWindow, k)->click();
        // The log is taken, not just read, so that the next round finds its own question alone.
        EXPECT_EQ(f.fakes.log.take(), QStringList{kClearOneQuestion}) << k;

        // The default title is expected in both the title box and the page caption.
        const QString title = QStringLiteral("Note%1").arg(k);
        // The days-left cell keeps its value until the next evaluation.
        const SlotState cleared{QString(), title, title, kClearedDate, before.at(k - 1).daysLeft};
        EXPECT_EQ(slotState(*mainWindow, k), cleared) << k;
        EXPECT_TRUE(mainWindow->model().bodyLines(k).isEmpty()) << k;
        for (int other = 1; other <= noteCount; ++other) {
            if (other != k) {
                EXPECT_EQ(slotState(*mainWindow, other), before.at(other - 1)) << k << " " << other;
            }
        }
    }
    // Nothing is written until the next save.
    EXPECT_EQ(f.readFile(kNotes), kNotesFile);
    EXPECT_EQ(f.readFile(kSettings), settingsFile());
}

TEST_F(ClearingTest, AnyAnswerButYesChangesNothing)
{
    const std::vector<SlotState> before = allSlots(*mainWindow);
    f.fakes.dialogs.answers.push_back(false);
    mainWindow->clearNote(1);
    mainWindow->clearNote(2); // no answer scripted: the question is dismissed
    // Queued only now: pushed together with the first answer, it would have been used up by the
    // question for note 2, and clearing all would have run without a scripted answer.
    f.fakes.dialogs.answers.push_back(false);
    mainWindow->clearAllNotes();
    EXPECT_EQ(f.fakes.log.events(),
              (QStringList{kClearOneQuestion, kClearOneQuestion, kClearAllQuestion}));
    EXPECT_EQ(allSlots(*mainWindow), before);
}

TEST_F(ClearingTest, HighlightFollowsTheNewDateWhileTheDueListKeepsItsRows)
{
    Ui::MainWindow &ui = mainWindow->ui();
    // Without these two starting conditions the checks after clearing could pass on a note that
    // was never highlighted or listed.
    ASSERT_TRUE(mainWindow->isHighlighted(1));
    ASSERT_EQ(ui.dueList->item(0)->text(), QStringLiteral("Un"));
    f.fakes.dialogs.answers.push_back(true);
    mainWindow->clearNote(1);
    // 31 days ahead is past the longest lead.
    EXPECT_FALSE(mainWindow->isHighlighted(1));
    // Still 20/06 less 15/06, although the due date is now 31 days away: clearing moves the
    // highlight but does not recompute this cell. The list row likewise keeps the old title, Un,
    // where the title box now says Note1.
    EXPECT_EQ(mainWindow->daysLeftEdit(1)->text(), QStringLiteral("5"));
    EXPECT_EQ(ui.dueList->item(0)->text(), QStringLiteral("Un"));
}

TEST_F(ClearingTest, ClearAllBlanksEverySlotAndRefreshesThePrintChoice)
{
    Ui::MainWindow &ui = mainWindow->ui();
    ui.optionsPageButton->click();
    ui.printChoice->button(3)->click(); // the print dialog is cancelled: item 3 stays chosen
    // Opening the print dialog may have left entries that are not part of the clearing checked
    // here.
    f.fakes.log.clear();

    f.fakes.dialogs.answers.push_back(true);
    ui.clearAllButton->click();
    EXPECT_EQ(f.fakes.log.events(), QStringList{kClearAllQuestion});
    for (int k = 1; k <= noteCount; ++k) {
        const QString title = QStringLiteral("Note%1").arg(k);
        EXPECT_EQ(mainWindow->bodyEdit(k)->toPlainText(), QString()) << k;
        EXPECT_EQ(mainWindow->titleEdit(k)->text(), title) << k;
        EXPECT_EQ(mainWindow->notePage(k)->windowTitle(), title) << k;
        EXPECT_EQ(mainWindow->dueDateEdit(k)->text(), kClearedDate) << k;
        EXPECT_FALSE(mainWindow->isHighlighted(k)) << k;
        // The choice lists the notes from index 0, so note k is item k - 1 and must take the new
        // title.
        EXPECT_EQ(ui.printChoice->items().at(k - 1), title) << k;
    }
    // Item 7 comes after the seven notes and is not a title, so the refresh must leave it alone.
    // The chosen index also has to survive the refresh: 3 is note 4.
    EXPECT_EQ(ui.printChoice->items().at(7), QStringLiteral("Toutes les Notes"));
    EXPECT_EQ(ui.printChoice->itemIndex(), 3);
    EXPECT_EQ(mainWindow->daysLeftEdit(1)->text(), QStringLiteral("5"));

    // Closing writes the blank state: no body line, the new titles and dates.
    ASSERT_TRUE(mainWindow->saveForClosing());
    // Empty bodies get no line at all, so with all seven blank the file exists but has no bytes.
    EXPECT_EQ(f.readFile(kNotes), QByteArray());
    const QByteArray settings = f.readFile(kSettings);
    EXPECT_TRUE(settings.contains("Titre 1=Note1\r\n"));
    EXPECT_TRUE(settings.contains("Titre 7=Note7\r\n"));
    // Note 4 had no body and could not have been cleared on its own; clearing all moves its date
    // all the same.
    EXPECT_TRUE(settings.contains("DatN4=16/07/2004\r\n"));
    EXPECT_TRUE(settings.contains("DatN7=16/07/2004\r\n"));
}

TEST(Clearing, ClearAllOnBlankSlotsStillAsksAndMovesEveryDate)
{
    MainWindowFixture f;
    // An empty notes file gives blank bodies without the box that a missing file brings up at
    // start. There is no settings file here.
    f.writeFile(kNotes, {});
    MainWindow &mainWindow = f.start();
    f.fakes.log.clear();
    f.fakes.dialogs.answers.push_back(true);
    mainWindow.clearAllNotes();
    // Unlike clearing one note, clearing all does not look for a body first: it asks even when
    // there is nothing to lose.
    EXPECT_EQ(f.fakes.log.events(), QStringList{kClearAllQuestion});
    for (int k = 1; k <= noteCount; ++k) {
        EXPECT_EQ(mainWindow.dueDateEdit(k)->text(), kClearedDate) << k;
        EXPECT_EQ(mainWindow.notePage(k)->windowTitle(), QStringLiteral("Note%1").arg(k)) << k;
    }
}

TEST(Clearing, TheDateIsThirtyOneCalendarDaysOnWhateverTheHour)
{
    struct Case
    {
        QDateTime now;
        const char *expected;
    };
    // The dates tell 31 days from one month. From 31/01/2004, 29 days reach 29/02 and two more
    // 02/03; in 2003, 28 days reach 28/02 and three more 03/03. The late hours show that the time
    // of day does not push the result on by a day.
    const Case cases[] = {
        {QDateTime(QDate(2004, 1, 31), QTime(23, 59, 59, 999)), "02/03/2004"}, // leap February
        {QDateTime(QDate(2003, 1, 31), QTime(0, 0)), "03/03/2003"},
        {QDateTime(QDate(2004, 11, 30), QTime(23, 59)), "31/12/2004"},
        {QDateTime(QDate(2004, 12, 31), QTime(12, 0)), "31/01/2005"},
    };
    for (const Case &c : cases) {
        MainWindowFixture f;
        f.writeFile(kNotes, kNotesFile);
        // Set before start(), so the whole run sees the case's date.
        f.fakes.clock.set(c.now);
        MainWindow &mainWindow = f.start();
        f.fakes.dialogs.answers.push_back(true);
        mainWindow.clearNote(1);
        EXPECT_EQ(mainWindow.dueDateEdit(1)->text(), QString::fromLatin1(c.expected)) << c.expected;
    }
}

TEST(Clearing, ClearAllReadsTheClockAgainForEachSlot)
{
    MainWindowFixture f;
    f.writeFile(kNotes, {});
    // One second before midnight: 30 June plus 31 days is 31 July, while 1 July plus 31 days is 1
    // August.
    f.fakes.clock.set(QDateTime(QDate(2004, 6, 30), QTime(23, 59, 59)));
    MainWindow &mainWindow = f.start();
    // Midnight strikes once slot 3 has its date.
    QObject::connect(mainWindow.dueDateEdit(3), &QLineEdit::textChanged, mainWindow.dueDateEdit(3),
                     [&f] { f.fakes.clock.set(QDateTime(QDate(2004, 7, 1), QTime(0, 0))); });
    f.fakes.dialogs.answers.push_back(true);
    mainWindow.clearAllNotes();
    // The change to slot 3's text moves the clock, so slots 1 to 3 count from 30 June and slots 4
    // to 7 from 1 July. This split holds only while the slots are cleared in ascending order.
    const QStringList expected = {QStringLiteral("31/07/2004"), QStringLiteral("31/07/2004"),
                                  QStringLiteral("31/07/2004"), QStringLiteral("01/08/2004"),
                                  QStringLiteral("01/08/2004"), QStringLiteral("01/08/2004"),
                                  QStringLiteral("01/08/2004")};
    for (int k = 1; k <= noteCount; ++k)
        EXPECT_EQ(mainWindow.dueDateEdit(k)->text(), expected.at(k - 1)) << k;
}

// Colour and font of the notes.

const QByteArray kRedArialOptions = "[OPTIONS NOTES]\r\nCouleur du Fond=255\r\n"
                                    "Police de caract\xE9res=Arial\r\n"
                                    "Couleur de la Police de caract\xE9res=32768\r\n"
                                    "Taille de la Police de caract\xE9res=12\r\n";

// How a note's box is drawn. The styles are separate members because a font chosen in the dialog
// may carry styles that the boxes must not take.
struct Look
{
    QColor background;
    QString family;
    // QFont gives -1 here for a font sized in pixels, so such a font would show up as a mismatch.
    int pointSize;
    bool bold;
    bool italic;
    bool underline;
    QColor text;
    friend bool operator==(const Look &, const Look &) = default;
};

// Google Test finds this by argument-dependent lookup, so it must stay in the same namespace as
// Look. Without it a failed comparison would print raw bytes.
void PrintTo(const Look &look, std::ostream *out)
{
    *out << look.background.name().toStdString() << " " << look.family.toStdString() << " "
         << look.pointSize << (look.bold ? " bold" : "") << (look.italic ? " italic" : "")
         << (look.underline ? " underline" : "") << " " << look.text.name().toStdString();
}

Look memoLook(MainWindow &mainWindow, int k)
{
    const QPlainTextEdit *memo = mainWindow.bodyEdit(k);
    const QFont font = memo->font();
    return {memo->palette().color(QPalette::Base),
            font.family(),
            font.pointSize(),
            font.bold(),
            font.italic(),
            font.underline(),
            memo->palette().color(QPalette::Text)};
}

void expectAllMemos(MainWindow &mainWindow, const Look &look)
{
    for (int k = 1; k <= noteCount; ++k)
        EXPECT_EQ(memoLook(mainWindow, k), look) << k;
}

// Starts on a settings file that already has a colour and a font, neither of them the dialogs' own
// starting values, so the tests can tell the two apart.
class AppearanceTest : public ::testing::Test
{
protected:
    AppearanceTest()
    {
        f.writeFile(kNotes, kNotesFile);
        f.writeFile(kSettings, settingsFile(kRedArialOptions));
        mainWindow = &f.start();
        f.fakes.log.clear();
    }

    // Sends a real press and release to the middle of the widget, so the test also covers the way
    // from the mouse to the dialog.
    void clickSwatch(QWidget *swatch) { QTest::mouseClick(swatch, Qt::LeftButton); }

    MainWindowFixture f;
    MainWindow *mainWindow = nullptr;
    // The look kRedArialOptions must give. A stored colour has red in its low byte, then green,
    // then blue: 255 is (255, 0, 0) and 32768, or 0x8000, is (0, 128, 0). Bold is expected though
    // the file has no entry for it.
    const Look stored{QColor(255, 0, 0), QStringLiteral("Arial"), 12, true, false, false,
                      QColor(0, 128, 0)};
};

TEST_F(AppearanceTest, ColourDialogOpensOnBlackThenOnTheLastConfirmedColour)
{
    Ui::MainWindow &ui = mainWindow->ui();
    expectAllMemos(*mainWindow, stored);

    const QColor blue(0, 0, 255);
    f.fakes.dialogs.colours.push_back(blue);
    clickSwatch(ui.colourSwatch);
    // An empty optional is a cancelled dialog. The third click has no answer queued and must
    // change nothing either.
    f.fakes.dialogs.colours.push_back(std::nullopt);
    clickSwatch(ui.colourSwatch);
    clickSwatch(ui.colourSwatch);

    // The first dialog opens on black although the notes are red. The third opening shows that the
    // cancelled second one did not replace the confirmed blue.
    EXPECT_EQ(f.fakes.dialogs.colourInitials, (QList<QColor>{Qt::black, blue, blue}));
    // Blue sits in the high byte of the stored number, the reverse of the usual RRGGBB reading.
    EXPECT_EQ(mainWindow->model().appearance().noteColour, 0xFF0000);
    EXPECT_EQ(ui.colourSwatch->palette().color(QPalette::Window), blue);
    Look blueLook = stored;
    blueLook.background = blue;
    expectAllMemos(*mainWindow, blueLook);
    // The font is not touched by a colour.
    EXPECT_EQ(mainWindow->model().appearance().fontName, QStringLiteral("Arial"));
    EXPECT_EQ(f.fakes.log.events(), QStringList(3, QStringLiteral("color dialog")));
}

TEST_F(AppearanceTest, FontDialogOpensOnItsOwnFontThenOnTheLastConfirmedChoice)
{
    Ui::MainWindow &ui = mainWindow->ui();
    QFont chosen(QStringLiteral("Courier New"), 14);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    chosen.setBold(false);
    const QColor darkRed(128, 0, 0);
    f.fakes.dialogs.fonts.push_back(FontChoice{chosen, darkRed});
    clickSwatch(ui.fontSwatch);
    f.fakes.dialogs.fonts.push_back(std::nullopt);
    clickSwatch(ui.fontSwatch);
    clickSwatch(ui.fontSwatch);

    const QList<FontChoice> &initials = f.fakes.dialogs.fontInitials;
    ASSERT_EQ(initials.size(), 3);
    // MS Sans Serif 8 pt in the window-text colour, no style, whatever the notes' font.
    EXPECT_EQ(initials.at(0).font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(initials.at(0).font.pointSize(), 8);
    EXPECT_FALSE(initials.at(0).font.bold());
    EXPECT_FALSE(initials.at(0).font.italic());
    EXPECT_EQ(initials.at(0).colour, mainWindow->palette().color(QPalette::WindowText));
    for (int i : {1, 2}) {
        // The whole font is compared, italic and underline included: the dialog remembers the
        // styles that the boxes leave out.
        EXPECT_EQ(initials.at(i).font, chosen) << i;
        EXPECT_EQ(initials.at(i).colour, darkRed) << i;
    }

    // Face, colour and size only: the boxes stay bold and take neither italic nor underline.
    expectAllMemos(*mainWindow, {QColor(255, 0, 0), QStringLiteral("Courier New"), 14, true, false,
                                 false, darkRed});
    EXPECT_EQ(ui.fontSwatch->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(ui.fontSwatch->font().pointSize(), 14);
    EXPECT_FALSE(ui.fontSwatch->font().italic());
    EXPECT_EQ(ui.fontSwatch->palette().color(QPalette::WindowText), darkRed);
    // Dark red (128, 0, 0) is 128 in the low byte.
    EXPECT_EQ(mainWindow->model().appearance().fontColour, 128);
    EXPECT_EQ(mainWindow->model().appearance().fontSize, 14);
}

TEST_F(AppearanceTest, CancellingEitherDialogChangesNothingShownOrStored)
{
    f.fakes.dialogs.colours.push_back(std::nullopt);
    f.fakes.dialogs.fonts.push_back(std::nullopt);
    mainWindow->chooseNoteColour();
    mainWindow->chooseNoteFont();
    expectAllMemos(*mainWindow, stored);
    EXPECT_EQ(mainWindow->model().appearance().noteColour, 255);
    EXPECT_EQ(mainWindow->model().appearance().fontName, QStringLiteral("Arial"));
    EXPECT_EQ(mainWindow->model().appearance().fontColour, 32768);
    EXPECT_EQ(mainWindow->model().appearance().fontSize, 12);
    ASSERT_TRUE(mainWindow->saveForClosing());
    // Byte for byte the section the run started with, so a cancelled dialog does not reach the
    // file through the closing save either.
    EXPECT_TRUE(f.readFile(kSettings).contains(kRedArialOptions));
}

TEST_F(AppearanceTest, AChoiceSurvivesARestartWithItsSizeInPoints)
{
    QFont arial(QStringLiteral("Arial"), 12);
    // Set so that the look expected below, with italic false, proves the style is dropped both on
    // choosing and after the restart.
    arial.setItalic(true);
    const QColor darkRed(128, 0, 0);
    f.fakes.dialogs.fonts.push_back(FontChoice{arial, darkRed});
    f.fakes.dialogs.colours.push_back(QColor(255, 255, 0));
    mainWindow->chooseNoteFont();
    mainWindow->chooseNoteColour();
    const Look chosen{
        QColor(255, 255, 0), QStringLiteral("Arial"), 12, true, false, false, darkRed};
    expectAllMemos(*mainWindow, chosen);
    ASSERT_TRUE(mainWindow->saveForClosing());
    // Yellow is 255 + 255 * 256 = 65535 in the stored order, and dark red is 128.
    EXPECT_TRUE(f.readFile(kSettings).contains("[OPTIONS NOTES]\r\nCouleur du Fond=65535\r\n"
                                               "Police de caract\xE9res=Arial\r\n"
                                               "Couleur de la Police de caract\xE9res=128\r\n"
                                               "Taille de la Police de caract\xE9res=12\r\n"));

    f.stop();
    MainWindow &again = f.start();
    expectAllMemos(again, chosen);
    // A new run's dialogs start on their own values again.
    again.chooseNoteColour();
    // No answers are queued for these two dialogs; they are opened for the starting values they
    // record, read from the end of each list.
    again.chooseNoteFont();
    EXPECT_EQ(f.fakes.dialogs.colourInitials.back(), QColor(Qt::black));
    EXPECT_EQ(f.fakes.dialogs.fontInitials.back().font.family(), QStringLiteral("MS Sans Serif"));
}

TEST_F(AppearanceTest, AFontGivenInPixelsIsStoredInPoints)
{
    QFont pixels(QStringLiteral("Arial"));
    // A font sized this way has no point size of its own: pointSize() gives -1, which must not end
    // up in the settings.
    pixels.setPixelSize(20);
    f.fakes.dialogs.fonts.push_back(FontChoice{pixels, Qt::black});
    mainWindow->chooseNoteFont();
    // The exact result depends on the screen's resolution (20 pixels are 15 points at 96 dpi), so
    // the test asks for a lower bound and for the box to agree with the model.
    EXPECT_GT(mainWindow->model().appearance().fontSize, 8);
    EXPECT_EQ(mainWindow->bodyEdit(1)->font().pointSize(),
              mainWindow->model().appearance().fontSize);
}

// The box wraps a long paragraph at its width in its font; the notes file keeps the one
// line typed, at the small font and at the large one, and gives it back as one line.
TEST_F(AppearanceTest, ALongParagraphIsSavedAndReadBackAsOneLineAtAnyFont)
{
    const QString longLine =
        QStringLiteral("Une ligne assez longue pour passer sur plusieurs lignes de la boite, "
                       "et plus encore quand la police devient grande");
    mainWindow->bodyEdit(5)->setPlainText(longLine);
    // Note 4 has no body and so no line, which puts N5 straight after N3. The text is plain enough
    // for Latin-1 to hold it without loss.
    const QByteArray expected = kNotesFile + "N5!" + longLine.toLatin1() + "\r\n";
    ASSERT_TRUE(mainWindow->saveForClosing());
    EXPECT_EQ(f.readFile(kNotes), expected);

    f.fakes.dialogs.fonts.push_back(FontChoice{QFont(QStringLiteral("Arial"), 24), Qt::black});
    mainWindow->chooseNoteFont();
    // At 24 points the paragraph wraps over more rows, but wrapping is layout only: the model must
    // still give a single line.
    EXPECT_EQ(mainWindow->model().bodyLines(5), QStringList{longLine});
    ASSERT_TRUE(mainWindow->saveForClosing());
    EXPECT_EQ(f.readFile(kNotes), expected);

    // Read back at the large font, and saved again unchanged.
    f.stop();
    // The pointer moves to the new run's window, since the old one belonged to the run just
    // stopped.
    mainWindow = &f.start();
    // Makes sure the large font came back from the settings; otherwise the checks below would
    // repeat the small-font case.
    ASSERT_EQ(mainWindow->bodyEdit(5)->font().pointSize(), 24);
    EXPECT_EQ(mainWindow->model().bodyLines(5), QStringList{longLine});
    ASSERT_TRUE(mainWindow->saveForClosing());
    EXPECT_EQ(f.readFile(kNotes), expected);
}

} // namespace
} // namespace tavirel::test
