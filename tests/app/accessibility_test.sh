#!/usr/bin/env bash
# Runs the real program on the test display with the accessibility bus up, as for a screen
# reader, and lets accessibility_test.py read it through AT-SPI.
# Usage: accessibility_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: at-spi2-core is not installed"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "FAIL: python3-pyatspi is not installed"; exit 1; }
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] ||
  exec dbus-run-session -- "$0" "$@"

. "$here/../support/program_clock.sh"
work="$(mktemp -d /tmp/tavirel-a11y.XXXXXX)"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT

# The accessibility bus, which the program joins when it is asked to whatever the desktop says.
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_DATA_HOME="$work/home-data"

# Note 3 due tomorrow beside a notes file: the due message comes first, before the window is
# built, then the due list.
cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"
: > "$work/Notes.not"
{
  printf '[Echeance Note]\r\nDatN3=%s\r\n' "$(test_day 1)"
  printf '[Titre Note]\r\nTitre 3=Demain\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
} > "$work/Tavirel.ini"
(cd / && exec "${test_clock[@]}" "$work/tavirel") >"$work/output" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/accessibility_test.py"
status=$?
[ "$status" -eq 0 ] || { echo "The program said:"; cat "$work/output"; }
exit "$status"
