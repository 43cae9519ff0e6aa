#include "app/splash.h"

#include "ui_splash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

namespace tavirel {

TSplash::TSplash(QWidget *parent, Content content)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_ui(std::make_unique<Ui::TSplash>())
{
    setFixedSize(199, 136);
    move(298, 187);
    // The tooltip colour the layout gives, already there when the window maps.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    setPalette(colours);
    setAutoFillBackground(true);
    if (content == Content::Now)
        buildContent();
}

void TSplash::buildContent()
{
    if (m_built)
        return;
    m_built = true;
    const bool shown = isVisible();
    m_ui->setupUi(this);
    // Children made after their window was shown are not shown with it.
    if (shown) {
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->show();
    }
}

TSplash::~TSplash() = default;

namespace {

// How long the window system may take to put the window on screen.
constexpr int kMapMilliseconds = 1000;

bool isOnScreen(const QWidget &window)
{
    return window.isVisible() && window.windowHandle() != nullptr &&
           window.windowHandle()->isExposed();
}

} // namespace

// The caller's pause handles no events, so nothing could draw the window then: wait until the
// window system has it on screen, and paint it. A window shown again after being hidden is
// mapped anew, which takes more than one pass of events.
void TSplash::showNow()
{
    show();
    raise();
    QElapsedTimer waited;
    waited.start();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!isOnScreen(*this) && waited.elapsed() < kMapMilliseconds) {
        QThread::msleep(5);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tavirel
