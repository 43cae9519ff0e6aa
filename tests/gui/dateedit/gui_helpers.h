#pragma once

#include "gui/dateedit/quick_date_popup.h"
#include "gui/platform/error_guard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace tavirel::test {

// Stands in for the program's error box while a test runs, recording each box's text.
class ErrorBoxes final
{
public:
    ErrorBoxes()
    {
        m_previous = setErrorReporter([this](const QString &text) {
            shown << text;
            if (whileShown)
                whileShown(text);
        });
    }
    ~ErrorBoxes() { setErrorReporter(m_previous); }
    Q_DISABLE_COPY_MOVE(ErrorBoxes)

    QStringList shown;
    std::function<void(const QString &)> whileShown;

private:
    ErrorReporter m_previous;
};

// Runs the actions once a calendar popup under the owner is on screen (it runs its own
// modal loop). A popup still open two seconds later is cancelled and the test fails.
inline void whenPopupOpens(QWidget *owner, std::function<void(QuickDatePopup &)> actions)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto *popup = owner->findChild<QuickDatePopup *>(QStringLiteral("quickDatePopup"));
        if (popup && popup->isVisible()) {
            poll->stop();
            actions(*popup);
            // Left open on purpose by a test that checks it stays open: it closes it
            // itself; anything else is a fault.
            QPointer<QuickDatePopup> guard(popup);
            QTimer::singleShot(2000, qApp, [guard] {
                if (guard && guard->isVisible()) {
                    ADD_FAILURE() << "the calendar stayed open";
                    guard->done(QuickDatePopup::Cancelled);
                }
            });
            poll->deleteLater();
            delete clock;
        } else if (clock->elapsed() > 5000) {
            poll->stop();
            ADD_FAILURE() << "no calendar opened";
            poll->deleteLater();
            delete clock;
        }
    });
    poll->start();
}

} // namespace tavirel::test
