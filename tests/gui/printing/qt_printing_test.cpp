/*
 * Drives QtPrinting through its real print dialog, then reads the PDFs it produces back as text
 * and compares them with the lines sent. Each test first arms an action on the coming dialog, then
 * calls choosePrinter, which yields the chosen number of copies or nothing. Jobs are then printed
 * one per copy on the same printer object that the dialog configured. Most tests write PDF files
 * to a temporary folder; the last sends its jobs through a CUPS queue and finds them again by job
 * number.
 */
#include "gui/printing/qt_printing.h"

#include "core/printing/notes_text.h"
#include "pdf_text.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/modal_dialog.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// Call this before choosePrinter: the action has to be waiting when the dialog appears.
void whenPrintDialogShows(const std::function<void(QPrintDialog &)> &action)
{
    test::whenModalShows<QPrintDialog>(action);
}

// Asks for `copies` copies in the dialog's own copies box and confirms.
void confirmWithCopies(QPrintDialog &dialog, int copies)
{
    // The box is found by its Qt object name, so this relies on how Qt builds its own dialog.
    auto *copiesBox = dialog.findChild<QSpinBox *>(QStringLiteral("copies"));
    if (!copiesBox) {
        ADD_FAILURE() << "the print dialog has no copies box";
        // ADD_FAILURE does not stop the test, so the dialog is closed here to let choosePrinter
        // return.
        dialog.reject();
        return;
    }
    copiesBox->setValue(copies);
    dialog.accept();
}

// Covers accents, the euro sign, an empty line inside a note, and unfilled notes between the two
// filled ones.
QStringList sampleText()
{
    AllNotes notes;
    notes[0] = {"Courses", "12/05/2026", {"Pain, œufs, crème fraîche", "", "Café à 5 €"}, {}, {}};
    notes[4] = {"Médecin", "03/11/2026", {"Rendez-vous à 9 h"}, {}, {}};
    return allNotesText(notes);
}

class QtPrintingTest : public testing::Test
{
protected:
    QtPrintingTest()
    {
        m_printing.printer().setOutputFormat(QPrinter::PdfFormat);
        m_printing.printer().setOutputFileName(m_folder.filePath("notes.pdf"));
    }

    // The print commands' loop: one job per copy, each with the whole text.
    void printCopies(int copies, const QStringList &lines, const QString &fileStem = {})
    {
        // With a stem, each job gets its own file: "copie" and 3 copies give copie1.pdf to
        // copie3.pdf. Without one, the printer's current output is left alone, as the queue test
        // needs. The name is set before beginJob so that it applies to that job.
        for (int copy = 1; copy <= copies; ++copy) {
            if (!fileStem.isEmpty())
                m_printing.printer().setOutputFileName(
                    m_folder.filePath(QStringLiteral("%1%2.pdf").arg(fileStem).arg(copy)));
            const std::unique_ptr<PrintJob> job = m_printing.beginJob();
            for (const QString &line : lines)
                job->writeLine(line);
            job->end();
        }
    }

    // Declared before m_printing, so the folder is destroyed after the printer that writes into
    // it.
    QTemporaryDir m_folder;
    QtPrinting m_printing;
};

TEST_F(QtPrintingTest, CancelledDialogGivesNothing)
{
    whenPrintDialogShows([](QPrintDialog &dialog) { dialog.reject(); });
    EXPECT_EQ(m_printing.choosePrinter(), std::nullopt);
}

TEST_F(QtPrintingTest, ConfirmedDialogGivesTheCopiesAndEachJobPrintsOnce)
{
    whenPrintDialogShows([](QPrintDialog &dialog) { confirmWithCopies(dialog, 3); });
    EXPECT_EQ(m_printing.choosePrinter(), 3);
    // The count is handed to the caller, not left on the printer; otherwise three jobs of three
    // copies would give nine.
    EXPECT_EQ(m_printing.printer().copyCount(), 1);

    const QStringList lines = sampleText();
    printCopies(3, lines, QStringLiteral("copie"));
    for (int copy = 1; copy <= 3; ++copy) {
        const QString path = m_folder.filePath(QStringLiteral("copie%1.pdf").arg(copy));
        SCOPED_TRACE(path.toStdString());
        const QList<test::PdfPage> pages = test::readPdf(path);
        // Fatal, because pages[0] is read next.
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].lines, test::visibleLines(lines));
    }

    // The dialog opens again on what was chosen last, at one copy.
    whenPrintDialogShows([](QPrintDialog &dialog) { dialog.accept(); });
    EXPECT_EQ(m_printing.choosePrinter(), 1);
}

// The completed jobs of a CUPS queue, by number.
QSet<int> completedJobs(const QString &queue)
{
    // If lpstat cannot start or prints nothing, the result is an empty set.
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"),
                 {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue});
    lpstat.waitForFinished(30000);
    QSet<int> jobs;
    // A line starting "PDF-12 " gives 12. The multiline option lets ^ match at every line, and the
    // queue name is escaped to be taken literally.
    const QRegularExpression jobPattern(
        QStringLiteral("^%1-(\\d+)\\s").arg(QRegularExpression::escape(queue)),
        QRegularExpression::MultilineOption);
    auto matches = jobPattern.globalMatch(QString::fromUtf8(lpstat.readAllStandardOutput()));
    while (matches.hasNext())
        jobs.insert(matches.next().captured(1).toInt());
    return jobs;
}

// Needs the CUPS queue "PDF" on the cups-pdf back end, whose files land in TAVIREL_CUPS_OUT;
// the test command sets both up and sets TAVIREL_HAVE_CUPS=1.
TEST_F(QtPrintingTest, ThreeCopiesThroughACupsQueueAreThreeJobsWithTheWholeText)
{
    if (qEnvironmentVariable("TAVIREL_HAVE_CUPS") != QLatin1String("1"))
        GTEST_SKIP() << "no CUPS printer (TAVIREL_HAVE_CUPS is not 1)";
    const QString queue = QStringLiteral("PDF");
    const QDir out(qEnvironmentVariable("TAVIREL_CUPS_OUT"));
    ASSERT_FALSE(out.path().isEmpty()) << "TAVIREL_CUPS_OUT is not set";

    // Undoes the fixture's PDF file output so that jobs go to the queue.
    m_printing.printer().setOutputFileName(QString());
    m_printing.printer().setOutputFormat(QPrinter::NativeFormat);
    m_printing.printer().setPrinterName(queue);
    ASSERT_TRUE(m_printing.printer().isValid());

    whenPrintDialogShows([](QPrintDialog &dialog) { confirmWithCopies(dialog, 3); });
    const std::optional<int> copies = m_printing.choosePrinter();
    ASSERT_EQ(copies, 3);
    ASSERT_EQ(m_printing.printer().printerName(), queue);

    // Taken before printing, so older jobs are subtracted: {4, 5} before and {4, 5, 6, 7, 8} after
    // leave {6, 7, 8}. Another program's job completing on this queue meanwhile would be counted
    // too.
    const QSet<int> before = completedJobs(queue);
    const QStringList lines = sampleText();
    printCopies(*copies, lines);

    // Each job's file, named after the job's title and number, exists once the job is done.
    QSet<int> done;
    const QDeadlineTimer deadline(120000);
    // Polls until three new jobs are complete or two minutes have passed; qWait keeps Qt's events
    // running between polls.
    while (!deadline.hasExpired()) {
        done = completedJobs(queue) - before;
        if (done.size() >= 3)
            break;
        QTest::qWait(250);
    }
    ASSERT_EQ(done.size(), 3) << "jobs completed in time: " << done.size();

    for (const int job : done) {
        const QStringList files =
            out.entryList({QStringLiteral("*job_%1.pdf").arg(job)}, QDir::Files);
        ASSERT_EQ(files.size(), 1) << "job " << job << " in " << out.path().toStdString();
        const QString path = out.filePath(files.first());
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(files.first().startsWith(QStringLiteral("Tavirel")));
        // Lines are gathered across pages, so the page count does not matter here.
        EXPECT_EQ(test::allLines(test::readPdf(path)), test::visibleLines(lines));
        QFile::remove(path);
    }
}

} // namespace
} // namespace tavirel
