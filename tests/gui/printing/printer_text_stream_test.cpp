#include "gui/printing/printer_text_stream.h"

#include "core/common/error.h"
#include "core/printing/notes_text.h"
#include "pdf_text.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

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
    notes[0] = {"Courses", "12/05/2026", {"Pain, œufs, crème fraîche", "", "Café à 5 €"}, {}, {}};
    notes[2] = {"", "pas une date", {"Noël chez Zoé"}, {}, {}};
    notes[6] = {"Note7", "", {}, {}, {}};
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

// A paragraph kept as one line of 500 characters: it is broken between words only, every
// piece on the paper, each printed line as full as the next word allows.
TEST_F(PrinterTextStreamTest, LongLineIsBrokenBetweenWordsOnThePage)
{
    const QStringList sentence =
        QStringLiteral(
            "Penser à rappeler le garagiste pour la révision, acheter du pain, des œufs et de la "
            "crème fraîche, réserver la salle des fêtes avant le trente du mois, répondre à Zoé au "
            "sujet des vacances d'été")
            .split(QLatin1Char(' '));
    QStringList words;
    while (words.join(QLatin1Char(' ')).size() < 500)
        words << sentence;
    const QString paragraph = words.join(QLatin1Char(' ')).left(500);
    words = paragraph.split(QLatin1Char(' '));
    print("paragraph", {"avant", paragraph, "après"});

    const QList<PdfPage> pages = readPdf(pdfPath("paragraph"));
    ASSERT_EQ(pages.size(), 1);
    const QStringList printed = pages[0].lines;
    ASSERT_GE(printed.size(), 5);
    EXPECT_EQ(printed.first(), "avant");
    EXPECT_EQ(printed.last(), "après");
    expectInsidePrintableArea(pages);

    // The words, read line after line, give the paragraph back: none cut, lost or doubled.
    const QStringList middle = printed.mid(1, printed.size() - 2);
    EXPECT_EQ(middle.join(QLatin1Char(' ')).simplified().split(QLatin1Char(' ')), words);

    // A line ends only where the next word would not have fitted after it. The blank
    // between them is taken as wide as one of the next word's characters, at most.
    QList<QList<test::PdfWord>> rows;
    for (const test::PdfWord &word : pages[0].words) {
        if (rows.isEmpty() || std::abs(rows.last().last().box.top() - word.box.top()) > 1.0)
            rows.append(QList<test::PdfWord>());
        rows.last().append(word);
    }
    ASSERT_EQ(rows.size(), printed.size());
    const double right = printableArea().right();
    for (qsizetype r = 1; r + 2 < rows.size(); ++r) {
        const QRectF end = rows[r].last().box;
        const test::PdfWord &next = rows[r + 1].first();
        const double blank = next.box.width() / double(next.text.size());
        EXPECT_GT(end.right() + blank + next.box.width(), right - slack)
            << "line " << r + 1 << " leaves room for " << next.text.toStdString();
    }
}

// A word wider than the page has nowhere to break: it is cut between two characters and
// goes on over the next lines, nothing lost.
TEST_F(PrinterTextStreamTest, WordWiderThanThePageIsCutBetweenCharacters)
{
    QString wide;
    for (int i = 0; i < 60; ++i)
        wide += QStringLiteral("%1abcdéfghij").arg(i % 10);
    print("wide", {"avant", wide, "après"});

    const QList<PdfPage> pages = readPdf(pdfPath("wide"));
    ASSERT_EQ(pages.size(), 1);
    const QStringList printed = pages[0].lines;
    ASSERT_GE(printed.size(), 4);
    EXPECT_EQ(printed.first(), "avant");
    EXPECT_EQ(printed.last(), "après");
    EXPECT_EQ(printed.mid(1, printed.size() - 2).join(QString()), wide);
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
