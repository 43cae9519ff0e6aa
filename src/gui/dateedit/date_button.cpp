#include "gui/dateedit/date_button.h"

#include "gui/dateedit/quick_date_edit.h"
#include "gui/dateedit/quick_date_popup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>

namespace tavirel {

namespace {

// 15 % of the width, rounded to the nearest pixel with halves going to the even
// neighbour; worked in twentieths so that no binary fraction tips a half either way.
int fifteenPercent(int width)
{
    const int twentieths = 3 * width;
    int result = twentieths / 20;
    const int remainder = twentieths % 20;
    if (remainder > 10 || (remainder == 10 && result % 2 != 0))
        ++result;
    return result;
}

} // namespace

DateButton::DateButton(QuickDateEdit *edit) : QPushButton(edit), m_edit(edit)
{
    setObjectName(QStringLiteral("dateButton"));
    setText(QStringLiteral("..."));
    setAccessibleName(QCoreApplication::translate("DateButton", "Ouvrir le calendrier"));
    // Like the edit's other neighbours it takes the focus when clicked, so the edit's text
    // is validated as the focus leaves it, but Tab never stops on it.
    setFocusPolicy(Qt::ClickFocus);
    setAutoDefault(false);
    setCursor(Qt::ArrowCursor);
    setGeometry(0, 0, 12, 17);
    connect(this, &QPushButton::clicked, this, &DateButton::openCalendar);
}

void DateButton::layOut(const QSize &editSize)
{
    const int height = editSize.height() - 3;
    const int width =
        3 * editSize.width() >= 20 * height ? height : fifteenPercent(editSize.width());
    setGeometry(editSize.width() - width - 3, y(), width, height);
    update();
}

void DateButton::openCalendar()
{
    {
        QuickDatePopup popup(m_edit);
        QDate date = m_edit->date();
        if (popup.pick(date) == QuickDatePopup::Confirmed)
            m_edit->setDate(date);
    }
    // The calendar's window may have left this one inactive on some desktops.
    m_edit->window()->activateWindow();
    m_edit->setFocus(Qt::OtherFocusReason);
}

void DateButton::mousePressEvent(QMouseEvent *event)
{
    // The press gave the button the focus, which made the date edit that had it validate
    // its text. When that failed, the edit took the focus back and showed its message: the
    // press then opens nothing.
    const auto *focused = qobject_cast<const QuickDateEdit *>(QApplication::focusWidget());
    if (focused && focused->exitRefused()) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

} // namespace tavirel
