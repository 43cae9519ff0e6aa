#include "app/splash.h"

#include "gui/platform/on_screen.h"
#include "ui_splash.h"

namespace tavirel {

Splash::Splash(QWidget *parent, Content content)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_ui(std::make_unique<Ui::Splash>())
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

void Splash::buildContent()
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

Splash::~Splash() = default;

// The caller's pause handles no events, so nothing could draw the window then.
void Splash::showNow()
{
    showOnScreenNow(*this);
}

} // namespace tavirel
