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
    m_ui->Titre->setObjectName(QStringLiteral("Titre") + number);
    m_ui->SbtsupN->setObjectName(QStringLiteral("SbtsupN") + number);
    m_ui->Edit->setObjectName(QStringLiteral("Edit") + number);
    m_ui->DatN->setObjectName(QStringLiteral("DatN") + number);
    m_ui->Memo->setObjectName(QStringLiteral("Memo") + number);
}

QLineEdit *NotePage::title() const
{
    return m_ui->Titre;
}

QToolButton *NotePage::clearButton() const
{
    return m_ui->SbtsupN;
}

QuickDateEdit *NotePage::dueDate() const
{
    return m_ui->DatN;
}

QPlainTextEdit *NotePage::body() const
{
    return m_ui->Memo;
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
        setBoxLines(*m_ui->Memo, storedNoteLines(std::exchange(m_waitingBody, {})));
    }
    return m_ui->Memo;
}

void NotePage::showEvent(QShowEvent *event)
{
    filledBody();
    QWidget::showEvent(event);
}

QLineEdit *NotePage::daysLeft() const
{
    return m_ui->Edit;
}

} // namespace tavirel
