#include "core/common/error.h"

#include <QCoreApplication>

namespace tavirel {

Error::Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

Error combinedError(const QStringList &messages)
{
    QStringList lines;
    for (const QString &message : messages)
        lines << errorBoxText(message);
    return Error(lines.join(QLatin1Char('\r')));
}

QString failureOf(const std::function<void()> &handler) noexcept
{
    try {
        handler();
        return {};
    } catch (const Error &error) {
        return error.message().isEmpty() ? QCoreApplication::translate("Error", "Erreur inattendue")
                                         : error.message();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QCoreApplication::translate("Error", "Erreur inattendue");
    }
}

} // namespace tavirel
