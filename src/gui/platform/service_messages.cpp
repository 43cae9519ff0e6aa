#include "gui/platform/service_messages.h"

#include "gui/platform/error_guard.h"
#include "gui/platform/services.h"

namespace tavirel {

void ServiceMessages::showMessage(const QString &text)
{
    m_services.dialogs.showMessage(text);
}

Answer ServiceMessages::askYesNo(const QString &text)
{
    return m_services.dialogs.askYesNo(text);
}

void ServiceMessages::showError(const QString &message)
{
    reportError(message);
}

void ServiceMessages::notify(const QString &text)
{
    // A notification's lines end as the desktop's do; a box's as the program's others.
    if (m_services.tray.canShowMessages())
        m_services.tray.showMessage(QStringLiteral("Tavirel"),
                                    QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    else
        m_services.dialogs.showMessage(text);
}

} // namespace tavirel
