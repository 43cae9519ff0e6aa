#include "gui/dateedit/quick_date_edit.h"

#include "core/common/error.h"
#include "gui/dateedit/date_button.h"
#include "gui/platform/error_guard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QResizeEvent>

#include <utility>

namespace tavirel {

QuickDateEdit::QuickDateEdit(QWidget *parent)
    : QLineEdit(parent), m_button(new DateButton(this)), m_locale(frenchDateLocale())
{
}

QuickDateEdit::~QuickDateEdit() = default;

void QuickDateEdit::setDateFormat(const QString &dateFormat)
{
    m_settings.dateFormat = dateFormat;
    setDate(m_date);
}

void QuickDateEdit::setDateOrder(QuickDateOrder order)
{
    m_settings.order = order;
    setDate(m_date);
}

void QuickDateEdit::setTextHandler(TextHandler handler)
{
    m_textHandler = std::move(handler);
}

void QuickDateEdit::setDateLocale(const DateLocale &locale)
{
    m_locale = locale;
}

void QuickDateEdit::setTodayProvider(std::function<QDate()> today)
{
    m_today = std::move(today);
}

QDate QuickDateEdit::today() const
{
    return m_today ? m_today() : QDate::currentDate();
}

void QuickDateEdit::setDate(const QDate &value)
{
    m_date = value;
    writeText(writeDateText(value, m_settings.dateFormat, m_locale));
    setModified(true);
    Q_EMIT dateSet();
}

void QuickDateEdit::parseDateText(const QString &text)
{
    QString typed = text;
    if (m_textHandler)
        m_textHandler(*this, typed);
    const ValidatedDate result = validateDateText(typed, m_settings, today(), m_locale);
    m_date = result.date;
    writeText(result.text);
}

void QuickDateEdit::dropDown()
{
    m_button->openCalendar();
}

void QuickDateEdit::validateOnExit()
{
    QString message;
    try {
        parseDateText(text());
    } catch (const Error &error) {
        message = error.message();
    } catch (const std::exception &error) {
        message = QString::fromLocal8Bit(error.what());
    }
    m_exitRefused = !message.isNull();
    if (!m_exitRefused) {
        Q_EMIT exited();
        return;
    }
    // The user stays in the field with the faulty text; the box that follows takes the
    // focus only by deactivating the window, which does not count as leaving the edit. (A
    // page control asks its page's field to let the focus go before it hides the page, and
    // keeps the page when the field takes it back.) A field hidden under the user all the
    // same does not take the focus back: what is typed next would go where nobody sees it.
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
    reportError(message);
}

void QuickDateEdit::focusInEvent(QFocusEvent *event)
{
    m_focusEntered = true;
    QLineEdit::focusInEvent(event);
}

void QuickDateEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window coming to the front (a message box, the calendar, another program) or
    // a menu opening does not leave the edit. Nor does a focus-out the edit gets without
    // having had the focus, as when another edit takes the focus back from a neighbour.
    const Qt::FocusReason reason = event->reason();
    const bool entered = std::exchange(m_focusEntered, false);
    if (!entered || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    validateOnExit();
}

void QuickDateEdit::keyPressEvent(QKeyEvent *event)
{
    // The calendar from the keyboard, with the keys of a drop-down list.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool opens = (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier) ||
                       (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier);
    if (opens && !m_button->isHidden() && m_button->isEnabled()) {
        event->accept();
        // The text is checked first, as a click on the button checks it when the focus
        // leaves for the button: a faulty one is told and opens nothing.
        guarded([this] {
            parseDateText(text());
            dropDown();
        });
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void QuickDateEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    m_button->layOut(size());
}

void QuickDateEdit::writeText(const QString &text)
{
    // Only a different text reaches the change signal.
    if (text != this->text())
        setText(text);
}

} // namespace tavirel
