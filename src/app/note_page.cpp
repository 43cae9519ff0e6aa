#include "app/note_page.h"

#include "core/storage/notes_file.h"
#include "gui/controls/note_box.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_note_page.h"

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

void NotePage::setStoredBody(QByteArray stored)
{
    m_waitingBody = std::move(stored);
    m_bodyWaiting = true;
    if (isVisible())
        filledBody();
}

QPlainTextEdit *NotePage::filledBody()
{
    if (m_bodyWaiting) {
        m_bodyWaiting = false;
        setBoxLines(*m_ui->bodyEdit, storedNoteLines(std::exchange(m_waitingBody, {})));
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
