#!/usr/bin/env bash
# Runs the real program on a real display as a user would: in a folder of its own, with a
# notification area. Starts it in an empty folder (no box, both files written at close),
# with one note due and the others without a date (the due message comes), closes it politely, hides it to the tray and brings it back with a click,
# starts a second copy, ends it with SIGTERM, and checks the files it writes each time.
# Usage: program_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
program="$1"
work="$(mktemp -d /tmp/tavirel-program.XXXXXX)"
pid=""
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp "$program" "$work/tavirel"
# A box of ours is a dialog window titled as the program (the splash window is no dialog).
box() {
  for w in $(xdotool search --onlyvisible --name '^Tavirel$' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && { echo "$w"; return 0; }
  done
  return 1
}

start() {
  (cd / && exec "$work/tavirel") &
  pid=$!
  # Nothing is due: the main window comes after the 3.5 s splash.
  for _ in $(seq 100); do
    wid="$(xdotool search --onlyvisible --name '^Tavirel v1.1$' 2>/dev/null | head -n 1)"
    [ -n "$wid" ] && return 0
    sleep 0.1
  done
  fail "the main window did not show"; return 1
}

visible() { xdotool search --onlyvisible --name '^Tavirel v1.1$' >/dev/null 2>&1; }

stopped() {
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || { wait "$pid"; return 0; }; sleep 0.1; done
  return 1
}

# 0. The very first start, in an empty folder: no box, the window, both files at close.
start || exit 1
box >/dev/null && fail "a box came up at the first start"
wmctrl -c 'Tavirel v1.1'
stopped || fail "the program did not end when its window was closed"
[ -f "$work/Notes.not" ] && [ -f "$work/Tavirel.ini" ] || fail "the first close did not write both files"
grep -q $'DatN3=\r' "$work/Tavirel.ini" || fail "an empty due date was not kept empty"

# 0b. Note 3 due tomorrow, the others without a date: the due message comes, then the window.
{
  printf '[Echeance Note]\r\nDatN3=%s\r\n' "$(date -d tomorrow +%d/%m/%Y)"
  printf '[Titre Note]\r\nTitre 3=Demain\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
} > "$work/Tavirel.ini"
(cd / && exec "$work/tavirel") &
pid=$!
message=""
for _ in $(seq 100); do message="$(box)" && break; sleep 0.1; done
if [ -n "$message" ]; then
  xdotool windowactivate --sync "$message" key Return 2>/dev/null || xdotool key Return
  for _ in $(seq 50); do visible && break; sleep 0.1; done
  visible || fail "the window did not show after the due message"
  box >/dev/null && fail "a second box (an error) followed the due message"
else
  fail "no due message for note 3"
fi
wmctrl -c 'Tavirel v1.1'
stopped || fail "the program did not end when its window was closed"

printf 'N1!Acheter du pain\r\nN2!R\xe9union\r\n' > "$work/Notes.not"
{
  printf '[Echeance Note]\r\n'
  for k in 1 2 3 4 5 6 7; do printf 'DatN%s=01/01/2099\r\n' "$k"; done
  printf '[Titre Note]\r\nTitre 1=Pain\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=2\r\n'
} > "$work/Tavirel.ini"

# 1. Closing the window politely saves both files and ends the program.
start || exit 1
wmctrl -c 'Tavirel v1.1'
stopped || fail "the program did not end when its window was closed"
grep -q "Datejour=$(date +%d/%m/%Y)" "$work/Tavirel.ini" || fail "today's date was not saved"
grep -q "Titre 1=Pain" "$work/Tavirel.ini" || fail "the title was not kept"
cmp -s "$work/Notes.not" <(printf 'N1!Acheter du pain\r\nN2!R\xe9union\r\n') || fail "the notes changed"

# 2. Hidden to the notification area, brought back by a left click on the icon.
start || exit 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The "hide" button, fourth on the toolbar.
xdotool mousemove --window "$wid" 175 16 click 1
for _ in $(seq 30); do visible || break; sleep 0.1; done
visible && fail "the window did not hide"
# The icon is the program's small window embedded in the notification area.
icon="$(xwininfo -root -tree | grep '("tavirel" "Tavirel")' | grep -E ' [0-9]+x[0-9]+\+0\+0 ' | head -n 1)"
if [ -n "$icon" ]; then
  size="$(echo "$icon" | grep -oE '[0-9]+x[0-9]+\+0\+0' | cut -d+ -f1)"
  place="$(echo "$icon" | awk '{print $NF}')"
  x="$(echo "$place" | cut -d+ -f2)"; y="$(echo "$place" | cut -d+ -f3)"
  xdotool mousemove "$((x + ${size%x*} / 2))" "$((y + ${size#*x} / 2))" click 1
  for _ in $(seq 80); do visible && break; sleep 0.1; done
  visible || fail "a click on the tray icon did not bring the window back"
else
  fail "no tray icon to click"
fi

# 3. A second start brings the running copy back and ends at once.
xdotool mousemove --window "$wid" 175 16 click 1
sleep 0.5
(cd / && exec "$work/tavirel")
[ $? -eq 0 ] || fail "the second copy did not end cleanly"
for _ in $(seq 80); do visible && break; sleep 0.1; done
visible || fail "the second start did not bring the window back"
[ "$(pgrep -c -f "$work/tavirel")" -eq 1 ] || fail "a second copy is running"

# 4. Being told to end saves what was typed: a title for note 2.
xdotool mousemove --window "$wid" 72 99 click 1     # the "Note2" tab
sleep 0.3
xdotool mousemove --window "$wid" 40 130 click 1    # its title
xdotool type --delay 20 "Lait"
sleep 0.3
kill -TERM "$pid"
stopped || fail "SIGTERM did not end the program"
grep -q "Titre 2=Lait" "$work/Tavirel.ini" || fail "SIGTERM did not save the typed title"

[ "$failures" -eq 0 ] && echo "All program checks passed"
exit "$failures"
