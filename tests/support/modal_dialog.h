#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace tavirel::test {

// Runs `action` on the modal dialog of type Dialog once it is up, from inside its own event
// loop (call it just before the code that opens the dialog).
template <typename Dialog> void whenModalShows(const std::function<void(Dialog &)> &action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(*dialog);
    });
    timer->start();
}

} // namespace tavirel::test
