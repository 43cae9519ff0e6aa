#include "app/splash.h"

#include "ui_splash.h"

#include <QApplication>

namespace tavirel {

TSplash::TSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      m_ui(std::make_unique<Ui::TSplash>())
{
    m_ui->setupUi(this);
    setFixedSize(199, 136);
    move(298, 187);
}

TSplash::~TSplash() = default;

void TSplash::showNow()
{
    show();
    raise();
    repaint();
    // Let the window system map and draw it before the caller blocks.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QApplication::sync();
    repaint();
}

} // namespace tavirel
