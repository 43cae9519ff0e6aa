/*
 * Sets up one shared QPrinter through the print dialog, then starts text jobs on that same object.
 */
#include "gui/printing/qt_printing.h"

#include "gui/printing/printer_text_stream.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace tavirel {

QtPrinting::QtPrinting() = default;

QPrinter &QtPrinting::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

// Defined here because the unique_ptr's deleter needs the complete QPrinter type.
QtPrinting::~QtPrinting() = default;

std::optional<int> QtPrinting::choosePrinter()
{
    QPrintDialog dialog(&printer(), QApplication::activeWindow());
    // The whole text is always printed: no page range to offer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    // Read before the reset below: a request for 3 returns 3 and leaves the printer at 1, so three
    // jobs don't give 9 copies.
    const int copies = printer().copyCount();
    printer().setCopyCount(1);
    printer().setPrintRange(QPrinter::AllPages);
    return copies;
}

std::unique_ptr<PrintJob> QtPrinting::beginJob()
{
    return std::make_unique<PrinterTextStream>(printer());
}

} // namespace tavirel
