#!/usr/bin/env bash
# Runs the real program with a real notification server (dunst, on a bus of its own) and reads
# it through AT-SPI, as a screen reader does:
#  1. note 2, due today, is put off for an hour from the due list's context menu; the next
#     start shows no due message but still lists it, saying until when; a start once the
#     program's clock has passed that hour warns again;
#  2. note 4 and note 5 are due today at 12:01: while the window is hidden in the notification
#     area, each gets a notification at that hour; "Demain" chosen on one puts it off (kept in
#     the settings file), a click on the other (its default action) brings the window up on
#     that note.
# Usage: notifications_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
if [ -z "${TAVIREL_NOTIFICATION_BUS:-}" ]; then
  echo "No notification server: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
# The program, the accessibility bus and dunst share the notification server's bus.
export DBUS_SESSION_BUS_ADDRESS="$TAVIREL_NOTIFICATION_BUS"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: at-spi2-core is not installed"; exit 1; }
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
work="$(mktemp -d /tmp/tavirel-notify.XXXXXX)"
pid=""
spi=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$spi" ] && kill "$spi" 2>/dev/null
  dunstctl close-all 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
test_moment="2027-01-31 10:00:00"
. "$here/display_helpers.sh"
start_accessibility_bus
export XDG_DATA_HOME="$work/home-data"
dunstctl close-all

rows() { /usr/bin/python3 "$here/atspi_control.py" rows "Notes à échéance"; }
answer_box() { xdotool windowactivate --sync "$(box)" key Return 2>/dev/null || xdotool key Return; }
wait_for() { for _ in $(seq "$2"); do "$1" >/dev/null 2>&1 && return 0; sleep 0.1; done; return 1; }
# Runs the program on a clock starting at $1 (local time).
run_at() {
  test_moment="$1"
  . "$here/../support/program_clock.sh"
  (cd / && exec "${test_clock[@]}" "$work/tavirel") &
  pid=$!
}
stop() { kill -TERM "$pid"; wait "$pid" 2>/dev/null; pid=""; }
displayed() { [ "$(dunstctl count displayed 2>/dev/null)" -ge "$1" ]; }
one_displayed() { displayed 1; }
two_displayed() { displayed 2; }

cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"
: > "$work/Notes.not"
far="01/01/2099"
{
  printf '[Echeance Note]\r\nDatN1=%s\r\nDatN2=31/01/2027\r\n' "$far"
  for k in 3 4 5 6 7; do printf 'DatN%s=%s\r\n' "$k" "$far"; done
  printf '[Titre Note]\r\nTitre 2=Garage\r\nTitre 4=Dentiste\r\nTitre 5=Banque\r\n'
  printf '[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
} > "$work/Tavirel.ini"

# ---- 1. Put off from the due list ----
run_at "2027-01-31 10:00:00"
wait_for box 100 || fail "no due message at the first start"
answer_box
wait_for_window || { fail "the main window did not show"; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$wid" 2>/dev/null
# Note 2's row (the second), its context menu, its first choice that can be taken: "Rappeler
# dans une heure" ("Échéance suivante" is for repeating notes).
xdotool mousemove --window "$wid" 150 113 click 3
sleep 0.5
xdotool key --delay 100 Down Return
sleep 0.3
listed="$(rows)"
echo "$listed" | grep -q "^Note 2 : Garage, à échéance, reporté au 31/01/2027 à 11:00$" ||
  fail "the due list does not say until when note 2 is put off: $listed"
stop
grep -q "ReportN2=31/01/2027 11:00" "$work/Tavirel.ini" ||
  fail "the put-off is not saved: $(cat -v "$work/Tavirel.ini")"

run_at "2027-01-31 10:05:00"
wait_for_window || fail "the main window did not show at the second start"
sleep 1.5
box >/dev/null && fail "a due message came for a note put off"
listed="$(rows)"
echo "$listed" | grep -q "^Note 2 : Garage, à échéance, reporté" ||
  fail "note 2 is no longer listed while put off: $listed"
stop

run_at "2027-01-31 11:00:30"
wait_for box 100 || fail "no due message once the put-off's hour had passed"
answer_box
wait_for_window
stop

# ---- 2. The hour while hidden, and the notifications' actions ----
{
  printf '[Echeance Note]\r\nDatN1=%s\r\nDatN2=%s\r\nDatN3=%s\r\n' "$far" "$far" "$far"
  printf 'DatN4=31/01/2027\r\nDatN5=31/01/2027\r\nDatN6=%s\r\nDatN7=%s\r\n' "$far" "$far"
  printf '[Titre Note]\r\nTitre 4=Dentiste\r\nTitre 5=Banque\r\n'
  printf '[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
  printf '[Heure Note]\r\nHeureN4=12:01\r\nHeureN5=12:01\r\n'
} > "$work/Tavirel.ini"
run_at "2027-01-31 12:00:40"
wait_for box 100 || fail "no due message at the start"
answer_box
wait_for_window || { fail "the main window did not show"; exit 1; }
sleep 0.5
xdotool mousemove --window "$wid" 175 16 click 1 # the "hide" button
sleep 0.5
wait_for_window 5 && fail "the window did not hide"
dunstctl close-all
# The minute check after 12:01 comes within 80 seconds of the start.
if wait_for two_displayed 900; then
  [ -n "${TAVIREL_TEST_SHOTS:-}" ] && import -window root "$TAVIREL_TEST_SHOTS/notifications.png"
  # "Demain" from the server's menu, on the first notification that offers it.
  echo tomorrow > "$TAVIREL_NOTIFICATION_CHOICE"
  dunstctl context
  saved=""
  for _ in $(seq 80); do
    saved="$(grep -aoE 'ReportN[45]=01/02/2027 00:00' "$work/Tavirel.ini")" && break
    sleep 0.1
  done
  [ -n "$saved" ] || fail "\"Demain\" put nothing off: $(cat -v "$work/Tavirel.ini")"
  # The other note's notification, clicked: the window comes up on that note.
  other=Banque; [ "$saved" = "ReportN5=01/02/2027 00:00" ] && other=Dentiste
  wait_for one_displayed 20 || fail "no notification left to click"
  dunstctl action 0
  # The showing warns of the note not put off before the window is drawn.
  wait_for box 50 && answer_box
  if wait_for_window 50; then
    sleep 0.5
    title="$(control_text "Titre de la note")"
    [ "$title" = "$other" ] || fail "the window shows note '$title', not $other"
  else
    fail "a click on the notification did not bring the window up"
  fi
else
  fail "no notification at the hour: $(dunstctl count displayed) shown"
fi
stop

[ "$failures" -eq 0 ] && echo "PASS"
exit "$failures"
