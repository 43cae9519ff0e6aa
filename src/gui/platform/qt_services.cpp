#include "gui/platform/qt_services.h"

#include "gui/help/help_window.h"
#include "gui/platform/font_colour_dialog.h"
#include "gui/platform/on_screen.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <utility>

namespace tavirel {

QString programTitle()
{
    return QStringLiteral("Tavirel");
}

namespace {

// Message boxes belong to the window the user is looking at, if any.
QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

// A box may come up while no window of ours is active (the window coming back from the
// notification area): it takes the keyboard itself, so Enter answers it.
int execInFront(QMessageBox &box)
{
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    return box.exec();
}

// Message texts start a new line with a lone carriage return (combinedError joins its
// messages so); the message box wants a line feed.
QString boxText(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The box's text is plain and holds no link: with no interaction asked of its label, the label
// draws it as plain text instead of laying out a text document for it, which makes the box
// quicker to come up.
void setPlainText(QMessageBox &box, const QString &text)
{
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    box.setText(boxText(text));
}

std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString &text,
                                     const QStringList &choices = {})
{
    auto box = std::make_unique<QMessageBox>(icon, programTitle(), QString(), QMessageBox::NoButton,
                                             dialogParent());
    setPlainText(*box, text);
    QPushButton *ok =
        box->addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole);
    // The choices come after OK, which stays the default answer of Enter and Escape.
    for (int i = 0; i < choices.size(); ++i)
        box->addButton(choices.at(i), QMessageBox::ActionRole)->setProperty("choice", i);
    if (!choices.isEmpty()) {
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    return box;
}

// The index of the choice a closed box was answered with, or -1 for OK or none.
int choiceTaken(const QMessageBox &box)
{
    const QAbstractButton *clicked = box.clickedButton();
    const QVariant choice = clicked ? clicked->property("choice") : QVariant();
    return choice.isValid() ? choice.toInt() : -1;
}

} // namespace

QtDialogs::QtDialogs() = default;

QtDialogs::~QtDialogs() = default;

void QtDialogs::showMessageAhead(const QString &text, const QStringList &choices)
{
    m_ahead = makeBox(QMessageBox::NoIcon, text, choices);
    m_aheadText = text;
    m_aheadChoices = choices;
    m_ahead->setWindowModality(Qt::ApplicationModal);
    showOnScreenNow(*m_ahead);
    m_ahead->activateWindow();
}

void QtDialogs::showMessage(const QString &text)
{
    showMessageWithChoices(text, {});
}

int QtDialogs::showMessageWithChoices(const QString &text, const QStringList &choices)
{
    if (m_ahead && text == m_aheadText && choices == m_aheadChoices) {
        const std::unique_ptr<QMessageBox> box = std::move(m_ahead);
        // Already on screen: its own loop runs until it closes, as if shown now. Another box
        // may have come and gone over it meanwhile: it takes the keyboard back.
        if (box->isVisible())
            execInFront(*box);
        return choiceTaken(*box);
    }
    const std::unique_ptr<QMessageBox> box = makeBox(QMessageBox::NoIcon, text, choices);
    execInFront(*box);
    return choiceTaken(*box);
}

Answer QtDialogs::askYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, programTitle(), QString(), QMessageBox::NoButton,
                    dialogParent());
    setPlainText(box, text);
    QPushButton *yes =
        box.addButton(QCoreApplication::translate("Dialogs", "Oui"), QMessageBox::YesRole);
    QPushButton *no =
        box.addButton(QCoreApplication::translate("Dialogs", "Non"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    execInFront(box);
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

void QtDialogs::showError(const QString &text)
{
    execInFront(*makeBox(QMessageBox::Critical, text));
}

std::optional<QColor> QtDialogs::chooseColor(const QColor &initial)
{
    QColorDialog dialog(initial, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice &initial)
{
    return FontColourDialog::getFontAndColour(initial, dialogParent());
}

QtShell::QtShell(QString language) : m_language(std::move(language)) {}

void QtShell::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void QtShell::showGuide(QWidget *owner)
{
    HelpWindow::showGuide(owner, m_language);
}

void QtPause::pause(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QtTrayIcon::QtTrayIcon(QObject *parent) : TrayIcon(parent) {}

QtTrayIcon::~QtTrayIcon() = default;

void QtTrayIcon::add()
{
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(QApplication::windowIcon(), this);
        m_icon->setToolTip(QCoreApplication::translate("TrayIcon", "Montrer Tavirel v1.1 !"));
        connect(m_icon, &QSystemTrayIcon::activated, this, &QtTrayIcon::onActivated);
        connect(m_icon, &QSystemTrayIcon::messageClicked, this, &QtTrayIcon::messageClicked);
        m_menu = std::make_unique<QMenu>();
        m_menu->addAction(QCoreApplication::translate("TrayIcon", "Afficher Tavirel"), this,
                          &QtTrayIcon::showRequested);
        m_menu->addAction(QCoreApplication::translate("TrayIcon", "Autres versions des notes…"),
                          this, &QtTrayIcon::otherVersionsRequested);
        m_menu->addAction(QCoreApplication::translate("TrayIcon", "Quitter"), this,
                          &QtTrayIcon::quitRequested);
        m_icon->setContextMenu(m_menu.get());
    }
    m_icon->show();
}

void QtTrayIcon::remove()
{
    if (m_icon)
        m_icon->hide();
}

bool QtTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::showMessage(const QString &title, const QString &text)
{
    if (m_icon)
        m_icon->showMessage(title, text, QApplication::windowIcon());
}

bool QtTrayIcon::canShowMessages() const
{
    return m_icon && m_icon->isVisible() && QSystemTrayIcon::supportsMessages() &&
           QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Trigger is the left button's press (or a click where the desktop reports clicks); the
    // double click that may follow was already acted on by its first press.
    if (reason == QSystemTrayIcon::Trigger)
        Q_EMIT leftButtonPressed();
}

} // namespace tavirel
