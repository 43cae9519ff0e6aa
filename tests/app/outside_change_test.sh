#!/usr/bin/env bash
# Runs the real program on the test display while another program replaces its notes file as a
# sync tool does (a new file renamed over Notes.not): the note in front shows the other version
# within a few seconds. Then words are typed into that note and, before the autosave, the file
# is replaced again: Notes.not keeps the other version, and a conflict file beside it holds
# the typed words. The note's text is read through AT-SPI, as a screen reader reads it.
# Usage: outside_change_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: at-spi2-core is not installed"; exit 1; }
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || exec dbus-run-session -- "$0" "$@"
program="$1"
work="$(mktemp -d /tmp/tavirel-outside.XXXXXX)"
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
. "$(dirname "$0")/display_helpers.sh"

start_accessibility_bus
export XDG_DATA_HOME="$work/home-data"

# The text of the note page in front, as AT-SPI gives it.
note_text() { control_text "Texte de la note"; }
# Waits up to 10 s for the note in front to hold $1.
wait_for_text() {
  for _ in $(seq 50); do
    note_text | grep -qF "$1" && return 0
    sleep 0.2
  done
  return 1
}
# As a sync tool replaces a file: written beside it, then renamed over it.
replace_notes() {
  printf "$1" > "$work/.Notes.not.sync"
  mv "$work/.Notes.not.sync" "$work/Notes.not"
}

cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"
printf 'N1!Au d\xe9part\r\n' > "$work/Notes.not"
{
  printf '[Echeance Note]\r\n'
  for k in 1 2 3 4 5 6 7; do printf 'DatN%s=01/01/2099\r\n' "$k"; done
  printf '[Titre Note]\r\nTitre 1=Courses\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=2\r\n'
} > "$work/Tavirel.ini"

start || exit 1
xdotool mousemove --window "$wid" 22 99 click 1     # note 1's tab
wait_for_text "Au départ" || fail "note 1 does not show: '$(note_text)'"

# 1. Replaced from outside, nothing typed here: the page shows the other version.
replace_notes 'N1!Venu de l'"'"'autre poste\r\n'
wait_for_text "Venu de l'autre poste" || fail "the other version does not show: '$(note_text)'"

# 2. Words typed here, then the file replaced again before the autosave.
xdotool mousemove --window "$wid" 150 220 click 1   # the note's body
xdotool key --delay 20 ctrl+End
xdotool type --delay 20 " et tape ici"
replace_notes 'N1!Troisieme version\r\n'
sleep 6                                             # the autosave's wait, and more
cmp -s "$work/Notes.not" <(printf 'N1!Troisieme version\r\n') ||
  fail "Notes.not does not hold the other version: $(cat -v "$work/Notes.not")"
conflict="$(ls "$work" | grep '^Notes (conflit .*)\.not$')"
if [ -z "$conflict" ]; then
  fail "no conflict file: $(ls "$work")"
else
  grep -q "et tape ici" "$work/$conflict" ||
    fail "the conflict file lacks the typed words: $(cat -v "$work/$conflict")"
fi
wait_for_text "Troisieme version" || fail "the page does not show the other version: '$(note_text)'"

# The end of the run saves nothing over either.
kill -TERM "$pid"; wait "$pid" 2>/dev/null; pid=""
cmp -s "$work/Notes.not" <(printf 'N1!Troisieme version\r\n') ||
  fail "closing replaced the other version: $(cat -v "$work/Notes.not")"

[ "$failures" -eq 0 ] && echo "PASS"
exit "$failures"
