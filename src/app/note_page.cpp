#include "app/note_page.h"

#include "core/notes/notes_model.h"
#include "core/storage/notes_file.h"
#include "gui/controls/note_box.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_note_page.h"

#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace tavirel {

NotePage::NotePage(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::NotePage>())
{
    m_ui->setupUi(this);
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
    filledBody();
    QWidget::showEvent(event);
}

QLineEdit *NotePage::daysLeft() const
{
    return m_ui->daysLeftEdit;
}

} // namespace tavirel
