// The main window as a view of the notes model: the model into the controls, the user's edits
// into the model, and the commands that change notes, their look, print or show them all.
#include "app/main_window.h"

#include "app/note_page.h"
#include "core/printing/notes_text.h"
#include "gui/appearance/colour_conversion.h"
#include "gui/controls/note_box.h"
#include "gui/controls/page_control.h"
#include "gui/controls/panel.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "gui/platform/error_guard.h"
#include "ui_main_window.h"

#include <QCoreApplication>
#include <QFontInfo>

#include <algorithm>
#include <limits>

namespace tavirel {

namespace {

QString nothingToClear()
{
    return QCoreApplication::translate("MainWindow",
                                       "Operation Impossible, Aucune note n'est inscrite");
}

QString clearOneQuestion()
{
    return QCoreApplication::translate(
        "MainWindow",
        "Etes-vous sur de vouloir EFFACER la note ? \r    Vos données seront SUPPRIMEES !! ");
}

QString clearAllQuestion()
{
    return QCoreApplication::translate("MainWindow",
                                       "Etes-vous sur de vouloir EFFACER toutes les notes ? \r "
                                       "Vos données seront SUPPRIMEES définitivement !! ");
}
constexpr int allNotesItem = 7;

// A stored size is in points; a negative one, as Windows font sizes allow, is in pixels.
void setStoredSize(QFont &font, qint32 size)
{
    if (size > 0)
        font.setPointSize(size);
    else if (size < 0)
        // The smallest size has no opposite in 32 bits: it takes the largest pixel size.
        font.setPixelSize(static_cast<int>(
            std::min<qint64>(-static_cast<qint64>(size), std::numeric_limits<int>::max())));
}

void showText(QLineEdit &edit, const QString &text)
{
    // Setting a different text runs the field's change handling, as typing would.
    if (edit.text() != text)
        setUncutText(edit, text);
}

} // namespace

void MainWindow::connectModel()
{
    NotesModel *model = &m_model;
    // The user's edits into the model; the model as context, since the controls outlive it.
    for (int k = 1; k <= noteCount; ++k) {
        connect(titleEdit(k), &QLineEdit::textChanged, model,
                [model, k](const QString &text) { model->setTitle(k, text); });
        connect(dueDateEdit(k), &QLineEdit::textChanged, model,
                [model, k](const QString &text) { model->setDueDateText(k, text); });
    }
    connect(m_ui->todayEdit, &QLineEdit::textChanged, model, &NotesModel::setTodayText);
    connect(m_ui->leadDaysEdit, &QLineEdit::textChanged, model, &NotesModel::setLeadText);
    connect(m_ui->leadChoice, &RadioGroup::clicked, this, [this] {
        guarded([this] {
            const int index = m_ui->leadChoice->itemIndex();
            if (const std::optional<ReminderLead> choice = reminderLead(index))
                m_ui->leadCaption->setText(choice->caption);
            m_model.chooseLead(index);
        });
    });

    // The model into the controls.
    connect(model, &NotesModel::titleChanged, this, [this](int k) {
        showText(*titleEdit(k), m_model.title(k));
        notePage(k)->setWindowTitle(m_model.title(k));
    });
    // The tab follows a newly typed or picked date at once, as the evaluation would mark it.
    connect(model, &NotesModel::dueDateChanged, this, [this](int k) {
        showText(*dueDateEdit(k), m_model.dueDateText(k));
        if (const std::optional<bool> due =
                isDueAfterEdit(m_model, k, m_services.clock.now().date(), m_services.dateLocale))
            setHighlighted(k, *due);
    });
    connect(model, &NotesModel::todayChanged, this,
            [this] { showText(*m_ui->todayEdit, m_model.todayText()); });
    connect(model, &NotesModel::leadChanged, this, [this] {
        showText(*m_ui->leadDaysEdit, m_model.leadText());
        if (m_ui->leadChoice->itemIndex() != m_model.leadIndex())
            m_ui->leadChoice->setItemIndex(m_model.leadIndex());
    });
    connect(model, &NotesModel::appearanceChanged, this, &MainWindow::showAppearance);
    connect(model, &NotesModel::settingsReplaced, this, &MainWindow::refreshPrintChoice);
}

void MainWindow::refreshPrintChoice()
{
    for (int k = 1; k <= noteCount; ++k)
        m_ui->printChoice->setItem(k - 1, m_model.title(k));
}

void MainWindow::showAppearance()
{
    const NoteAppearance look = m_model.appearance();
    const QColor background = toQColor(look.noteColour, palette());
    const QColor text = toQColor(look.fontColour, palette());

    QPalette swatch = m_ui->colourSwatch->palette();
    swatch.setColor(QPalette::Window, background);
    m_ui->colourSwatch->setPalette(swatch);
    QFont swatchFont = m_ui->fontSwatch->font();
    swatchFont.setFamily(look.fontName);
    setStoredSize(swatchFont, look.fontSize);
    m_ui->fontSwatch->setFont(swatchFont);
    QPalette fontSwatch = m_ui->fontSwatch->palette();
    fontSwatch.setColor(QPalette::WindowText, text);
    m_ui->fontSwatch->setPalette(fontSwatch);

    for (NotePage *page : m_pages) {
        QPlainTextEdit *box = page->body(); // its lines may wait: no need here
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base, background);
        colours.setColor(QPalette::Text, text);
        box->setPalette(colours);
        // The boxes keep their own style (bold): only face, colour and size are the setting.
        QFont font = box->font();
        font.setFamily(look.fontName);
        setStoredSize(font, look.fontSize);
        box->setFont(font);
    }
}

void MainWindow::chooseNoteColour()
{
    const std::optional<QColor> chosen = m_services.dialogs.chooseColor(m_colourDialogValue);
    if (!chosen)
        return;
    m_colourDialogValue = *chosen;
    NoteAppearance look = m_model.appearance();
    look.noteColour = colourValueFromQColor(*chosen);
    m_model.setAppearance(look);
}

void MainWindow::chooseNoteFont()
{
    const std::optional<FontChoice> chosen = m_services.dialogs.chooseFont(m_fontDialogValue);
    if (!chosen)
        return;
    m_fontDialogValue = *chosen;
    // Only face, colour and size are taken; the style chosen in the dialog is not. The size is
    // kept in whole points, even for a font the dialog gave in pixels.
    int points = chosen->font.pointSize();
    if (points <= 0)
        points = qRound(QFontInfo(chosen->font).pointSizeF());
    NoteAppearance look = m_model.appearance();
    look.fontName = chosen->font.family();
    look.fontColour = colourValueFromQColor(chosen->colour);
    look.fontSize = std::max(points, 1);
    m_model.setAppearance(look);
}

void MainWindow::clearNote(int k)
{
    // A body of only blanks or of a line break is not empty: only an empty text is.
    if (m_model.isBodyEmpty(k)) {
        m_services.dialogs.showMessage(nothingToClear());
        return;
    }
    if (m_services.dialogs.askYesNo(clearOneQuestion()) != Answer::Yes)
        return;
    tavirel::clearNote(m_model, k, m_services.clock, m_services.dateLocale);
}

void MainWindow::clearAllNotes()
{
    if (m_services.dialogs.askYesNo(clearAllQuestion()) != Answer::Yes)
        return;
    tavirel::clearAllNotes(m_model, m_services.clock, m_services.dateLocale);
    refreshPrintChoice();
}

namespace {

NoteText noteText(const NotesModel &model, int k)
{
    const Repetition repetition = model.repetition(k);
    const std::optional<QTime> time = model.dueTime(k);
    return NoteText{model.title(k), model.dueDateText(k), model.bodyLines(k),
                    repetition == Repetition::None ? QString() : repetitionPhrase(repetition),
                    time ? storedDueTime(*time) : QString()};
}

AllNotes allNotes(const NotesModel &model)
{
    AllNotes notes;
    for (int k = 1; k <= noteCount; ++k)
        notes.at(k - 1) = noteText(model, k);
    return notes;
}

} // namespace

void MainWindow::printChosen()
{
    const int item = m_ui->printChoice->itemIndex();
    if (item >= 0 && item < noteCount)
        printNote(item + 1);
    else if (item == allNotesItem)
        printAllNotes();
}

void MainWindow::printNote(int k)
{
    printLines(noteBlock(noteText(m_model, k)));
}

void MainWindow::printAllNotes()
{
    printLines(allNotesText(allNotes(m_model)));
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
    m_ui->allNotesView->setPlainText(allNotesText(allNotes(m_model)).join(QLatin1Char('\n')));
}

} // namespace tavirel
