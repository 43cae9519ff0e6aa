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

# No display: a virtual one with a window manager and a notification area.
display=":$(( 90 + RANDOM % 9 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
cleanup() { kill "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT

"$program" &
tavirel=$!
sleep 4
mkdir -p "$here/out"
shot="$here/out/screenshot.png"
import -window root "$shot"
echo "Tavirel runs on the virtual display $display (its notes: $(dirname "$program")/Notes.not and Tavirel.ini)."
echo "Screenshot saved to $shot"
echo "Press Ctrl+C to stop."
wait "$tavirel" || true
