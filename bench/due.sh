#!/usr/bin/env bash
# `tavirel --due`, as a status bar runs it every few seconds, against a bare Qt Core program
# that reads the same two files (bench/bare_core), runs alternating; no display is involved.
# With one small note, and with seven notes of 1 MB: what --due does must not grow with the
# notes, which it never prints. Prints the medians and their ratios (target 1.5).
# Usage: due.sh <build folder> [runs]
build="$1"; runs="${2:-9}"
source "$(dirname "$0")/common.sh"
make_set "$work/small" small due
make_set "$work/large" large due
exec_timer="$build/bench/exec_timer"; bare_core="$build/bench/bare_core"

declare -A bare_ms due_ms
for set in small large; do
  # The first runs of each fill the disk cache; they are not counted.
  "$exec_timer" "$work/$set/tavirel" --due >/dev/null; "$exec_timer" "$bare_core" "$work/$set" >/dev/null
done
for _ in $(seq $(( runs * 3 ))); do
  for set in small large; do
    bare_ms[$set]+=" $(field ms "$("$exec_timer" "$bare_core" "$work/$set")")"
    line="$("$exec_timer" "$work/$set/tavirel" --due)"
    [ "$(field status "$line")" = 0 ] || { echo "tavirel --due did not find note 1 due ($set notes): $line"; exit 1; }
    due_ms[$set]+=" $(field ms "$line")"
  done
done
bs="$(median ${bare_ms[small]})"; ds="$(median ${due_ms[small]})"
bl="$(median ${bare_ms[large]})"; dl="$(median ${due_ms[large]})"
echo "due notes (--due): bare Qt Core ${bs} ms, Tavirel ${ds} ms, ratio $(ratio "$ds" "$bs") (target 1.5)"
echo "due notes (--due), 7 x 1 MB: bare Qt Core ${bl} ms, Tavirel ${dl} ms, ratio $(ratio "$dl" "$bl") (target 1.5); against its small notes $(ratio "$dl" "$ds")"
