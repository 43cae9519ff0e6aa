#!/usr/bin/env bash
# Prints from the real program as its user does: Options, then a note's print choice, then the
# print dialog. Qt's printing library is loaded only then, not at start-up, and the program goes
# on after it; with the test command's CUPS queue the note reaches the printer.
# Usage: printing_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FAIL: at-spi2-core is not installed"; exit 1; }
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || exec dbus-run-session -- "$0" "$@"
work="$(mktemp -d /tmp/tavirel-printing.XXXXXX)"
pid=""
spi=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$spi" ] && kill "$spi" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
. "$here/display_helpers.sh"
start_accessibility_bus
export XDG_DATA_HOME="$work/home-data"

cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"
printf 'N1!Acheter du pain\r\n' > "$work/Notes.not"
{
  printf '[Echeance Note]\r\n'
  for k in 1 2 3 4 5 6 7; do printf 'DatN%s=01/01/2099\r\n' "$k"; done
  printf '[Titre Note]\r\nTitre 1=Courses\r\n'
} > "$work/Tavirel.ini"

# The queue the note goes to, when the test command has one; the dialog opens on it.
cups=0
if [ "${TAVIREL_HAVE_CUPS:-}" = 1 ] && [ -d "${TAVIREL_CUPS_OUT:-}" ]; then
  cups=1
  export PRINTER=PDF
  printed_before="$(find "$TAVIREL_CUPS_OUT" -name '*.pdf' | wc -l)"
fi
start || exit 1
printing_library_loaded() { grep -q 'libQt6PrintSupport' "/proc/$pid/maps"; }
printing_library_loaded && fail "Qt's printing library is loaded at start-up"

print_dialog() {
  for w in $(xdotool search --onlyvisible --name '^(Imprimer|Print)' 2>/dev/null); do
    echo "$w"; return 0
  done
  return 1
}
for _ in $(seq 50); do /usr/bin/python3 "$here/atspi_control.py" press 'Options : impression et effacement des notes' && break; sleep 0.2; done
sleep 0.3
# The print dialog is modal: the press is answered once it closes.
/usr/bin/python3 "$here/atspi_control.py" press 'Imprimer : Note 1 : Courses' >/dev/null 2>&1 &
dialog=""
for _ in $(seq 100); do dialog="$(print_dialog)" && break; sleep 0.1; done
if [ -z "$dialog" ]; then
  fail "the print dialog did not show"
else
  printing_library_loaded || fail "the print dialog shows without Qt's printing library"
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  if [ "$cups" = 1 ]; then xdotool key --window "$dialog" Return; else xdotool key --window "$dialog" Escape; fi
  for _ in $(seq 50); do print_dialog >/dev/null || break; sleep 0.1; done
  print_dialog >/dev/null && fail "the print dialog did not close"
fi
if [ "$cups" = 1 ]; then
  for _ in $(seq 300); do
    [ "$(find "$TAVIREL_CUPS_OUT" -name '*.pdf' | wc -l)" -gt "$printed_before" ] && break
    sleep 0.1
  done
  [ "$(find "$TAVIREL_CUPS_OUT" -name '*.pdf' | wc -l)" -gt "$printed_before" ] ||
    fail "nothing reached the printer"
fi
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended after printing"
wait_for_window 20 || fail "the main window is gone after printing"

[ "$failures" -eq 0 ] && echo "Printing loads Qt's printing library on its first use; the program goes on"
exit $((failures > 0))
