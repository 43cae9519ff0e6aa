#!/usr/bin/env bash
# Runs the real program on a real display and kills it without warning (kill -9), as a power
# cut or a crash would: what was typed a few seconds before is in the notes file, and after
# all notes are cleared the backup still holds the notes as that run found them. A backup that
# cannot be replaced (made immutable) stops neither the autosave nor the close. A run ended
# while the restore question is up writes nothing, and the next start asks again. A due date
# typed without leaving its field is saved completed.
# Usage: autosave_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
program="$1"
work="$(mktemp -d /tmp/tavirel-autosave.XXXXXX)"
export XDG_DATA_HOME="$work/home-data"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  chattr -i "$work/Notes.not~" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
. "$(dirname "$0")/display_helpers.sh"

cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"
printf 'N1!Au d\xe9part\r\n' > "$work/Notes.not"
{
  printf '[Echeance Note]\r\n'
  for k in 1 2 3 4 5 6 7; do printf 'DatN%s=01/01/2099\r\n' "$k"; done
  printf '[Titre Note]\r\nTitre 1=Pain\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=2\r\n'
} > "$work/Tavirel.ini"
cp "$work/Tavirel.ini" "$work/settings-at-start"

kill_now() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""; }
# Autosave saves three seconds after the last change: a little more, for a busy machine.
settle() { sleep 5; }

# 1. Typed text survives a kill a few seconds after the typing stops.
start || exit 1
xdotool mousemove --window "$wid" 22 99 click 1     # note 1's tab
sleep 0.3
xdotool mousemove --window "$wid" 150 220 click 1   # its body
xdotool key --delay 20 ctrl+End
xdotool type --delay 20 " puis tape avant la coupure"
settle
kill_now
grep -q "tape avant la coupure" "$work/Notes.not" ||
  fail "the typed text did not survive kill -9: $(cat -v "$work/Notes.not")"
cmp -s "$work/Notes.not~" <(printf 'N1!Au d\xe9part\r\n') ||
  fail "the backup does not hold the notes as the run found them: $(cat -v "$work/Notes.not~" 2>&1)"
grep -q "Titre 1=Pain" "$work/Tavirel.ini~" || fail "no backup of the settings"
ls -a "$work" | grep -q '\.tavirel-' && fail "a temporary file was left: $(ls -a "$work")"

# The next start finds the note: no box, and closing keeps it.
cp "$work/Notes.not" "$work/notes-at-second-start"
start || exit 1
box >/dev/null && fail "a box came up after the kill"

# 2. All notes cleared, then a kill: the cleared notes were saved, the backup holds the notes
#    as this run found them.
xdotool mousemove --window "$wid" 92 16 click 1     # the options page
sleep 0.5
xdotool mousemove --window "$wid" 169 270 click 1   # "Effacer toutes les notes"
question=""
for _ in $(seq 50); do question="$(box)" && break; sleep 0.1; done
if [ -n "$question" ]; then
  xdotool windowactivate --sync "$question" key Return 2>/dev/null || xdotool key Return
  settle
  kill_now
  [ -s "$work/Notes.not" ] && fail "clearing all notes was not saved: $(cat -v "$work/Notes.not")"
  grep -q "Titre 1=Note1" "$work/Tavirel.ini" || fail "the cleared titles were not saved"
  cmp -s "$work/Notes.not~" "$work/notes-at-second-start" ||
    fail "the backup does not hold the notes as the run found them: $(cat -v "$work/Notes.not~")"
  grep -q "Titre 1=Pain" "$work/Tavirel.ini~" || fail "the settings backup lost the start-up titles"
else
  fail "no question for clearing all notes"
  kill_now
fi

# 3. An immutable backup: the autosave and the close save the notes all the same, and the
#    user is told once that the step back could not be kept.
if chattr +i "$work/Notes.not~" 2>/dev/null; then
  start || exit 1
  xdotool mousemove --window "$wid" 22 99 click 1     # note 1's tab
  sleep 0.3
  xdotool mousemove --window "$wid" 150 220 click 1   # its body
  xdotool type --delay 20 "malgre la sauvegarde"
  told=""
  for _ in $(seq 80); do told="$(box)" && break; sleep 0.1; done
  grep -q "malgre la sauvegarde" "$work/Notes.not" ||
    fail "the autosave did not save past an immutable backup: $(cat -v "$work/Notes.not")"
  if [ -n "$told" ]; then
    xdotool windowactivate --sync "$told" key Return 2>/dev/null || xdotool key Return
  else
    fail "nobody was told that the backup could not be kept"
  fi
  sleep 0.5
  xdotool mousemove --window "$wid" 150 220 click 1
  xdotool type --delay 20 " et encore"
  xdotool windowactivate --sync "$wid" key alt+F4 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "the close was refused: $(box >/dev/null && echo 'a box is up')"
    kill_now
  fi
  pid=""
  grep -q "malgre la sauvegarde et encore" "$work/Notes.not" ||
    fail "the close did not save past an immutable backup: $(cat -v "$work/Notes.not")"
  chattr -i "$work/Notes.not~"
else
  echo "Files cannot be made immutable here: the immutable backup check skipped"
fi

# 4. The notes file gone, its backup holding notes: SIGTERM while the restore question is up
#    leaves no notes file behind, and the next start asks again.
printf 'N1!Sauvegard\xe9e\r\n' > "$work/Notes.not~"
rm -f "$work/Notes.not"
cp "$work/Tavirel.ini" "$work/settings-before-question"
question_up() {
  (cd / && exec "${test_clock[@]}" "$work/tavirel") &
  pid=$!
  question=""
  for _ in $(seq 100); do question="$(box)" && return 0; sleep 0.1; done
  fail "no restore question"; return 1
}
if question_up; then
  kill -TERM "$pid"
  wait "$pid"; status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "the run ended with status $status"
  [ -e "$work/Notes.not" ] && fail "an unanswered question wrote the notes file: $(cat -v "$work/Notes.not")"
  cmp -s "$work/Tavirel.ini" "$work/settings-before-question" ||
    fail "an unanswered question changed the settings file"
  if question_up; then
    xdotool windowactivate --sync "$question" key Return 2>/dev/null || xdotool key Return
    wait_for_window
    kill -TERM "$pid"; wait "$pid"; pid=""
    grep -q "Sauvegard" "$work/Notes.not" 2>/dev/null ||
      fail "the backup's notes were not restored at the second asking"
  fi
fi

# 5. A due date typed without leaving its field is stored as the field will complete it: the
#    year of the clock the program reads (set here, so that the check holds on any day), and
#    "/" as that day. A date that does not read leaves the stored one as it was.
start_at() { # the program on a clock that starts at $1 and runs on from there
  (cd / && exec env "LD_PRELOAD=${LD_PRELOAD:+$LD_PRELOAD:}$libfaketime" "FAKETIME=@$1" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 "$work/tavirel") &
  pid=$!
  wait_for_window
}
typed_date() { # what to type into note 1's due date, then what Tavirel.ini must hold
  printf 'N1!Au d\xe9part\r\n' > "$work/Notes.not"
  cp "$work/settings-at-start" "$work/Tavirel.ini" # note 1 due on 01/01/2099
  if ! start_at "2027-12-30 10:00:00"; then
    fail "no window for typing $1$(box >/dev/null && echo ': a box is up')"
    kill_now
    return
  fi
  xdotool mousemove --window "$wid" 22 99 click 1     # note 1's tab
  sleep 0.3
  xdotool mousemove --window "$wid" 285 130 click 1   # its due date
  xdotool key --delay 20 ctrl+a BackSpace
  xdotool type --delay 20 "$1"
  settle
  kill_now
  grep -q "^DatN1=$2"$'\r'"\$" "$work/Tavirel.ini" ||
    fail "typing $1 stored $(grep -a DatN1 "$work/Tavirel.ini" | cat -v), not $2"
}
typed_date "25/12" "25/12/2027"
typed_date "/" "30/12/2027"
typed_date "45/12" "01/01/2099"

[ "$failures" -eq 0 ] && echo "All autosave checks passed"
exit "$failures"
