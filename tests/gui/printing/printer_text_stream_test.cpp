#include "gui/printing/printer_text_stream.h"

#include "core/common/error.h"
#include "core/printing/notes_text.h"
#include "pdf_text.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

using test::PdfPage;
using test::readPdf;

// Tolerance, in points, for where poppler places a glyph's box.
constexpr double slack = 2.0;

class PrinterTextStreamTest : public testing::Test
{
protected:
    PrinterTextStreamTest() : m_printer(QPrinter::HighResolution)
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    }

    QString pdfPath(const QString &name) const { return m_folder.filePath(name + ".pdf"); }

    // One job, as the print commands run it: start, every line, end.
    void print(const QString &name, const QStringList &lines)
    {
        m_printer.setOutputFileName(pdfPath(name));
        PrinterTextStream job(m_printer);
        for (const QString &line : lines)
            job.writeLine(line);
        job.end();
    }

    QRectF printableArea() const { return m_printer.pageLayout().paintRect(QPageLayout::Point); }

    // Every word lies on the page's printable area.
    void expectInsidePrintableArea(const QList<PdfPage> &pages) const
    {
        const QRectF area = printableArea().adjusted(-slack, -slack, slack, slack);
        for (qsizetype p = 0; p < pages.size(); ++p)
            for (const test::PdfWord &word : pages[p].words)
                EXPECT_TRUE(area.contains(word.box))
                    << "page " << p + 1 << ": " << word.text.toStdString();
    }

    QTemporaryDir m_folder;
    QPrinter m_printer;
};

AllNotes sampleNotes()
{
    AllNotes notes;
    notes[0] = {"Courses", "12/05/2026", {"Pain, œufs, crème fraîche", "", "Café à 5 €"}};
    notes[2] = {"", "pas une date", {"Noël chez Zoé"}};
    notes[6] = {"Note7", "", {}};
    return notes;
}

TEST_F(PrinterTextStreamTest, PrintsTheLinesInOrderFromTheTopLeftOfThePrintableArea)
{
    const QStringList lines = allNotesText(sampleNotes());
    print("notes", lines);

    const QList<PdfPage> pages = readPdf(pdfPath("notes"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].lines, test::visibleLines(lines));
    expectInsidePrintableArea(pages);

    const QRectF area = printableArea();
    ASSERT_FALSE(pages[0].words.isEmpty());
    const QRectF first = pages[0].words.first().box;
    EXPECT_EQ(pages[0].words.first().text, "Notes");
    EXPECT_NEAR(first.left(), area.left(), slack);
    EXPECT_NEAR(first.top(), area.top(), 2 * first.height());
}

TEST_F(PrinterTextStreamTest, EveryJobHoldsTheWholeTextUnderTheProgramsTitle)
{
    const QStringList lines = noteBlock(sampleNotes()[0]);
    for (int copy = 1; copy <= 3; ++copy)
        print(QStringLiteral("copie%1").arg(copy), lines);

    for (int copy = 1; copy <= 3; ++copy) {
        const QString path = pdfPath(QStringLiteral("copie%1").arg(copy));
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(test::allLines(readPdf(path)), test::visibleLines(lines));
        EXPECT_EQ(test::pdfTitle(path), "Tavirel");
    }
}

TEST_F(PrinterTextStreamTest, LineWiderThanThePageGoesOnOverTheNextLines)
{
    QString wide;
    for (int i = 0; i < 60; ++i)
        wide += QStringLiteral("%1abcdéfghij").arg(i % 10);
    const QString spaced = QStringList(40, QStringLiteral("mot")).join(QLatin1Char(' ')) +
                           QStringLiteral(" bout de la ligne");
    print("wide", {"avant", wide, spaced, "après"});

    const QList<PdfPage> pages = readPdf(pdfPath("wide"));
    ASSERT_EQ(pages.size(), 1);
    const QStringList printed = pages[0].lines;
    ASSERT_GE(printed.size(), 6);
    EXPECT_EQ(printed.first(), "avant");
    EXPECT_EQ(printed.last(), "après");

    // The pieces, read in order, give the line back: nothing lost, nothing doubled.
    const QStringList middle = printed.mid(1, printed.size() - 2);
    QString joined = middle.join(QString());
    EXPECT_TRUE(joined.startsWith(wide)) << joined.toStdString();
    // Blanks at the ends of the pieces do not show on paper.
    joined.remove(0, wide.size());
    EXPECT_EQ(joined.remove(QLatin1Char(' ')), QString(spaced).remove(QLatin1Char(' ')));
    expectInsidePrintableArea(pages);
}

TEST_F(PrinterTextStreamTest, NewPageWhenTheNextLineDoesNotFit)
{
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("Ligne %1").arg(i, 3, 10, QLatin1Char('0'));
    print("long", lines);

    const QList<PdfPage> pages = readPdf(pdfPath("long"));
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(test::allLines(pages), lines);
    expectInsidePrintableArea(pages);

    // A full page: the room left under its last line is less than one line.
    const QList<test::PdfWord> &firstPage = pages[0].words;
    ASSERT_GE(firstPage.size(), 4);
    const double lineHeight = firstPage[2].box.top() - firstPage[0].box.top();
    ASSERT_GT(lineHeight, 0.0);
    EXPECT_LT(printableArea().bottom() - firstPage.last().box.bottom(), lineHeight + slack);
    // The next page starts at the top again.
    EXPECT_NEAR(pages[1].words.first().box.top(), firstPage.first().box.top(), slack);
}

TEST_F(PrinterTextStreamTest, EmptyLinesTakeTheirPlace)
{
    print("empty", {"un", "", "", "quatre"});

    const QList<PdfPage> pages = readPdf(pdfPath("empty"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].lines, QStringList({"un", "", "", "quatre"}));
}

TEST_F(PrinterTextStreamTest, JobThatCannotStartRaisesTheMessageAndThePrinterStaysUsable)
{
    m_printer.setOutputFileName(m_folder.filePath("absent/notes.pdf"));
    try {
        PrinterTextStream job(m_printer);
        FAIL() << "the job started";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), "Impossible de démarrer l'impression");
    }
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("absent/notes.pdf")));

    print("after", {"Notes : après"});
    EXPECT_EQ(test::allLines(readPdf(pdfPath("after"))), QStringList({"Notes : après"}));
}

// A job dropped half-way, as when a failure stops the print command, does not keep the
// printer busy: the next job starts and prints normally.
TEST_F(PrinterTextStreamTest, JobLeftUnfinishedLeavesThePrinterFree)
{
    m_printer.setOutputFileName(pdfPath("dropped"));
    {
        PrinterTextStream job(m_printer);
        job.writeLine(QStringLiteral("Notes : abandonnée"));
    }
    EXPECT_FALSE(m_printer.paintingActive());

    print("next", {"Notes : suivante"});
    EXPECT_EQ(test::allLines(readPdf(pdfPath("next"))), QStringList({"Notes : suivante"}));
}

} // namespace
} // namespace tavirel
