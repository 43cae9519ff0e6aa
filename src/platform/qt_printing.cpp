/*
 * Shows the print dialog and opens print jobs on one shared QPrinter, so a job starts from the
 * settings the dialog left there.
 */
#include "platform/qt_printing.h"

#include "printing/printer_text_stream.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace tavirel {

QtPrinting::QtPrinting() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrinting::~QtPrinting() = default;

std::optional<int> QtPrinting::choosePrinter()
{
    QPrintDialog dialog(m_printer.get(), QApplication::activeWindow());
    // The whole text is always printed: no page range to offer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    // Read before the reset below: choosing 3 copies returns 3 and leaves the printer at 1, so
    // only the caller still knows the count.
    const int copies = m_printer->copyCount();
    m_printer->setCopyCount(1);
    m_printer->setPrintRange(QPrinter::AllPages);
    return copies;
}

std::unique_ptr<PrintJob> QtPrinting::beginJob()
{
    return std::make_unique<PrinterTextStream>(*m_printer);
}

} // namespace tavirel
