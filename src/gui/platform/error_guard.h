#pragma once

#include <QString>
#include <functional>

namespace tavirel {

// The program's one error box. Every handler runs through guarded(), which catches what the
// handler raises and reports it, so no exception ever crosses Qt's event loop.
using ErrorReporter = std::function<void(const QString &boxText)>;

// Installs the reporter (the main window's error box); returns the previous one.
ErrorReporter setErrorReporter(ErrorReporter reporter);

// Shows a failure message in the error box, with the full-stop rule applied.
void reportError(const QString &message);

// Runs a handler and gives back the message of what it raised (a tavirel::Error's, or
// another exception's), or an empty text when it ran to its end. Nothing is reported: for
// callers that tell a failure their own way.
QString failureOf(const std::function<void()> &handler) noexcept;

// Runs a handler; a tavirel::Error (or any other exception) it raises ends it and is reported.
// Returns true when the handler ran to its end.
bool guarded(const std::function<void()> &handler) noexcept;

} // namespace tavirel
