// The main window's commands that clear notes and change the notes' colour and font.
#include "app/main_window.h"

#include "core/dates/date_conversions.h"
#include "gui/appearance/colour_conversion.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_main_window.h"

#include <QFontInfo>

#include <algorithm>

namespace tavirel {

namespace {
const QString kNothingToClear = QStringLiteral("Operation Impossible, Aucune note n'est inscrite");
const QString kClearOneQuestion = QStringLiteral(
    "Etes-vous sur de vouloir EFFACER la note ? \r    Vos données seront SUPPRIMEES !! ");
const QString kClearAllQuestion =
    QStringLiteral("Etes-vous sur de vouloir EFFACER toutes les notes ? \r Vos données seront "
                   "SUPPRIMEES définitivement !! ");
constexpr int kDaysAheadAfterClearing = 31;
} // namespace

// Now plus 31 days with the time of day dropped: the calendar date 31 days on, whatever the
// hour and whatever clock change lies between.
QString MainWindow::dateAfterClearing() const
{
    const QDate due = m_services.clock.now().date().addDays(kDaysAheadAfterClearing);
    return textFromDate(due, m_services.dateLocale);
}

void MainWindow::clearNote(int k)
{
    // A body of only blanks or of a line break is not empty: only an empty text is.
    if (bodyEdit(k)->toPlainText().isEmpty()) {
        m_services.dialogs.showMessage(kNothingToClear);
        return;
    }
    if (m_services.dialogs.askYesNo(kClearOneQuestion) != Answer::Yes)
        return;
    bodyEdit(k)->clear();
    titleEdit(k)->setText(QStringLiteral("Note") + QString::number(k));
    dueDateEdit(k)->setText(dateAfterClearing());
}

void MainWindow::clearAllNotes()
{
    if (m_services.dialogs.askYesNo(kClearAllQuestion) != Answer::Yes)
        return;
    for (int k = 1; k <= noteCount; ++k) {
        bodyEdit(k)->clear();
        titleEdit(k)->setText(QStringLiteral("Note") + QString::number(k));
    }
    for (int k = 1; k <= noteCount; ++k)
        dueDateEdit(k)->setText(dateAfterClearing());
    for (int k = 1; k <= noteCount; ++k)
        m_ui->printChoice->setItem(k - 1, titleEdit(k)->text());
}

void MainWindow::chooseNoteColour()
{
    const std::optional<QColor> chosen = m_services.dialogs.chooseColor(m_colourDialogValue);
    if (!chosen)
        return;
    m_colourDialogValue = *chosen;
    setNoteColour(colourValueFromQColor(*chosen));
    applyNoteAppearance();
    noteChanged();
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
    setNoteFont(chosen->font.family(), colourValueFromQColor(chosen->colour), std::max(points, 1));
    applyNoteAppearance();
    noteChanged();
}

} // namespace tavirel
