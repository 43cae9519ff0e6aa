#include "gui/printing/qt_printing.h"

#include "core/common/error.h"
#include "gui/printing/printer_text_stream.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

#include <dlfcn.h>

namespace tavirel {

namespace {

// Qt's printing library (with the print dialog) is loaded when the program first prints: the
// window part does not link it, so that start-up neither maps it nor binds its thousands of
// symbols. The part's calls into it are bound on their first call, which comes after this (the
// part is linked for lazy binding, and every use of the library below is a function call). A
// program linked with the library (the tests) finds it loaded already.
void loadPrintingLibrary()
{
    static const bool loaded = ::dlopen(TAVIREL_PRINTING_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!loaded)
        throw Error(QCoreApplication::translate(
                        "Printing", "Impossible d'imprimer : la bibliothèque d'impression %1 n'a "
                                    "pas pu être chargée")
                        .arg(QStringLiteral(TAVIREL_PRINTING_LIBRARY)));
}

} // namespace

QtPrinting::QtPrinting() = default;

QPrinter &QtPrinting::printer()
{
    loadPrintingLibrary();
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
