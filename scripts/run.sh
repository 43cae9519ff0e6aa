#!/usr/bin/env bash
# Sets everything up and starts Tavirel. Without a display it starts it on a virtual one
# (Xvfb), saves a screenshot and says where.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh" "$here/build-release" -DTAVIREL_BUILD_TESTS=OFF
program="$here/build-release/src/app/tavirel"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Tavirel keeps its notes in $(dirname "$program")/Notes.not and Tavirel.ini"
  exec "$program"
fi

# No display: a virtual one with a window manager and a notification area. They run in
# sessions of their own, so that Ctrl+C in the terminal reaches the program and this script
# but not them: the program saves as it ends, and needs its display until then.
# Xvfb takes a display number nobody uses and writes it out once it listens.
number="$(mktemp)"
setsid Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$number" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$number" ] && break; sleep 0.1; done
display=":$(head -n 1 "$number")"
rm -f "$number"
export DISPLAY="$display"
setsid openbox >/dev/null 2>&1 &
openbox=$!
setsid trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
trayer=$!
tavirel=""

# The program first, told to end (it saves then) and waited for; the display last.
status=0
stop_program() {
  [ -n "$tavirel" ] || return 0
  kill -TERM "$tavirel" 2>/dev/null || true
  wait "$tavirel" || status=$?
  tavirel=""
}
stop_display() {
  kill "$trayer" "$openbox" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$trayer" "$openbox" "$xvfb" 2>/dev/null || true
}
on_stop() {
  trap '' INT TERM # a second Ctrl+C must not cut the save short
  echo "Stopping Tavirel (it saves its notes first)..."
  stop_program
  exit "$status"
}
trap on_stop INT TERM
trap 'stop_program; stop_display' EXIT

"$program" &
tavirel=$!
sleep 4
mkdir -p "$here/out"
shot="$here/out/screenshot.png"
import -window root "$shot"
echo "Tavirel runs on the virtual display $display (its notes: $(dirname "$program")/Notes.not and Tavirel.ini)."
echo "Screenshot saved to $shot"
echo "Press Ctrl+C to stop."
wait "$tavirel" || status=$?
tavirel=""
exit "$status"
