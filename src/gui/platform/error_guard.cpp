#include "gui/platform/error_guard.h"

#include "core/common/error.h"

#include <QDebug>
#include <utility>

namespace tavirel {

namespace {
ErrorReporter &currentReporter()
{
    static ErrorReporter reporter;
    return reporter;
}
} // namespace

ErrorReporter setErrorReporter(ErrorReporter reporter)
{
    return std::exchange(currentReporter(), std::move(reporter));
}

void reportError(const QString &message)
{
    const QString text = errorBoxText(message);
    if (currentReporter())
        currentReporter()(text);
    else
        qWarning().noquote() << text;
}

bool guarded(const std::function<void()> &handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const Error &error) {
        reportError(error.message());
    } catch (const std::exception &error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Erreur inattendue"));
    }
    return false;
}

} // namespace tavirel
