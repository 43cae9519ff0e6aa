#include "gui/platform/services.h"

namespace tavirel {

TrayIcon::~TrayIcon() = default;

Notifications::~Notifications() = default;

} // namespace tavirel
