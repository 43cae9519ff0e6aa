#pragma once

#include "gui/platform/services.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>
#include <memory>

class QMessageBox;

namespace tavirel {

// The platform services on Qt, as the program uses them.

class QtDialogs final : public Dialogs
{
public:
    QtDialogs();
    ~QtDialogs() override;
    Q_DISABLE_COPY_MOVE(QtDialogs)

    // Puts an information box on screen now and returns without waiting for it: for a
    // message known before the program can run the code that shows it. The next
    // showMessage of the same text waits for this box to close, or returns at once when it
    // is closed already, instead of showing it again.
    void showMessageAhead(const QString &text, const QStringList &choices = {});

    void showMessage(const QString &text) override;
    int showMessageWithChoices(const QString &text, const QStringList &choices) override;
    Answer askYesNo(const QString &text) override;
    void showError(const QString &text) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;

private:
    std::unique_ptr<QMessageBox> m_ahead;
    QString m_aheadText;
    QStringList m_aheadChoices;
};

class QtShell final : public Shell
{
public:
    // The guide is shown in the interface's language ("de"; empty for French).
    explicit QtShell(QString language = QString());

    void openUrl(const QUrl &url) override;
    void showGuide(QWidget *owner) override;

private:
    QString m_language;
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
