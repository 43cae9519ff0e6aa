#pragma once

#include "gui/platform/services.h"

#include <QPainter>
#include <QString>

class QPrinter;

namespace tavirel {

// A text stream to a printer, one print job per object: the constructor starts the job,
// end() hands it to the printer. Lines go from the top left of the printable area down, in
// the printer's default font; a new page starts when the next line does not fit. A line wider
// than the page goes on over as many lines as it needs, broken between words, so that a
// paragraph kept as one long line is printed as the reader expects; only a word wider than
// the page is cut.
class PrinterTextStream final : public PrintJob
{
public:
    // The job's title, as the print queue shows it.
    static QString jobTitle();

    // Starts the job; raises tavirel::Error when the printer cannot start it.
    explicit PrinterTextStream(QPrinter &printer);
    // A job left unfinished (a failure on the way) is cancelled where the printer allows it;
    // otherwise it is closed with what it holds. Either way the printer is free again.
    ~PrinterTextStream() override;
    Q_DISABLE_COPY_MOVE(PrinterTextStream)

    void writeLine(const QString &line) override;
    void end() override;

private:
    void printPiece(const QString &piece);
    qsizetype fittingLength(const QString &text) const;
    [[noreturn]] void failWrite();

    QPrinter &m_printer;
    QPainter m_painter;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_lineHeight = 0;
    int m_ascent = 0;
    int m_top = 0; // where the next line starts, from the top of the printable area
    bool m_open = false;
};

} // namespace tavirel
