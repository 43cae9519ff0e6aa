#!/usr/bin/env bash
# Starts the real program a second time while its start-up boxes are up (the due message shown
# before the window, alone or with the notes file's error box over it): the second start ends
# at once, and once the boxes are answered with Enter the window comes up in front, active, as
# a second start brings it. On a display of its own whose window manager gives no focus to new
# windows (as one that prevents focus stealing may): there the window is active only when the
# program asks for it. Skips when Xvfb or Openbox is missing.
# Usage: second_start_test.sh <path of the tavirel executable>
set -uo pipefail
program="$1"
for tool in Xvfb openbox xdotool xprop xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 0; }
done
work="$(mktemp -d /tmp/tavirel-second-start.XXXXXX)"
pid=""
xvfb=""
openbox_pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
unset QT_QPA_PLATFORM
# The copies meet in a runtime folder of this test's own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_DATA_HOME="$work/home-data"

# A display number nobody uses: Xvfb picks it and writes it out once it listens.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb could not start: skipped"; exit 0; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
cat > "$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>no</focusNew></focus>
</openbox_config>
EOF
openbox --config-file "$work/rc.xml" >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

. "$(dirname "$0")/display_helpers.sh"
cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"

# The window the window manager has put on top of the others.
topmost() {
  local last
  last="$(xprop -root _NET_CLIENT_LIST_STACKING | grep -oE '0x[0-9a-f]+' | tail -n 1)"
  [ -n "$last" ] && echo "$((last))"
}

# Note 3 due tomorrow: the due message comes before the window. $1 names the case; $2 is the
# number of boxes up (2: a notes file the program cannot read adds its error box).
second_start_with_boxes_up() {
  local name="$1" boxes="$2"
  {
    printf '[Echeance Note]\r\nDatN3=%s\r\n' "$(test_day 1)"
    printf '[Titre Note]\r\nTitre 3=Demain\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
  } > "$work/Tavirel.ini"
  if [ "$boxes" = 2 ]; then
    printf '\xff\xfeN\x001\x00!\x00x\x00' > "$work/Notes.not"
  else
    printf 'N1!Acheter du pain\r\n' > "$work/Notes.not"
  fi
  (cd / && exec "${test_clock[@]}" "$work/tavirel") &
  pid=$!
  for _ in $(seq 100); do [ "$(dialogs)" = "$boxes" ] && break; sleep 0.1; done
  if [ "$(dialogs)" != "$boxes" ]; then
    fail "$name: not $boxes boxes up"
    kill -9 "$pid" 2>/dev/null
    return
  fi

  timeout 10 "${test_clock[@]}" "$work/tavirel"
  local second=$?
  [ "$second" = 0 ] || fail "$name: the second start ended with status $second"
  [ "$(pgrep -c -f "$work/tavirel")" -eq 1 ] || fail "$name: a second copy is running"
  sleep 0.5 # the request reaches the first copy while its boxes are up

  local left
  for left in $(seq $((boxes - 1)) -1 0); do
    xdotool windowactivate --sync "$(box)" key Return
    for _ in $(seq 50); do [ "$(dialogs)" = "$left" ] && break; sleep 0.1; done
    [ "$(dialogs)" = "$left" ] || fail "$name: Enter did not answer the box in front ($left left)"
  done
  local wid
  if ! wait_for_window 50; then
    fail "$name: the window did not show after the boxes"
  else
    for _ in $(seq 30); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ] && break; sleep 0.1; done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ] ||
      fail "$name: the second start did not make the window active once it was there"
    [ "$(topmost)" = "$wid" ] || fail "$name: the window is not in front"
  fi
  wmctrl -c "Tavirel v1.1" 2>/dev/null || kill -TERM "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { fail "$name: the program did not end"; kill -9 "$pid"; }
  wait "$pid" 2>/dev/null
  pid=""
}

second_start_with_boxes_up "the due message" 1
second_start_with_boxes_up "the due message and an error box" 2

[ "$failures" -eq 0 ] && echo "All second-start checks passed"
exit "$failures"
