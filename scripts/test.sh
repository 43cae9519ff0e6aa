#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors and runs every test. Exits non-zero on
# any failure. Tests that need a display, a notification area, a sound server or a printer
# get real ones, started here and stopped at the end.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh" "$here/build-test" -DTAVIREL_WERROR=ON
exec dbus-run-session -- "$here/scripts/with-test-services.sh" \
  ctest --test-dir "$here/build-test" --output-on-failure -j2
