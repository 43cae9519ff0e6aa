#pragma once

#include "gui/platform/services.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>
#include <memory>

namespace tavirel {

// The platform services on Qt, as the program uses them.

class QtClock final : public Clock
{
public:
    QDateTime now() const override;
};

class QtDialogs final : public Dialogs
{
public:
    void showMessage(const QString &text) override;
    bool askYesNo(const QString &text) override;
    void showError(const QString &text) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
};

class QtShell final : public Shell
{
public:
    void openUrl(const QUrl &url) override;
    void showGuide(QWidget *owner) override;
};

class QtPause final : public Pause
{
public:
    void pause(int milliseconds) override;
};

// A real notification-area icon with the program's icon and its tooltip for the whole run.
class QtTrayIcon final : public TrayIcon
{
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject *parent = nullptr);
    ~QtTrayIcon() override;
    void add() override;
    void remove() override;
    bool isAvailable() const override;
    void showMessage(const QString &title, const QString &text) override;
    bool canShowMessages() const override;

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    QSystemTrayIcon *m_icon = nullptr;
    std::unique_ptr<QMenu> m_menu;
};

// The program's name, used as the title of every message box.
QString programTitle();

} // namespace tavirel
