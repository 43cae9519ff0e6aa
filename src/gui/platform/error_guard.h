#pragma once

#include "core/common/error.h"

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

// Runs a handler; a tavirel::Error (or any other exception) it raises ends it and is reported.
// Returns true when the handler ran to its end.
bool guarded(const std::function<void()> &handler) noexcept;

} // namespace tavirel
