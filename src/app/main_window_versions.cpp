// The other versions of the notes that sync tools and the program itself keep beside the
// files: found and partly taken by OtherVersions, the rest settled in a window of their own.
#include "app/main_window.h"

#include "app/other_versions_window.h"
#include "gui/platform/error_guard.h"
#include "gui/platform/service_messages.h"

#include <QScreen>
#include <QShortcut>

namespace tavirel {

void MainWindow::connectOtherVersions()
{
    m_otherVersions = std::make_unique<OtherVersions>(m_model, *m_storage, m_services.timers,
                                                      *m_messages, m_services.trash);
    // Due dates taken from another version are shown as a version taken from elsewhere is: a
    // note that became due is announced once.
    connect(m_otherVersions.get(), &OtherVersions::headingsTaken, this,
            [this] { guarded([this] { outsideVersionTaken(); }); });
    connect(m_otherVersions.get(), &OtherVersions::waitingForUser, this,
            [this] { m_otherVersionsWaiting = true; });
    // From the notice that named them, the icon's menu and the keyboard.
    connect(&m_services.tray, &TrayIcon::messageClicked, this, [this] {
        if (std::exchange(m_otherVersionsWaiting, false))
            guarded([this] { showOtherVersions(); });
    });
    connect(&m_services.tray, &TrayIcon::otherVersionsRequested, this,
            [this] { guarded([this] { showOtherVersions(); }); });
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this,
            [this] { guarded([this] { showOtherVersions(); }); });
}

void MainWindow::showOtherVersions()
{
    m_otherVersionsWaiting = false;
    if (!m_otherVersionsWindow) {
        m_otherVersionsWindow = new OtherVersionsWindow(*m_otherVersions, this);
        // In the middle of the screen the main window is on, where the whole of it fits on
        // any screen the main window fits on.
        if (const QScreen *screen = this->screen()) {
            QRect frame = m_otherVersionsWindow->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            m_otherVersionsWindow->move(frame.topLeft());
        }
    }
    m_otherVersionsWindow->refresh();
    m_otherVersionsWindow->show();
    m_otherVersionsWindow->raise();
    m_otherVersionsWindow->activateWindow();
}

} // namespace tavirel
