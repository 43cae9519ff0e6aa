// The window's keys, and what a screen reader is told about the controls whose names the
// layout cannot give (they follow the titles, the due list and the build's contact address).
#include "app/main_window.h"

#include "app/about_texts.h"
#include "core/reminders/due_dates.h"
#include "gui/controls/accessibility.h"
#include "gui/controls/click_label.h"
#include "gui/controls/page_control.h"
#include "gui/controls/panel.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "gui/platform/error_guard.h"
#include "ui_main_window.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>

namespace tavirel {

namespace {

QString repeatsSaying(Repetition repetition)
{
    return repetition == Repetition::None ? QString()
                                          : QStringLiteral(", ") + repetitionPhrase(repetition);
}

void addKeyToTip(QWidget *control, const QString &keys)
{
    control->setToolTip(control->toolTip() + QStringLiteral(" (") + keys + QLatin1Char(')'));
}

} // namespace

void MainWindow::connectKeys()
{
    // The toolbar is reached with Tab and pressed with Space or Enter; a click on it still
    // leaves the focus where it was.
    for (QToolButton *button :
         {m_ui->leadPageButton, m_ui->optionsPageButton, m_ui->aboutPageButton, m_ui->hideButton,
          m_ui->allNotesButton, m_ui->confirmButton, m_ui->helpButton}) {
        button->setFocusPolicy(Qt::TabFocus);
        pressOnEnter(button);
    }
    makeKeyboardButton(m_ui->colourSwatch);
    makeKeyboardButton(m_ui->fontSwatch);
    makeKeyboardButton(m_ui->mailLink);
    m_ui->mailLink->setAccessibleName(QCoreApplication::translate("MainWindow", "Écrire à %1")
                                          .arg(QString::fromUtf8(about::contactAddress)));

    // The cells that only hold values for the program.
    for (int k = 1; k <= noteCount; ++k)
        hideFromAssistiveTechnology(daysLeftEdit(k));
    for (QWidget *cell :
         std::initializer_list<QWidget *>{m_ui->leadDaysEdit, m_ui->notesBuffer, m_ui->printBuffer})
        hideFromAssistiveTechnology(cell);

    // A tab and a print choice read as their note, titled or not.
    QTabBar *tabs = m_ui->pages->tabBar();
    tabs->setAccessibleName(QCoreApplication::translate("MainWindow", "Notes"));
    const auto nameNote = [this, tabs](int k) {
        const QString name = numberedNoteName(k, m_model.title(k));
        tabs->setAccessibleTabName(k - 1, name);
        m_ui->printChoice->button(k - 1)->setAccessibleName(
            QCoreApplication::translate("MainWindow", "Imprimer : %1").arg(name));
    };
    connect(&m_model, &NotesModel::titleChanged, this, nameNote);
    // A repeating note's tab says how it repeats.
    const auto showTabTip = [this, tabs](int k) {
        const Repetition repetition = m_model.repetition(k);
        tabs->setTabToolTip(
            k - 1, (repetition == Repetition::None
                        ? QString()
                        : QCoreApplication::translate("MainWindow", "Répétition : %1")
                                  .arg(repetitionPhrase(repetition)) +
                              QLatin1Char('\n')) +
                       QCoreApplication::translate("MainWindow", "Ctrl+Tab : note suivante, "
                                                                 "Ctrl+Maj+Tab : note précédente"));
    };
    connect(&m_model, &NotesModel::repetitionChanged, this, showTabTip);
    for (int k = 1; k <= noteCount; ++k) {
        nameNote(k);
        showTabTip(k);
        addKeyToTip(dueDateEdit(k),
                    QCoreApplication::translate("MainWindow", "Alt+Bas ou F4 : calendrier"));
    }
    // A row of the due list reads as its note's tab does, titled or not; the rows of notes not
    // due are blank.
    QListWidget *dueList = m_ui->dueList;
    const auto putOffSaying = [this](int k) {
        return isPutOff(m_model, k, m_services.clock.now())
                   ? QStringLiteral(", ") + putOffPhrase(*m_model.putOff(k))
                   : QString();
    };
    connect(dueList->model(), &QAbstractItemModel::rowsInserted, this,
            [this, dueList, putOffSaying](const QModelIndex &, int first, int last) {
                for (int row = first; row <= last && row < noteCount; ++row) {
                    QListWidgetItem *item = dueList->item(row);
                    item->setData(
                        Qt::AccessibleTextRole,
                        item->text().isEmpty()
                            ? QCoreApplication::translate("MainWindow", "Note %1 : pas à échéance")
                                  .arg(row + 1)
                            : numberedNoteName(row + 1, m_model.title(row + 1)) +
                                  QCoreApplication::translate("MainWindow", ", à échéance") +
                                  repeatsSaying(m_model.repetition(row + 1)) +
                                  putOffSaying(row + 1));
                }
            });

    // Keys of the whole window, wherever the focus is in it.
    const auto addKey = [this](const QKeySequence &keys, void (MainWindow::*handler)()) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    // F1 asks for help whatever modifier keys are held.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)})
        addKey(QKeySequence(QKeyCombination(modifiers, Qt::Key_F1)), &MainWindow::showHelpFile);
    addKeyToTip(m_ui->helpButton, QStringLiteral("F1"));
    addKey(QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::showOptionsPage);
    addKeyToTip(m_ui->optionsPageButton, QStringLiteral("Ctrl+P"));
}

} // namespace tavirel
