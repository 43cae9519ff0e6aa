#pragma once

#include "core/dates/date_locale.h"
#include "core/dates/date_text.h"

#include <QDate>
#include <QLineEdit>

#include <functional>

namespace tavirel {

class DateButton;

// A single-line edit holding one date. Typed text is free-form; when the focus leaves the
// edit it is validated and rewritten in one format, or the English error message is shown
// and the focus stays. A "..." button inside the right end opens a month calendar.
class QuickDateEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool allowBlank READ allowBlank WRITE setAllowBlank)
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat)
    Q_PROPERTY(tavirel::QuickDateOrder dateOrder READ dateOrder WRITE setDateOrder)
    Q_PROPERTY(
        tavirel::QuickDateRequiredFields requiredFields READ requiredFields WRITE setRequiredFields)
    Q_PROPERTY(QString todayString READ todayString WRITE setTodayString)

public:
    // May replace the text about to be validated.
    using TextHandler = std::function<void(QuickDateEdit &sender, QString &text)>;

    explicit QuickDateEdit(QWidget *parent = nullptr);
    ~QuickDateEdit() override;
    Q_DISABLE_COPY_MOVE(QuickDateEdit)

    bool allowBlank() const { return m_settings.allowBlank; }
    void setAllowBlank(bool allowBlank) { m_settings.allowBlank = allowBlank; }
    QString dateFormat() const { return m_settings.dateFormat; }
    // Rewrites the text in the new format (empties it when there is no date).
    void setDateFormat(const QString &dateFormat);
    QuickDateOrder dateOrder() const { return m_settings.order; }
    // Rewrites the text like setDateFormat.
    void setDateOrder(QuickDateOrder order);
    QuickDateRequiredFields requiredFields() const { return m_settings.requiredFields; }
    void setRequiredFields(QuickDateRequiredFields fields) { m_settings.requiredFields = fields; }
    QString todayString() const { return m_settings.todayString; }
    void setTodayString(const QString &todayString) { m_settings.todayString = todayString; }
    void setTextHandler(TextHandler handler);

    // The date last set by validation, setDate or the calendar; null for none. Writing the
    // text directly does not change it.
    QDate date() const { return m_date; }

    // Shows a date (empty text for a null one), marks the text modified and emits dateSet.
    void setDate(const QDate &value);

    // Validates the text and, on success, keeps the date and writes it back in the edit's
    // format. Raises tavirel::Error with the message to show; leaves everything as it was then.
    virtual void parseDateText(const QString &text);

    // Opens the calendar exactly as a click on the button does.
    virtual void dropDown();

    // The month names the edit reads and its calendar shows, and today's date; the owner
    // wires them from its services (defaults: the program's date locale and the system clock).
    void setDateLocale(const DateLocale &locale);
    const DateLocale &dateLocale() const { return m_locale; }
    void setTodayProvider(std::function<QDate()> today);
    QDate today() const;

    DateButton *dateButton() const { return m_button; }

    // The last time the focus left, the text was faulty and the edit took the focus back.
    bool exitRefused() const { return m_exitRefused; }

Q_SIGNALS:
    // End of setDate.
    void dateSet();
    // The focus left the edit and its text was valid.
    void exited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Alt+Down and F4 open the calendar.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The validation run when the focus leaves: on a failure the edit takes the focus back,
    // then the message goes to the error box.
    void validateOnExit();
    void writeText(const QString &text);

    DateTextSettings m_settings;
    DateButton *m_button = nullptr;
    QDate m_date;
    TextHandler m_textHandler;
    DateLocale m_locale;
    std::function<QDate()> m_today;
    bool m_focusEntered = false;
    bool m_exitRefused = false;
};

} // namespace tavirel
