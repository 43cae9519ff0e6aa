#include "app/note_page.h"

#include "core/notes/notes_model.h"
#include "core/storage/notes_file.h"
#include "gui/appearance/pictures.h"
#include "gui/controls/accessibility.h"
#include "gui/controls/note_box.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_note_page.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace tavirel {

NotePage::NotePage(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::NotePage>())
{
    m_ui->setupUi(this);
    m_ui->clearButton->setIcon(pictureIcon(QStringLiteral(":/pictures/effacer.png")));

    // Beside the due date, in the room the hidden days-left cell leaves: nothing else moves.
    // Its icon and menu come when the page first shows (see buildRepetitionMenu).
    m_repeatButton = new QToolButton(this);
    m_repeatButton->setGeometry(204, 8, 24, 21);
    m_repeatButton->setIconSize(QSize(14, 14));
    m_repeatButton->setAutoRaise(true);
    m_repeatButton->setCheckable(true);
    m_repeatButton->setFocusPolicy(Qt::TabFocus);
    m_repeatButton->setCursor(Qt::PointingHandCursor);
    m_repeatButton->setPopupMode(QToolButton::InstantPopup);
    pressOnEnter(m_repeatButton);
    // The time of day, in the gap between the title and the clear button: nothing moves. Its
    // place in the keys' order is after the date and its repetition.
    m_timeEdit = new QLineEdit(this);
    m_timeEdit->setGeometry(108, 8, 34, 21);
    m_timeEdit->setMaxLength(5);
    m_timeEdit->setAlignment(Qt::AlignCenter);
    m_timeEdit->setPlaceholderText(QStringLiteral("--:--"));
    m_timeEdit->setToolTip(
        QCoreApplication::translate("NotePage", "Heure du rappel le jour de l'échéance (HH:MM)"));
    m_timeEdit->setAccessibleName(QCoreApplication::translate("NotePage", "Heure du rappel"));
    m_timeEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}([:hH.][0-9]{0,2})?")), m_timeEdit));
    connect(m_timeEdit, &QLineEdit::editingFinished, this, &NotePage::takeDueTime);
    setTabOrder(m_ui->dueDateEdit, m_repeatButton);
    setTabOrder(m_repeatButton, m_timeEdit);
    setTabOrder(m_timeEdit, m_ui->bodyEdit);
    showRepetition();
}

void NotePage::buildRepetitionMenu()
{
    // Seven pages of a menu, its actions and a themed icon each cost start-up time and memory
    // for pages that may never show.
    if (m_repetitions)
        return;
    m_repeatButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    auto *menu = new QMenu(m_repeatButton);
    m_repetitions = new QActionGroup(menu);
    for (const Repetition repetition : allRepetitions) {
        QAction *action = menu->addAction(repetitionName(repetition));
        action->setCheckable(true);
        action->setData(static_cast<int>(repetition));
        m_repetitions->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, repetition] { Q_EMIT repetitionChosen(repetition); });
    }
    menu->addSeparator();
    m_moveOn = menu->addAction(QCoreApplication::translate("MainWindow", "Échéance suivante"));
    connect(m_moveOn, &QAction::triggered, this, [this] { Q_EMIT moveOnRequested(); });
    m_repeatButton->setMenu(menu);
    showRepetition();
}

QAction *NotePage::moveOnAction()
{
    buildRepetitionMenu();
    return m_moveOn;
}

QAction *NotePage::repetitionAction(Repetition repetition)
{
    buildRepetitionMenu();
    for (QAction *action : m_repetitions->actions())
        if (action->data().toInt() == static_cast<int>(repetition))
            return action;
    return nullptr;
}

void NotePage::showRepetition()
{
    const Repetition repetition = m_model ? m_model->repetition(m_noteNumber) : Repetition::None;
    const QString says = QCoreApplication::translate("MainWindow", "Répétition : %1")
                             .arg(repetitionPhrase(repetition));
    m_repeatButton->setToolTip(says);
    m_repeatButton->setAccessibleName(says);
    m_repeatButton->setChecked(repetition != Repetition::None);
    if (!m_repetitions)
        return;
    repetitionAction(repetition)->setChecked(true);
    // A note that does not repeat has no next occurrence to move to.
    m_moveOn->setEnabled(repetition != Repetition::None);
}

void NotePage::showDueTime()
{
    const std::optional<QTime> time = m_model ? m_model->dueTime(m_noteNumber) : std::nullopt;
    m_timeEdit->setText(time ? storedDueTime(*time) : QString());
}

void NotePage::takeDueTime()
{
    if (!m_model)
        return;
    // "14:30", "14h30", "14.30", "14h" and "9" all read; an empty field takes the time away.
    const QString text = m_timeEdit->text().trimmed();
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[:hH.]")));
    bool hourRead = false;
    bool minuteRead = true;
    const int hour = parts.value(0).toInt(&hourRead);
    const int minute =
        parts.size() > 1 && !parts.at(1).isEmpty() ? parts.at(1).toInt(&minuteRead) : 0;
    const QTime time(hour, minute);
    if (text.isEmpty())
        m_model->setDueTime(m_noteNumber, QTime());
    else if (hourRead && minuteRead && time.isValid())
        m_model->setDueTime(m_noteNumber, time);
    showDueTime();
}

NotePage::~NotePage() = default;

int NotePage::noteNumber() const
{
    return m_noteNumber;
}

void NotePage::setNoteNumber(int k)
{
    m_noteNumber = k;
    const QString number = QString::number(k);
    m_ui->titleEdit->setObjectName(QStringLiteral("titleEdit") + number);
    m_ui->clearButton->setObjectName(QStringLiteral("clearButton") + number);
    m_ui->daysLeftEdit->setObjectName(QStringLiteral("daysLeftEdit") + number);
    m_ui->dueDateEdit->setObjectName(QStringLiteral("dueDateEdit") + number);
    m_ui->bodyEdit->setObjectName(QStringLiteral("bodyEdit") + number);
    m_repeatButton->setObjectName(QStringLiteral("repeatButton") + number);
    m_timeEdit->setObjectName(QStringLiteral("timeEdit") + number);
}

QLineEdit *NotePage::title() const
{
    return m_ui->titleEdit;
}

QToolButton *NotePage::clearButton() const
{
    return m_ui->clearButton;
}

QuickDateEdit *NotePage::dueDate() const
{
    return m_ui->dueDateEdit;
}

QPlainTextEdit *NotePage::body() const
{
    return m_ui->bodyEdit;
}

void NotePage::setModel(NotesModel *model)
{
    m_model = model;
    connect(model, &NotesModel::repetitionChanged, this, [this](int k) {
        if (k == m_noteNumber)
            showRepetition();
    });
    showRepetition();
    connect(model, &NotesModel::dueTimeChanged, this, [this](int k) {
        if (k == m_noteNumber)
            showDueTime();
    });
    showDueTime();
    // A body replaced from outside the box (a file read, the note cleared) waits again, unless
    // the page is on screen: then it shows at once, the caret and the scrolling kept as close
    // as the new text allows.
    connect(model, &NotesModel::bodyReplaced, this, [this](int k) {
        if (k != m_noteNumber || !isVisible())
            return;
        QPlainTextEdit *box = m_ui->bodyEdit;
        const int position = box->textCursor().position();
        const int scrolled = box->verticalScrollBar()->value();
        filledBody();
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(std::min(position, box->document()->characterCount() - 1));
        box->setTextCursor(cursor);
        box->verticalScrollBar()->setValue(scrolled);
    });
    // Each edit of an open body, with the model as context: the box may outlive it.
    const int k = m_noteNumber;
    connect(m_ui->bodyEdit, &QPlainTextEdit::textChanged, model, [model, k] {
        if (model->isBodyOpen(k))
            model->bodyEdited(k);
    });
}

QPlainTextEdit *NotePage::filledBody()
{
    if (m_model && !m_model->isBodyOpen(m_noteNumber)) {
        QPlainTextEdit *box = m_ui->bodyEdit;
        // As typed: the box's wrapping is display only, so a save at another font or width
        // never cuts a paragraph into pieces.
        const QByteArray stored =
            m_model->openBody(m_noteNumber, [box] { return typedLines(*box); });
        setBoxLines(*box, storedNoteLines(stored));
    }
    return m_ui->bodyEdit;
}

void NotePage::showEvent(QShowEvent *event)
{
    buildRepetitionMenu();
    filledBody();
    QWidget::showEvent(event);
}

QLineEdit *NotePage::daysLeft() const
{
    return m_ui->daysLeftEdit;
}

} // namespace tavirel
