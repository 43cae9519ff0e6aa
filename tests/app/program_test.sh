#!/usr/bin/env bash
# Runs the real program on a real display as a user would: in a folder of its own, with a
# notification area. Starts it in an empty folder (no box, both files written at close),
# with one note due and the others without a date (the due message comes, with or without a
# notes file it understands), closes it politely,
# hides it to the tray and brings it back with a click, starts a second copy, ends it with
# `tavirel --quit` and with SIGTERM (with its window up, with the due message up, and in a folder it may not write),
# and checks the files it writes each time.
# Usage: program_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
program="$1"
work="$(mktemp -d /tmp/tavirel-program.XXXXXX)"
# The user's own data folder, where copies go when the data folder refuses a save.
export XDG_DATA_HOME="$work/home-data"
pid=""
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
. "$(dirname "$0")/display_helpers.sh"

cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"


visible() { xdotool search --onlyvisible --name '^Tavirel v1.1$' >/dev/null 2>&1; }

# Waits for the program's end; its exit status is then in $status.
status=""
stopped() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; status=$?; return 0; }
    sleep 0.1
  done
  return 1
}

# Records the renames the running program makes from now on, into $work/renames.
tracer=""
trace_renames() {
  tracer=""
  command -v strace >/dev/null || return 0
  strace -f -qq -s 4096 -e trace=rename,renameat,renameat2 -p "$pid" -o "$work/renames" 2>/dev/null &
  tracer=$!
  # strace is attached once it writes its output file.
  for _ in $(seq 50); do [ -e "$work/renames" ] && break; sleep 0.1; done
  sleep 0.3
}
# How many renames onto the file at $1 the traced run made that went through (no tracer: "$2",
# the count expected, nothing checked).
renames_onto() {
  [ -n "$tracer" ] || { echo "$2"; return; }
  wait "$tracer" 2>/dev/null
  grep -cE "rename[a-z0-9]*\(.*, \"$1\"[,)].* = 0$" "$work/renames"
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
  printf '[Echeance Note]\r\nDatN3=%s\r\n' "$(test_day 1)"
  printf '[Titre Note]\r\nTitre 3=Demain\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
} > "$work/Tavirel.ini"
(cd / && exec "${test_clock[@]}" "$work/tavirel") &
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

# 0c. The same with a notes file the program cannot understand: the due message comes first,
#     the notes file's error box over it; Enter on each in turn leads to the window.
printf '\xff\xfeN\x001\x00!\x00x\x00' > "$work/Notes.not"
(cd / && exec "${test_clock[@]}" "$work/tavirel") &
pid=$!
for _ in $(seq 100); do [ "$(dialogs)" = 2 ] && break; sleep 0.1; done
if [ "$(dialogs)" = 2 ]; then
  for left in 1 0; do
    xdotool key Return
    for _ in $(seq 50); do [ "$(dialogs)" = "$left" ] && break; sleep 0.1; done
    [ "$(dialogs)" = "$left" ] || fail "Enter did not answer the box in front ($left left)"
  done
  for _ in $(seq 50); do visible && break; sleep 0.1; done
  visible || fail "the window did not show after the two boxes"
else
  fail "not both the due message and the notes file's error box"
fi
wmctrl -c 'Tavirel v1.1'
stopped || fail "the program did not end when its window was closed"
cmp -s "$work/Notes.not" <(printf '\xff\xfeN\x001\x00!\x00x\x00') || fail "a file not understood was replaced"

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
grep -q "Datejour=$(test_day 0)" "$work/Tavirel.ini" || fail "today's date was not saved"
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
(cd / && exec "${test_clock[@]}" "$work/tavirel")
[ $? -eq 0 ] || fail "the second copy did not end cleanly"
for _ in $(seq 80); do visible && break; sleep 0.1; done
visible || fail "the second start did not bring the window back"
[ "$(pgrep -c -f "$work/tavirel")" -eq 1 ] || fail "a second copy is running"

# 4. Being told to end saves what was typed: a title for note 2.
xdotool mousemove --window "$wid" 72 99 click 1     # the "Note2" tab
sleep 0.3
xdotool mousemove --window "$wid" 40 130 click 1    # its title
xdotool type --delay 20 "Lait"
sleep 1 # the typing reaches the window before the signal does
rm -f "$work/renames"
trace_renames
kill -TERM "$pid"
stopped || fail "SIGTERM did not end the program"
[ "$status" = 0 ] || fail "SIGTERM after a save ended the program with status $status"
grep -q "Titre 2=Lait" "$work/Tavirel.ini" || fail "SIGTERM did not save the typed title"
# Only the file whose bytes change is written.
n="$(renames_onto "$work/Notes.not" 0)"
[ "$n" = 0 ] || fail "one SIGTERM after a title was typed replaced Notes.not $n times"
n="$(renames_onto "$work/Tavirel.ini" 1)"
[ "$n" = 1 ] || fail "one SIGTERM with the window up replaced Tavirel.ini $n times"

# 4b. `tavirel --quit` ends the running copy as "Quitter" in its menu does: what was typed is
#     saved, and the request returns once the program has ended.
start
xdotool mousemove --window "$wid" 72 99 click 1     # the "Note2" tab
sleep 0.3
xdotool mousemove --window "$wid" 40 130 click 1    # its title
xdotool key ctrl+a
xdotool type --delay 20 "Beurre"
sleep 1
(cd / && timeout 40 "${test_clock[@]}" "$work/tavirel" --quit)
quit_status=$?
[ "$quit_status" = 0 ] || fail "--quit ended with status $quit_status"
# Ended, not reaped yet: nothing but a zombie may be left.
ps -o stat= -p "$pid" | grep -qv Z && fail "--quit returned before the program had ended"
stopped || fail "--quit did not end the program"
[ "$status" = 0 ] || fail "the program asked to quit ended with status $status"
grep -q "Titre 2=Beurre" "$work/Tavirel.ini" || fail "--quit did not save the typed title"
(cd / && "${test_clock[@]}" "$work/tavirel" --quit 2>/dev/null)
quit_status=$?
[ "$quit_status" = 1 ] || fail "--quit with no copy running ended with status $quit_status, not 1"

# 5. SIGTERM while a box waits for an answer: the box closes, each file that changed is saved
#    once, and the program ends. $1 names the box, $2 and $3 are how many times Notes.not and
#    Tavirel.ini are written.
end_with_box_up() {
  (cd / && exec "${test_clock[@]}" "$work/tavirel") &
  pid=$!
  local message=""
  for _ in $(seq 100); do message="$(box)" && break; sleep 0.1; done
  if [ -z "$message" ]; then
    fail "no $1"
    kill -9 "$pid" 2>/dev/null
    return
  fi
  rm -f "$work/renames"
  trace_renames
  kill -TERM "$pid"
  if ! stopped; then
    fail "SIGTERM with the $1 up did not end the program"
    kill -9 "$pid" 2>/dev/null
    return
  fi
  [ "$status" = 0 ] || fail "SIGTERM with the $1 up ended with status $status"
  n="$(renames_onto "$work/Notes.not" "$2")"
  [ "$n" = "$2" ] || fail "one SIGTERM with the $1 up replaced Notes.not $n times, not $2"
  n="$(renames_onto "$work/Tavirel.ini" "$3")"
  [ "$n" = "$3" ] || fail "one SIGTERM with the $1 up replaced Tavirel.ini $n times, not $3"
}
# The due message, at the first showing of the window.
{
  printf '[Echeance Note]\r\nDatN3=%s\r\n' "$(test_day 1)"
  printf '[Date du jour]\r\nDatejour=01/01/2001\r\n'
  printf '[Titre Note]\r\nTitre 3=Demain\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
} > "$work/Tavirel.ini"
# Today's date is new: only the settings change.
end_with_box_up "due message" 0 1
grep -q "Datejour=$(test_day 0)" "$work/Tavirel.ini" ||
  fail "SIGTERM with the due message up did not save today's date"
# The error box for a notes file gone from beside the settings, while the window reads its
# files (before it shows). Without its backup too: with one, the box would be the restore
# question, which a termination leaves unanswered and nothing written.
rm -f "$work/Notes.not" "$work/Notes.not~"
sed -i 's|^Datejour=.*|Datejour=01/01/2001\r|' "$work/Tavirel.ini"
# The window never showed, so today's date was not written: only the notes file is made.
end_with_box_up "start-up error box" 1 0
[ -f "$work/Notes.not" ] || fail "SIGTERM with the start-up error box up did not save the notes"

# 6. SIGTERM in a folder the program may not write: it still ends, with status 1, and what it
#    held is in copies in the user's data folder, which standard error names. Root writes
#    anywhere: the program runs without that power. $1 is where standard error goes: a file,
#    or a pipe whose reader has gone (a write there fails; it must not end the program before
#    the copies are written).
readonly_folder="$work/read-only"
mkdir -p "$readonly_folder"
cp "$program" "$readonly_folder/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$readonly_folder/"
printf 'N1!Acheter du pain\r\n' > "$readonly_folder/Notes.not"
{
  printf '[Echeance Note]\r\n'
  for k in 1 2 3 4 5 6 7; do printf 'DatN%s=01/01/2099\r\n' "$k"; done
  printf '[Titre Note]\r\nTitre 1=Pain\r\n[Autre]\r\nGard\xe9=oui\r\n'
} > "$readonly_folder/Tavirel.ini"
cp "$readonly_folder/Notes.not" "$work/notes-before"
cp "$readonly_folder/Tavirel.ini" "$work/settings-before"
chmod a-w "$readonly_folder" "$readonly_folder"/*
run_without_root_powers=()
if [ "$(id -u)" -eq 0 ]; then
  run_without_root_powers=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner --)
fi
end_in_readonly_folder() {
  local errors="$1"
  export XDG_DATA_HOME="$work/home-data-$errors"
  if [ "$errors" = file ]; then
    (cd / && exec "${test_clock[@]}" "${run_without_root_powers[@]}" "$readonly_folder/tavirel" 2>"$work/stderr") &
  else
    (cd / && exec "${test_clock[@]}" "${run_without_root_powers[@]}" "$readonly_folder/tavirel" 2> >(:)) &
  fi
  pid=$!
  if ! wait_for_window; then
    fail "the main window did not show in a read-only folder (standard error: $errors)"
    kill -9 "$pid" 2>/dev/null
    return
  fi
  kill -TERM "$pid"
  if ! stopped; then
    fail "SIGTERM in a read-only folder did not end the program (standard error: $errors)"
    kill -9 "$pid" 2>/dev/null
    return
  fi
  [ "$status" = 1 ] ||
    fail "SIGTERM in a read-only folder ended with status $status (standard error: $errors)"
  local copies="$XDG_DATA_HOME/Tavirel"
  cmp -s "$copies/Notes.not" "$work/notes-before" ||
    fail "no recovery copy of the notes (standard error: $errors)"
  grep -q "Titre 1=Pain" "$copies/Tavirel.ini" && grep -q $'Gard\xe9=oui' "$copies/Tavirel.ini" ||
    fail "no recovery copy of the settings (standard error: $errors)"
  if [ "$errors" = file ]; then
    grep -qF "$copies/Notes.not" "$work/stderr" && grep -qF "$copies/Tavirel.ini" "$work/stderr" ||
      fail "standard error does not say where the copies are: $(cat "$work/stderr")"
  fi
  cmp -s "$readonly_folder/Notes.not" "$work/notes-before" &&
    cmp -s "$readonly_folder/Tavirel.ini" "$work/settings-before" ||
    fail "the read-only folder's files changed (standard error: $errors)"
}
end_in_readonly_folder file
end_in_readonly_folder closed-pipe

[ "$failures" -eq 0 ] && echo "All program checks passed"
exit "$failures"
