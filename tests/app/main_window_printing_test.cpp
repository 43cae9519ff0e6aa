// Printing one note or all notes from the print choice, and the all-notes overview.
#include "main_window_fixture.h"

#include "gui/controls/page_control.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_main_window.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tavirel::test {
namespace {

// Drives the print choice and the overview button of a main window started from files on disk,
// with a fake printing service standing behind the print dialog. A test queues the number of
// copies the dialog is to return, clicks an item, then compares the finished jobs and the event
// log with what it expects. The same two helpers build the reference text for both paper and
// overview, so the tests hold the two outputs to one layout. Files have to be written before the
// window starts, and the log is cleared after that so that startup events don't count.
const QString kNotes = QStringLiteral("Notes.not");
const QString kSettings = QStringLiteral("Tavirel.ini");
const QString kSeparator = QString(40, QLatin1Char('*'));

// Notes 1 and 3 have bodies, note 2 an empty title, note 7 a due date that is no date.
const QByteArray kNotesFile = "N1!Acheter du pain\r\nN1!et du caf\xE9\r\nN3!Appeler\r\n";
// Bytes as stored on disk, one per accented letter. The last key is split after \xE9 because the
// following "c" is a hexadecimal digit and would otherwise be read as part of the escape.
const QByteArray kSettingsFile =
    "[Valeur Notes]\r\nValeurEcheance=30\r\n"
    "[Echeance Note]\r\nDatN1=20/06/2004\r\nDatN2=25/06/2004\r\nDatN3=30/06/2004\r\n"
    "DatN4=05/07/2004\r\nDatN5=10/07/2004\r\nDatN6=15/07/2004\r\nDatN7=pas une date\r\n"
    "[Titre Note]\r\nTitre 1=Courses\r\nTitre 2=\r\nTitre 3=T\xE9l\xE9phone\r\n"
    "Titre 4=Quatre\r\nTitre 5=Cinq\r\nTitre 6=Six\r\nTitre 7=Sept\r\n"
    "[CONFIGURATION]\r\nRappel d'\xE9"
    "cheance=4\r\n";

// What note k prints with the files above.
QStringList expectedBlock(int k)
{
    static const QStringList titles = {QStringLiteral("Courses"),   QString(),
                                       QStringLiteral("Téléphone"), QStringLiteral("Quatre"),
                                       QStringLiteral("Cinq"),      QStringLiteral("Six"),
                                       QStringLiteral("Sept")};
    // The last entry is expected back word for word: printing copies the text of the date and
    // doesn't parse it.
    static const QStringList dates = {QStringLiteral("20/06/2004"),  QStringLiteral("25/06/2004"),
                                      QStringLiteral("30/06/2004"),  QStringLiteral("05/07/2004"),
                                      QStringLiteral("10/07/2004"),  QStringLiteral("15/07/2004"),
                                      QStringLiteral("pas une date")};
    // Every block has these three lines, the blank one included, even when title, date and body
    // are all empty. k runs from 1 to 7, hence the k - 1.
    QStringList lines{QStringLiteral("Notes : ") + titles.at(k - 1),
                      QStringLiteral("Date d'écheance : ") + dates.at(k - 1), QString()};
    if (k == 1)
        lines << QStringLiteral("Acheter du pain") << QStringLiteral("et du café");
    if (k == 3)
        lines << QStringLiteral("Appeler");
    return lines;
}

// Separators go only between blocks: seven blocks of three lines and six separators make 27 lines,
// before any body line is added.
QStringList expectedAllNotes()
{
    QStringList lines;
    for (int k = 1; k <= noteCount; ++k) {
        if (k > 1)
            lines << kSeparator;
        lines << expectedBlock(k);
    }
    return lines;
}

class PrintingTest : public ::testing::Test
{
protected:
    PrintingTest()
    {
        f.writeFile(kNotes, kNotesFile);
        f.writeFile(kSettings, kSettingsFile);
        // The window reads both files as it starts, so they must exist by now.
        mainWindow = &f.start();
        mainWindow->showOptionsPage();
        f.fakes.log.clear();
    }

    // Items 0 to 6 stand for notes 1 to 7 and item 7 for all notes; an itemIndex() of -1 means
    // that none is chosen.
    RadioGroup &choice() { return *mainWindow->ui().printChoice; }
    // A user's click on item i of the print choice.
    void choose(int i) { choice().button(i)->click(); }
    FakePrinting &printing() { return f.fakes.printing; }

    MainWindowFixture f;
    // Refers to the window that f started; it is not deleted here.
    MainWindow *mainWindow = nullptr;
};

TEST_F(PrintingTest, EachItemPrintsItsNoteAndTheLastAllNotes)
{
    for (int item = 0; item <= 7; ++item) {
        // Each print uses up one queued answer, here a single copy. With none queued the dialog
        // counts as cancelled.
        printing().answers.push_back(1);
        choose(item);
        ASSERT_EQ(printing().jobs.size(), 1) << item;
        const QStringList expected = item < 7 ? expectedBlock(item + 1) : expectedAllNotes();
        EXPECT_EQ(printing().jobs.front(), expected) << item;
        // A finished print clears the choice, which is what lets the same item be clicked again.
        EXPECT_EQ(choice().itemIndex(), -1) << item;
        // The fake keeps adding to its jobs, so the size check of the next round needs an empty
        // list.
        printing().jobs.clear();
    }
    // All notes: 27 lines plus the three body lines, no separator at either end.
    EXPECT_EQ(expectedAllNotes().size(), 30);
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error")).isEmpty());
}

// Stands outside the PrintingTest fixture, whose constructor would fill in titles, dates and
// bodies. Only an empty notes file is written here.
TEST(Printing, SevenEmptyNotesPrintTwentySevenLines)
{
    MainWindowFixture empty;
    empty.writeFile(kNotes, {});
    MainWindow &blank = empty.start();
    empty.fakes.printing.answers.push_back(1);
    blank.ui().printChoice->button(7)->click();
    ASSERT_EQ(empty.fakes.printing.jobs.size(), 1);
    const QStringList lines = empty.fakes.printing.jobs.front();
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines.front(), QStringLiteral("Notes : "));
    EXPECT_EQ(lines.back(), QString());
    EXPECT_EQ(lines.count(kSeparator), 6);
}

// With the index at -1 the command returns before the dialog, as the empty log shows.
TEST_F(PrintingTest, NoItemChosenPrintsNothing)
{
    mainWindow->printChosen();
    EXPECT_TRUE(f.fakes.log.events().isEmpty());
}

TEST_F(PrintingTest, CancelKeepsTheChoiceSoTheSameItemPrintsNothingUntilAnotherIsChosen)
{
    choose(2); // no answer scripted: the dialog is cancelled
    EXPECT_EQ(f.fakes.log.take(), QStringList{QStringLiteral("print dialog")});
    EXPECT_EQ(choice().itemIndex(), 2);
    EXPECT_TRUE(choice().button(2)->isChecked());

    // The item is still checked, so clicking it changes nothing in the group and no dialog opens.
    choose(2);
    EXPECT_TRUE(f.fakes.log.events().isEmpty());

    printing().answers.push_back(1);
    choose(0);
    ASSERT_EQ(printing().jobs.size(), 1);
    EXPECT_EQ(printing().jobs.front(), expectedBlock(1));
    EXPECT_EQ(choice().itemIndex(), -1);
    EXPECT_FALSE(choice().button(0)->isChecked());
}

// Accepting the dialog with no copies differs from cancelling it: the choice is cleared. The
// second round relies on this, since item 7 could not open the dialog again if it had stayed
// checked.
TEST_F(PrintingTest, NoCopyPrintsNothingAndClearsTheChoice)
{
    for (const int copies : {0, -1}) {
        printing().answers.push_back(copies);
        choose(7);
        EXPECT_EQ(f.fakes.log.take(), QStringList{QStringLiteral("print dialog")}) << copies;
        EXPECT_EQ(choice().itemIndex(), -1) << copies;
    }
}

TEST_F(PrintingTest, EachCopyIsAJobOfItsOwnAndTheSameItemCanPrintAgain)
{
    printing().answers.push_back(3);
    choose(0);
    // One dialog answer of 3 gives three separate jobs with the same text, each with its own begin
    // and end.
    EXPECT_EQ(printing().jobs, QList<QStringList>(3, expectedBlock(1)));
    const QStringList events = f.fakes.log.take();
    EXPECT_EQ(events.count(QStringLiteral("print dialog")), 1);
    EXPECT_EQ(events.count(QStringLiteral("job: begin")), 3);
    EXPECT_EQ(events.count(QStringLiteral("job: end")), 3);
    EXPECT_EQ(choice().itemIndex(), -1);

    printing().answers.push_back(1);
    choose(0);
    // Three jobs from the first print and one from the second.
    EXPECT_EQ(printing().jobs.size(), 4);
}

// Item 2 prints note 3, whose block has four lines. Each case makes another stage fail and lists
// the exact events up to the error, so anything printed after the failure would show up as an
// extra event.
TEST_F(PrintingTest, AFailureStopsThePrintShowsItsMessageAndKeepsTheChoice)
{
    struct Case
    {
        const char *name;
        void (*arm)(FakePrinting &);
        QStringList events;
    };
    const QString line1 = QStringLiteral("job: line Notes : Téléphone");
    const Case cases[] = {
        {"begin",
         [](FakePrinting &p) { p.failOnBegin = true; },
         {QStringLiteral("print dialog"),
          QStringLiteral("error: Impossible de démarrer l'impression.")}},
        {"line",
         [](FakePrinting &p) { p.failOnLine = 2; },
         {QStringLiteral("print dialog"), QStringLiteral("job: begin"), line1,
          QStringLiteral("error: Erreur d'écriture sur l'imprimante.")}},
        {"end",
         [](FakePrinting &p) { p.failOnEnd = true; },
         {QStringLiteral("print dialog"), QStringLiteral("job: begin"), line1,
          QStringLiteral("job: line Date d'écheance : 30/06/2004"), QStringLiteral("job: line "),
          QStringLiteral("job: line Appeler"),
          QStringLiteral("error: Impossible de terminer l'impression.")}},
    };
    for (const Case &c : cases) {
        // A new window for each case, because the armed failure and the kept choice would carry
        // over into the next one.
        MainWindowFixture g;
        g.writeFile(kNotes, kNotesFile);
        g.writeFile(kSettings, kSettingsFile);
        MainWindow &printingForm = g.start();
        g.fakes.log.clear();
        c.arm(g.fakes.printing);
        // Three copies are asked for, so that going on after the failure would show as a second
        // job.
        g.fakes.printing.answers.push_back(3);
        printingForm.ui().printChoice->button(2)->click();
        // Neither the other lines nor the other copies are printed.
        EXPECT_EQ(g.fakes.log.events(), c.events) << c.name;
        EXPECT_TRUE(g.fakes.printing.jobs.isEmpty()) << c.name;
        EXPECT_EQ(printingForm.ui().printChoice->itemIndex(), 2) << c.name;
    }
}

TEST_F(PrintingTest, TheTextIsTakenAsTheControlsShowItAtPrintTime)
{
    mainWindow->titleEdit(5)->setText(QStringLiteral("  espaces  "));
    mainWindow->dueDateEdit(5)->setText(QStringLiteral("31/02/2004"));
    mainWindow->model().setBodyLines(5, {QString(), QStringLiteral("fin")});
    printing().answers.push_back(1);
    choose(4);
    ASSERT_EQ(printing().jobs.size(), 1);
    // The title keeps its outer spaces and the impossible date is printed as typed. The two empty
    // strings are the block's own blank line and the empty first line of the body.
    EXPECT_EQ(printing().jobs.front(), (QStringList{QStringLiteral("Notes :   espaces  "),
                                                    QStringLiteral("Date d'écheance : 31/02/2004"),
                                                    QString(), QString(), QStringLiteral("fin")}));
}

// The overview.

QStringList overviewLines(MainWindow &mainWindow)
{
    // Empty lines are kept by the split, so list positions match the line numbers of the view.
    return mainWindow.ui().allNotesView->toPlainText().split(QLatin1Char('\n'));
}

TEST_F(PrintingTest, OverviewShowsTheAllNotesTextReadOnlyOnItsPage)
{
    Ui::MainWindow &ui = mainWindow->ui();
    ui.allNotesButton->click();
    EXPECT_EQ(overviewLines(*mainWindow), expectedAllNotes());
    EXPECT_EQ(ui.pages->activePage(), ui.allNotesPage);
    EXPECT_TRUE(ui.allNotesView->isReadOnly());
    EXPECT_EQ(ui.allNotesView->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Nothing else moves: no dialog, no print, the choice and the files as they were.
    EXPECT_TRUE(f.fakes.log.events().isEmpty());
    EXPECT_EQ(ui.printChoice->itemIndex(), -1);
    // Byte for byte as written by the constructor: showing the overview saves nothing.
    EXPECT_EQ(f.readFile(kNotes), kNotesFile);
    EXPECT_EQ(f.readFile(kSettings), kSettingsFile);
}

TEST_F(PrintingTest, OverviewIsASnapshotRebuiltOnEachCommand)
{
    Ui::MainWindow &ui = mainWindow->ui();
    ui.allNotesButton->click();
    mainWindow->model().setBodyLines(7, {QStringLiteral("ajout")});
    mainWindow->titleEdit(1)->setText(QStringLiteral("Nouveau"));
    // Both edits are in place, yet the view still holds the text of the first click.
    EXPECT_EQ(overviewLines(*mainWindow), expectedAllNotes());

    ui.allNotesButton->click();
    QStringList expected = expectedAllNotes();
    expected[0] = QStringLiteral("Notes : Nouveau");
    expected << QStringLiteral("ajout");
    // Shown once, not appended to the first text; the last line is note 7's body.
    EXPECT_EQ(overviewLines(*mainWindow), expected);
}

// A paragraph typed as one long line is one line of the print (the printer breaks it at the
// page's width) and one line of the overview, which wraps it at its own width, every word in
// view.
TEST_F(PrintingTest, ALongBodyLineIsPrintedAndShownAsOneLine)
{
    // Twelve phrases of 23 characters and eleven spaces, 287 characters without a line break.
    const QString paragraph =
        QStringList(12, QStringLiteral("une phrase assez longue")).join(QLatin1Char(' '));
    mainWindow->bodyEdit(2)->setPlainText(paragraph);
    QStringList block = expectedBlock(2);
    block << paragraph;

    printing().answers.push_back(1);
    choose(1);
    ASSERT_EQ(printing().jobs.size(), 1);
    EXPECT_EQ(printing().jobs.front(), block);

    Ui::MainWindow &ui = mainWindow->ui();
    mainWindow->show();
    ui.allNotesButton->click();
    QStringList expected = expectedAllNotes();
    expected.insert(9, paragraph); // note 1's five lines, a separator, note 2's three lines
    ASSERT_EQ(expected.at(6), QStringLiteral("Notes : "));
    EXPECT_EQ(overviewLines(*mainWindow), expected);
    // Each line of the text is one block of the document, so its position in the list is also its
    // block number.
    const QTextBlock shown =
        ui.allNotesView->document()->findBlockByNumber(int(expected.indexOf(paragraph)));
    ASSERT_EQ(shown.text(), paragraph);
    // Laid out once on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    // Wrapping depends on the real width of the view, so the window must be exposed and painted
    // before the lines are counted.
    ui.allNotesView->viewport()->repaint();
    // One block over more than two visual lines, with no horizontal scroll range left, shows that
    // the paragraph wraps inside the view.
    EXPECT_GT(shown.layout()->lineCount(), 2);
    EXPECT_EQ(ui.allNotesView->horizontalScrollBar()->maximum(), 0);
}

TEST(Overview, SevenEmptyNotesShowTwentySevenLinesEndingWithNoteSevensEmptyLine)
{
    MainWindowFixture f;
    f.writeFile(kNotes, {});
    MainWindow &mainWindow = f.start();
    mainWindow.showAllNotes();
    // The second call must replace the text; appending would give more than 27 lines.
    mainWindow.showAllNotes();
    const QStringList lines = overviewLines(mainWindow);
    ASSERT_EQ(lines.size(), 27);
    // Each of the six notes before it takes three lines and a separator, so note 7 starts at 6 × 4
    // = 24.
    EXPECT_EQ(lines.at(24), QStringLiteral("Notes : "));
    EXPECT_EQ(lines.at(25), QStringLiteral("Date d'écheance : "));
    EXPECT_EQ(lines.back(), QString());
    EXPECT_EQ(lines.count(kSeparator), 6);
}

} // namespace
} // namespace tavirel::test
