// The main window's print commands and the all-notes overview.
#include "app/main_window.h"

#include "core/printing/notes_text.h"
#include "gui/controls/page_control.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_main_window.h"

namespace tavirel {

namespace {
constexpr int kAllNotesItem = 7;
}

NoteText MainWindow::noteText(int k) const
{
    return NoteText{titleEdit(k)->text(), dueDateEdit(k)->text(), bodyLines(k)};
}

AllNotes MainWindow::allNotes() const
{
    AllNotes notes;
    for (int k = 1; k <= noteCount; ++k)
        notes.at(k - 1) = noteText(k);
    return notes;
}

void MainWindow::printChosen()
{
    const int item = m_ui->printChoice->itemIndex();
    if (item >= 0 && item < noteCount)
        printNote(item + 1);
    else if (item == kAllNotesItem)
        printAllNotes();
}

void MainWindow::printNote(int k)
{
    printLines(noteBlock(noteText(k)));
}

void MainWindow::printAllNotes()
{
    printLines(allNotesText(allNotes()));
}

// Each copy is a print job of its own holding the whole text. A cancelled dialog keeps the
// chosen item; after printing (or asking for no copy) none is chosen, so the same item can be
// chosen again. A failure stops everything, the choice kept.
void MainWindow::printLines(const QStringList &lines)
{
    m_ui->printBuffer->setPlainText(lines.join(QLatin1Char('\n')));
    const std::optional<int> copies = m_services.printing.choosePrinter();
    if (!copies)
        return;
    for (int copy = 0; copy < *copies; ++copy) {
        const std::unique_ptr<PrintJob> job = m_services.printing.beginJob();
        for (const QString &line : lines)
            job->writeLine(line);
        job->end();
    }
    m_ui->printChoice->setItemIndex(-1);
}

// One paragraph per line of the all-notes text: the view wraps a long body line at its own
// width, as the note box does. The page in front is left first, so that a due date typed
// there is checked (and written in full) before it is shown; if it is refused, nothing
// changes.
void MainWindow::showAllNotes()
{
    if (!m_ui->pages->setActivePage(m_ui->allNotesPage))
        return;
    m_ui->allNotesView->clear();
    m_ui->allNotesView->setPlainText(allNotesText(allNotes()).join(QLatin1Char('\n')));
}

} // namespace tavirel
