#!/usr/bin/env bash
# Runs the real program across a midnight (libfaketime starts its clock at 23:59:50) with its
# window hidden in the notification area: a note falls due with the new day, a notification
# names it, a click on the notification brings the window back with the due message. Then the
# icon's menu: "Afficher Tavirel" shows the window, "Quitter" saves and ends the program.
# Usage: new_day_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
program="$1"
work="$(mktemp -d /tmp/tavirel-newday.XXXXXX)"
pid=""
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
test_moment="2026-12-20 23:59:50"
. "$(dirname "$0")/display_helpers.sh"

cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"
: > "$work/Notes.not"
# Note 2 is due on 22 December with a lead of one day: not on the 20th, due on the 21st.
printf '[Echeance Note]\r\nDatN2=22/12/2026\r\n[Titre Note]\r\nTitre 2=Garage\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=0\r\n' > "$work/Tavirel.ini"

main_window() { xdotool search --onlyvisible --name '^Tavirel v1.1$' 2>/dev/null | head -n 1; }
# The notification is a small window of the program's other than its main window and icon.
notification() {
  for w in $(xdotool search --onlyvisible --class tavirel 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" -gt 60 ] && [ "$HEIGHT" -lt 200 ] && [ "$(xdotool getwindowname "$w")" != "Tavirel v1.1" ] &&
      { echo "$w"; return 0; }
  done
  return 1
}
wait_for() { for _ in $(seq "$2"); do "$1" >/dev/null && return 0; sleep 0.1; done; return 1; }

(cd "$work" && exec "${test_clock[@]}" ./tavirel) &
pid=$!
wait_for main_window 80 || { fail "the main window did not show"; exit 1; }
wid="$(main_window)"
xdotool mousemove --window "$wid" 175 16 click 1 # the "hide" button
sleep 0.5
[ -n "$(main_window)" ] && fail "the window did not hide"

# Midnight comes a few seconds later.
if wait_for notification 150; then
  [ -n "${TAVIREL_TEST_SHOTS:-}" ] && import -window root "$TAVIREL_TEST_SHOTS/new-day-notification.png"
  note="$(notification)"
  eval "$(xdotool getwindowgeometry --shell "$note")"
  xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT / 2))" click 1
  if wait_for box 50; then
    xdotool windowactivate --sync "$(box)" key Return 2>/dev/null || xdotool key Return
    wait_for main_window 50 || fail "the window did not come back after the due message"
  else
    fail "a click on the notification brought no due message"
  fi
else
  fail "no notification at midnight"
fi

# The icon's menu: right click, "Afficher Tavirel" (first entry) then "Quitter" (the third,
# after "Autres versions des notes…").
icon_click() {
  icon="$(xwininfo -root -tree | grep '("tavirel" "Tavirel")' | grep -E ' [0-9]+x[0-9]+\+0\+0 ' | head -n 1)"
  [ -n "$icon" ] || return 1
  size="$(echo "$icon" | grep -oE '[0-9]+x[0-9]+\+0\+0' | cut -d+ -f1)"
  place="$(echo "$icon" | awk '{print $NF}')"
  x="$(echo "$place" | cut -d+ -f2)"; y="$(echo "$place" | cut -d+ -f3)"
  xdotool mousemove "$((x + ${size%x*} / 2))" "$((y + ${size#*x} / 2))" click 3
}
wid="$(main_window)"
[ -n "$wid" ] && xdotool mousemove --window "$wid" 175 16 click 1
sleep 0.5
if icon_click; then
  sleep 0.5
  xdotool key Down Return # the first entry
  # The showing's evaluation warns again before the window is drawn: answer its box.
  wait_for box 50 && { xdotool windowactivate --sync "$(box)" key Return 2>/dev/null || xdotool key Return; }
  wait_for main_window 60 || fail "\"Afficher Tavirel\" did not bring the window back"
  sleep 0.5
  icon_click && { sleep 0.5; xdotool key Down Down Down Return; }
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "\"Quitter\" did not end the program"
  else
    grep -q "Datejour=21/12/2026" "$work/Tavirel.ini" || fail "\"Quitter\" did not save the settings"
  fi
else
  fail "no tray icon to click"
fi

[ "$failures" -eq 0 ] && echo "All new-day checks passed"
exit "$failures"
