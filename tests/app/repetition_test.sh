#!/usr/bin/env bash
# Runs the real program on the test display and makes a note repeat from the keyboard alone,
# as a user would: note 1, due yesterday, gets "Chaque mois" from the menu of the button
# beside its due date, then "Échéance suivante": the field shows the date a month later (read
# through AT-SPI, as a screen reader reads it), and the files hold it after the autosave.
# Usage: repetition_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: at-spi2-core is not installed"; exit 1; }
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || exec dbus-run-session -- "$0" "$@"
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
work="$(mktemp -d /tmp/tavirel-repeat.XXXXXX)"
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
# The program's clock starts on 1 February: yesterday was the last day of a longer month.
test_moment="2027-02-01 10:00:00"
. "$here/display_helpers.sh"

start_accessibility_bus
export XDG_DATA_HOME="$work/home-data"
due_field() { control_text "Date d'échéance de la note"; }

yesterday="$(test_day -1)"
# A month after 31 January: February has no 31st, so its last day.
expected=28/02/2027

cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"
printf 'N1!Loyer\r\n' > "$work/Notes.not"
{
  printf '[Echeance Note]\r\nDatN1=%s\r\n' "$yesterday"
  for k in 2 3 4 5 6 7; do printf 'DatN%s=01/01/2099\r\n' "$k"; done
  printf '[Titre Note]\r\nTitre 1=Loyer\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
} > "$work/Tavirel.ini"

# Note 1 is due: the due message first, then the window with the due list over the pages.
(cd / && exec "${test_clock[@]}" "$work/tavirel") &
pid=$!
message=""
for _ in $(seq 100); do message="$(box)" && break; sleep 0.1; done
[ -n "$message" ] || fail "no due message"
xdotool windowactivate --sync "$message" key Return 2>/dev/null || xdotool key Return
wait_for_window || { fail "the main window did not show"; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$wid" 2>/dev/null
xdotool mousemove --window "$wid" 164 285 click 1   # "Fermer la fenetre" under the due list
sleep 0.3
xdotool mousemove --window "$wid" 22 99 click 1     # note 1's tab
sleep 0.3
xdotool mousemove --window "$wid" 50 128 click 1    # its title
[ "$(due_field)" = "$yesterday" ] || fail "note 1's due date is not shown: '$(due_field)'"

# Tab to the repetition button; Space opens its menu; "Chaque mois" is the fourth choice.
xdotool key --delay 100 Tab Tab space
sleep 0.5
xdotool key --delay 100 Down Down Down Down Return
sleep 0.3
# Its menu again; "Échéance suivante" is the last entry.
xdotool key --delay 100 space
sleep 0.5
xdotool key --delay 100 Up Return
shown=""
for _ in $(seq 30); do shown="$(due_field)"; [ "$shown" = "$expected" ] && break; sleep 0.2; done
[ "$shown" = "$expected" ] || fail "the field shows '$shown', not $expected"

sleep 5 # the autosave's wait, and more
grep -q "DatN1=$expected" "$work/Tavirel.ini" || fail "the new date is not saved: $(cat -v "$work/Tavirel.ini")"
grep -q "RepN1=mois" "$work/Tavirel.ini" || fail "the repetition is not saved: $(cat -v "$work/Tavirel.ini")"

kill -TERM "$pid"; wait "$pid" 2>/dev/null; pid=""
[ "$failures" -eq 0 ] && echo "PASS"
exit "$failures"
