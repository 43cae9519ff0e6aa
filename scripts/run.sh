#!/usr/bin/env bash
# Sets everything up and starts Tavirel. Without a display it starts it on a virtual one
# (Xvfb), saves a screenshot and says where.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh" "$here/build-release" -DTAVIREL_BUILD_TESTS=OFF
program="$here/build-release/src/app/tavirel"

# Without a desktop session there is no runtime folder, and Qt warns each time it looks for
# one. The program gets the one Qt falls back to, private (0700) as Qt makes it, so that a
# copy started otherwise still meets this one (one copy per notes folder). It goes at the end
# with the empty folders the session bus started for the program leaves in it, unless another
# program keeps something there. When that name is someone else's, a folder of this run's own.
runtime=""
with_runtime=()
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  tmp="${TMPDIR:-/tmp}"
  runtime="${tmp%/}/runtime-$(id -un)"
  mkdir -m 700 "$runtime" 2>/dev/null || true
  if [ -L "$runtime" ] || [ ! -d "$runtime" ] || [ "$(stat -c '%u %a' "$runtime")" != "$(id -u) 700" ]; then
    runtime="$(mktemp -d)"
  fi
  with_runtime=(env "XDG_RUNTIME_DIR=$runtime")
fi
remove_runtime() {
  [ -z "$runtime" ] || rmdir "$runtime/dbus-1/services" "$runtime/dbus-1" "$runtime" 2>/dev/null || true
}

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Tavirel keeps its notes in $(dirname "$program")/Notes.not and Tavirel.ini"
  [ -n "$runtime" ] || exec "$program"
  # Ctrl+C or a signal to this script ends the program, which saves as it ends, and then the
  # runtime folder goes.
  "${with_runtime[@]}" "$program" &
  tavirel=$!
  trap 'kill -TERM "$tavirel" 2>/dev/null' INT TERM
  status=0
  while kill -0 "$tavirel" 2>/dev/null; do
    wait "$tavirel" && status=0 || status=$?
  done
  remove_runtime
  exit "$status"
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
trap 'stop_program; stop_display; remove_runtime' EXIT

"${with_runtime[@]}" "$program" &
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
