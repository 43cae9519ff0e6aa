#include "gui/printing/printer_text_stream.h"

#include "core/common/error.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPrinter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace tavirel {

namespace {

QString startFailedMessage()
{
    return QCoreApplication::translate("Printing", "Impossible de démarrer l'impression");
}

QString writeFailedMessage()
{
    return QCoreApplication::translate("Printing", "Erreur d'écriture sur l'imprimante");
}

QString endFailedMessage()
{
    return QCoreApplication::translate("Printing", "Impossible de terminer l'impression");
}

} // namespace

QString PrinterTextStream::jobTitle()
{
    return QStringLiteral("Tavirel");
}

PrinterTextStream::PrinterTextStream(QPrinter &printer) : m_printer(printer)
{
    m_printer.setDocName(jobTitle());
    if (!m_painter.begin(&m_printer))
        throw Error(startFailedMessage());
    m_open = true;

    // The painter's own font is the printer's default one, measured at its resolution.
    const QFontMetrics metrics = m_painter.fontMetrics();
    m_lineHeight = std::max(1, metrics.lineSpacing());
    m_ascent = metrics.ascent();
    m_pageWidth = m_printer.width();
    m_pageHeight = m_printer.height();
}

PrinterTextStream::~PrinterTextStream()
{
    if (!m_open)
        return;
    // Qt's PDF and CUPS back ends cannot cancel: the lines written so far are printed.
    m_printer.abort();
    m_painter.end();
}

void PrinterTextStream::writeLine(const QString &line)
{
    if (!m_open)
        failWrite();
    // An empty line still takes its place on the page, hence at least one piece.
    QString rest = line;
    do {
        const qsizetype length = fittingLength(rest);
        printPiece(rest.left(length));
        rest.remove(0, length);
    } while (!rest.isEmpty());
}

void PrinterTextStream::end()
{
    if (!m_open)
        return;
    m_open = false;
    const bool ended = m_painter.end();
    if (!ended || m_printer.printerState() == QPrinter::Error)
        throw Error(endFailedMessage());
}

void PrinterTextStream::printPiece(const QString &piece)
{
    // The first line of a page is always placed, even on a page too short for it.
    if (m_top > 0 && m_top + m_lineHeight > m_pageHeight) {
        if (!m_printer.newPage())
            failWrite();
        m_top = 0;
    }
    if (!piece.isEmpty())
        m_painter.drawText(QPoint(0, m_top + m_ascent), piece);
    m_top += m_lineHeight;
    if (!m_painter.isActive() || m_printer.printerState() == QPrinter::Error)
        failWrite();
}

// How much of the text goes on the current line of paper: all of it when it fits the page's
// width; otherwise up to the last place between two words where the start fits, the blanks
// there included (they do not show, and the next line starts with the next word). A first
// word wider than the page is cut between two characters as the reader sees them, at the
// longest start that fits, and at least one character so that every line makes progress.
qsizetype PrinterTextStream::fittingLength(const QString &text) const
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    if (text.isEmpty() || metrics.horizontalAdvance(text) <= m_pageWidth)
        return text.size();
    // What shows of a start: its blanks at the end take no room on paper.
    const auto fits = [&](qsizetype cut) {
        QStringView start = QStringView(text).left(cut);
        while (!start.isEmpty() && start.back().isSpace())
            start.chop(1);
        return metrics.horizontalAdvance(start.toString()) <= m_pageWidth;
    };

    std::vector<qsizetype> wordBreaks; // where a line may end, past some text
    QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
    for (qsizetype cut = words.toNextBoundary(); cut > 0 && cut < text.size();
         cut = words.toNextBoundary()) {
        if (!QStringView(text).left(cut).trimmed().isEmpty())
            wordBreaks.push_back(cut);
    }
    // The widths of the starts grow with their length: the last cut that fits is found by
    // halving.
    const auto lastFitting = [&](const std::vector<qsizetype> &cuts) -> qsizetype {
        const auto firstTooWide = std::partition_point(cuts.begin(), cuts.end(), fits);
        return firstTooWide == cuts.begin() ? 0 : *(firstTooWide - 1);
    };
    if (const qsizetype cut = lastFitting(wordBreaks); cut > 0)
        return cut;

    std::vector<qsizetype> characters; // between two characters, after position 0
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype cut = graphemes.toNextBoundary(); cut > 0; cut = graphemes.toNextBoundary())
        characters.push_back(cut);
    const qsizetype cut = lastFitting(characters);
    return cut > 0 ? cut : characters.front();
}

void PrinterTextStream::failWrite()
{
    throw Error(writeFailedMessage());
}

} // namespace tavirel
