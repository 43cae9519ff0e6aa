#pragma once

#include "gui/platform/services.h"

#include <memory>

class QPrinter;

namespace tavirel {

// Printing on Qt: one printer for the whole run, so that the print dialog opens again on the
// printer and settings chosen last.
class QtPrinting final : public Printing
{
public:
    QtPrinting();
    ~QtPrinting() override;
    Q_DISABLE_COPY_MOVE(QtPrinting)

    // Qt's print dialog, modal over the active window. Gives the copies asked for and leaves
    // the printer at one copy: each copy is a job of its own.
    std::optional<int> choosePrinter() override;
    // A printer text stream on the printer chosen last.
    std::unique_ptr<PrintJob> beginJob() override;

    // The printer the jobs go to, made on first use: asking the print system for its printers
    // takes time that start-up must not spend.
    QPrinter &printer();

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace tavirel
