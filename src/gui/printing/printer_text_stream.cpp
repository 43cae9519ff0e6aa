#include "gui/printing/printer_text_stream.h"

#include "core/common/error.h"

#include <QFontMetrics>
#include <QPrinter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace tavirel {

namespace {

QString startFailedMessage()
{
    return QStringLiteral("Impossible de démarrer l'impression");
}

QString writeFailedMessage()
{
    return QStringLiteral("Erreur d'écriture sur l'imprimante");
}

QString endFailedMessage()
{
    return QStringLiteral("Impossible de terminer l'impression");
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

// The longest start of the text, cut between two characters as the reader sees them, that
// fits the page's width; at least one character, so that every line makes progress.
qsizetype PrinterTextStream::fittingLength(const QString &text) const
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    if (text.isEmpty() || metrics.horizontalAdvance(text) <= m_pageWidth)
        return text.size();

    std::vector<qsizetype> cuts; // every place where the text may be cut, after position 0
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype cut = finder.toNextBoundary(); cut > 0; cut = finder.toNextBoundary())
        cuts.push_back(cut);

    // The widths of the starts grow with their length: the last cut that fits is found by
    // halving.
    const auto firstTooWide = std::partition_point(cuts.begin(), cuts.end(), [&](qsizetype cut) {
        return metrics.horizontalAdvance(text.left(cut)) <= m_pageWidth;
    });
    if (firstTooWide == cuts.begin())
        return cuts.front();
    return *(firstTooWide - 1);
}

void PrinterTextStream::failWrite()
{
    throw Error(writeFailedMessage());
}

} // namespace tavirel
