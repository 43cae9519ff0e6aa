#!/usr/bin/env bash
# Runs the real program on a Wayland desktop: a headless Weston compositor of its own, with no
# notification area. The program must choose Wayland as it would in a Wayland session, show its
# window (its bright green face is found on a screenshot of the compositor, under its title)
# and save both files when it is told to end; reminders put off keep the due message away, and
# the end of one brings it while the program runs, as does a due day's hour. Skips when Weston
# is missing or cannot start.
# Usage: wayland_test.sh <path of the tavirel executable>
set -uo pipefail
program="$1"
if ! command -v weston >/dev/null || ! command -v weston-screenshooter >/dev/null; then
  echo "Weston is not installed: skipped"; exit 0
fi
. "$(dirname "$0")/../support/program_clock.sh"
work="$(mktemp -d /tmp/tavirel-wayland.XXXXXX)"
weston_pid=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A Wayland session of our own: no X display, nothing forcing a Qt platform.
unset DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY="tavirel-test-$$"
# Pixman draws the headless output, so a screenshot shows it; --debug lets the screenshooter
# client in; no idle time, so the screen never blanks.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
  --socket="$WAYLAND_DISPLAY" --debug --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; then
  echo "Weston could not start: skipped"; tail -n 5 "$work/weston.log" 2>/dev/null; exit 0
fi

# Pixels of the window's bright green (red 0, green 255, blue 0) on the screen now.
green_on_screen() {
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1)
  local shot
  shot="$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)"
  [ -n "$shot" ] || { echo 0; return; }
  convert "$shot" -alpha off -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' \
    -colorspace gray -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0
}
mkdir "$work/shots" "$work/app"
[ "$(green_on_screen)" -eq 0 ] || fail "the empty desktop already shows the window's green"

# The very first start, in a folder of its own: nothing is due, the window comes after the
# splash. The protocol log tells which window is ours.
cp "$program" "$work/app/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/app/"
(cd / && WAYLAND_DEBUG=client exec "${test_clock[@]}" "$work/app/tavirel" 2>"$work/client.log") &
pid=$!
green=0
for _ in $(seq 60); do
  kill -0 "$pid" 2>/dev/null || break
  green="$(green_on_screen)"
  [ "$green" -gt 5000 ] && break
  sleep 0.3
done
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(grep -v '^\[' "$work/client.log" | tail -n 5)"
[ "$green" -gt 5000 ] || fail "the window did not show ($green green pixels on screen)"
grep -q 'xdg_toplevel@[0-9]*\.set_title("Tavirel v1.1")' "$work/client.log" ||
  fail "no Wayland window titled 'Tavirel v1.1'"

# Told to end, it saves both files and ends with status 0.
kill -TERM "$pid"
status=""
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; status=$?; break; }
  sleep 0.1
done
if [ -z "$status" ]; then
  fail "the program did not end when told to"
else
  pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
fi
[ -f "$work/app/Notes.not" ] && [ -f "$work/app/Tavirel.ini" ] || fail "the end did not write both files"
grep -q "Datejour=$(test_day 0)" "$work/app/Tavirel.ini" 2>/dev/null ||
  fail "today's date was not saved"

# Reminders that wait: note 2, due today, is put off until its date changes, and note 4, due
# today too, until a minute after the start. The start shows no due message (no box titled as
# the program), and the end of note 4's put-off brings one while the program runs.
test_moment="$(date -d "$(test_day 0 | awk -F/ '{print $3"-"$2"-"$1}') 10:00:30" '+%Y-%m-%d %H:%M:%S')"
. "$(dirname "$0")/../support/program_clock.sh"
today="$(test_day 0)"
{
  printf '[Echeance Note]\r\nDatN1=01/01/2099\r\nDatN2=%s\r\nDatN3=01/01/2099\r\n' "$today"
  printf 'DatN4=%s\r\nDatN5=01/01/2099\r\nDatN6=01/01/2099\r\nDatN7=01/01/2099\r\n' "$today"
  printf '[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
  printf '[Rappel Reporte]\r\nReportN2=echeance\r\nEcheanceN2=%s\r\n' "$today"
  printf 'ReportN4=%s 10:01\r\nEcheanceN4=%s\r\n' "$today" "$today"
} > "$work/app/Tavirel.ini"
# Boxes titled as the program that came after the main window (the splash, also so titled,
# comes and goes before it).
boxes() {
  sed -n '/set_title("Tavirel v1.1")/,$p' "$work/client.log" 2>/dev/null |
    grep -c 'xdg_toplevel@[0-9]*\.set_title("Tavirel")'
}
(cd / && WAYLAND_DEBUG=client exec "${test_clock[@]}" "$work/app/tavirel" 2>"$work/client.log") &
pid=$!
for _ in $(seq 100); do
  grep -q 'set_title("Tavirel v1.1")' "$work/client.log" 2>/dev/null && break
  sleep 0.1
done
grep -q 'set_title("Tavirel v1.1")' "$work/client.log" || fail "the window did not come up"
sleep 2
[ "$(boxes)" -eq 0 ] || fail "a due message came though every due note is put off"
# The minute check after 10:01 comes within 90 seconds of the start.
for _ in $(seq 900); do
  [ "$(boxes)" -gt 0 ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ "$(boxes)" -gt 0 ] || fail "the end of note 4's put-off brought no due message"
kill -TERM "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end when told to"
wait "$pid" 2>/dev/null
pid=""

# A due day's hour: note 6, due today at 10:01, gives the due message at the start (10:00:50,
# the box coming before the window), then, at its hour, a second one while the first is still
# up: the hour warns once even on a day it was warned of.
test_moment="$(date -d "$(test_day 0 | awk -F/ '{print $3"-"$2"-"$1}') 10:00:50" '+%Y-%m-%d %H:%M:%S')"
. "$(dirname "$0")/../support/program_clock.sh"
today="$(test_day 0)"
{
  printf '[Echeance Note]\r\nDatN6=%s\r\n' "$today"
  printf '[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n[Heure Note]\r\nHeureN6=10:01\r\n'
} > "$work/app/Tavirel.ini"
all_boxes() { grep -c 'xdg_toplevel@[0-9]*\.set_title("Tavirel")' "$work/client.log" 2>/dev/null; }
(cd / && WAYLAND_DEBUG=client exec "${test_clock[@]}" "$work/app/tavirel" 2>"$work/client.log") &
pid=$!
for _ in $(seq 100); do [ "$(all_boxes)" -gt 0 ] && break; sleep 0.1; done
[ "$(all_boxes)" -eq 1 ] || fail "the start gave $(all_boxes) due messages, not one"
# The minute check after 10:01 comes within 70 seconds of the start.
for _ in $(seq 800); do
  [ "$(all_boxes)" -gt 1 ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ "$(all_boxes)" -gt 1 ] || fail "note 6's hour brought no due message"
kill -9 "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "Started, shown and saved under Wayland; reminders put off, and warned of once ended; a due"
echo "day's hour warned of while the window is up"
