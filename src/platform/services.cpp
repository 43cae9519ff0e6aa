#include "platform/services.h"

namespace tavirel {

TrayIcon::~TrayIcon() = default;

} // namespace tavirel
