#!/usr/bin/env bash
# `tavirel --due`, as a status bar runs it every few seconds, against a bare Qt Core program
# that reads the same two files (bench/bare_core), runs alternating; no display is involved.
# Prints the medians and their ratio (target 1.5).
# Usage: due.sh <build folder> [runs]
build="$1"; runs="${2:-9}"
source "$(dirname "$0")/common.sh"
make_set "$work/due" small due
exec_timer="$build/bench/exec_timer"; bare_core="$build/bench/bare_core"

# The first runs of each fill the disk cache; they are not counted.
"$exec_timer" "$work/due/tavirel" --due >/dev/null; "$exec_timer" "$bare_core" "$work/due" >/dev/null
bare_ms=(); due_ms=()
for _ in $(seq $(( runs * 3 ))); do
  bare_ms+=("$(field ms "$("$exec_timer" "$bare_core" "$work/due")")")
  line="$("$exec_timer" "$work/due/tavirel" --due)"
  [ "$(field status "$line")" = 0 ] || { echo "tavirel --due did not find note 1 due: $line"; exit 1; }
  due_ms+=("$(field ms "$line")")
done
b="$(median "${bare_ms[@]}")"; d="$(median "${due_ms[@]}")"
echo "due notes (--due): bare Qt Core ${b} ms, Tavirel ${d} ms, ratio $(ratio "$d" "$b") (target 1.5)"
