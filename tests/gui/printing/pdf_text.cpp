/*
 * Reads PDF files back by running poppler's command-line tools and parsing what they print.
 * readPdf runs pdftotext twice, once for the lines and once for the word boxes, and joins the two
 * outputs by page order. A tool that fails raises no error: the caller sees no pages or an empty
 * title. Tests also pass the text they expect through visibleLines, so that both sides are trimmed
 * alike.
 */
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>

namespace tavirel::test {

namespace {

// Empty when the program does not start, runs past 60 seconds, crashes or exits with a code other
// than 0. waitForFinished comes first because the exit values mean nothing before the end.
QString runPdfToText(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString withoutTrailingBlanks(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace())
        --end;
    return line.left(end);
}

QString unescapeHtml(const QString &text)
{
    QString plain = text;
    // "&amp;" must come last: "&amp;lt;" stands for the text "&lt;", and replaced first it would
    // end up as "<".
    plain.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return plain;
}

} // namespace

QList<PdfPage> readPdf(const QString &path)
{
    const QString layout = runPdfToText({QStringLiteral("-layout"), QStringLiteral("-enc"),
                                         QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    const QString boxes = runPdfToText({QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                        QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (layout.isEmpty() || boxes.isEmpty())
        return {};

    // pdftotext ends every page with a form feed.
    QList<PdfPage> pages;
    QStringList pageTexts = layout.split(QLatin1Char('\f'));
    // The split leaves an empty piece after the last form feed: "A\fB\f" gives "A", "B" and "",
    // which would count as a third page.
    pageTexts.removeLast();
    for (const QString &pageText : pageTexts) {
        PdfPage page;
        page.lines = visibleLines(pageText.split(QLatin1Char('\n')));
        pages << page;
    }

    static const QRegularExpression pagePattern(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordPattern(QStringLiteral(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">(.*)</word>)re"));
    // Raised by each page tag, so it is 0 on the first page. Words before any page, or on a page
    // the layout run did not have, are left out.
    qsizetype pageIndex = -1;
    for (const QString &line : boxes.split(QLatin1Char('\n'))) {
        if (const auto match = pagePattern.match(line); match.hasMatch()) {
            ++pageIndex;
            if (pageIndex < pages.size())
                pages[pageIndex].size = {match.captured(1).toDouble(),
                                         match.captured(2).toDouble()};
        } else if (const auto word = wordPattern.match(line);
                   word.hasMatch() && pageIndex >= 0 && pageIndex < pages.size()) {
            const QPointF topLeft(word.captured(1).toDouble(), word.captured(2).toDouble());
            const QPointF bottomRight(word.captured(3).toDouble(), word.captured(4).toDouble());
            pages[pageIndex].words
                << PdfWord{unescapeHtml(word.captured(5)), QRectF(topLeft, bottomRight)};
        }
    }
    return pages;
}

QString pdfTitle(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // The multiline option lets ^ and $ match around a single line of the output. No match gives
    // an empty string.
    static const QRegularExpression titlePattern(QStringLiteral(R"(^Title:\s*(.*)$)"),
                                                 QRegularExpression::MultilineOption);
    return titlePattern.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1);
}

QStringList allLines(const QList<PdfPage> &pages)
{
    QStringList lines;
    for (const PdfPage &page : pages)
        lines << page.lines;
    return lines;
}

} // namespace tavirel::test

namespace tavirel::test {

QStringList visibleLines(const QStringList &lines)
{
    QStringList visible;
    for (const QString &line : lines)
        visible << withoutTrailingBlanks(line);
    // Blanks at the ends are already gone, so a line of spaces counts as empty here: {"a ", "",
    // "b", "  "} becomes {"a", "", "b"}.
    while (!visible.isEmpty() && visible.last().isEmpty())
        visible.removeLast();
    return visible;
}

} // namespace tavirel::test
