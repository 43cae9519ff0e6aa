#include "gui/platform/services.h"

namespace tavirel {

TrayIcon::~TrayIcon() = default;

} // namespace tavirel
