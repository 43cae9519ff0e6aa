#include "gui/platform/on_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace tavirel {

namespace {

// How long the window system may take to put the window on screen.
constexpr int kMapMilliseconds = 1000;

bool isOnScreen(const QWidget &window)
{
    return window.isVisible() && window.windowHandle() != nullptr &&
           window.windowHandle()->isExposed();
}

} // namespace

// A window shown again after being hidden is mapped anew, which takes more than one pass of
// events.
void showOnScreenNow(QWidget &window)
{
    window.show();
    window.raise();
    QElapsedTimer waited;
    waited.start();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!isOnScreen(window) && waited.elapsed() < kMapMilliseconds) {
        QThread::msleep(5);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    window.repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tavirel
