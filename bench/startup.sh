#!/usr/bin/env bash
# Start-up against a bare Qt window of the main window's size, and the due message also
# against a bare Qt program showing the same message box, runs alternating on one display: the
# first window (the splash), the due message (note 1 due today: the message box) and peak
# memory.
# Fails when the first window's median is more than 1.15 times the bare one's.
# Usage: startup.sh <build folder> [runs]
build="$1"; runs="${2:-9}"
source "$(dirname "$0")/common.sh"
make_set "$work/usual" small none
make_set "$work/due" small due
[ -n "${DISPLAY_STARTED:-}" ] || start_display

bare_ms=(); box_ms=(); first=(); due=(); bare_mb=(); due_mb=()
for _ in $(seq "$runs"); do
  line="$("$timer" "$bare")"; bare_ms+=("$(field map1 "$line")"); bare_mb+=("$(field peak_mb "$line")")
  box_ms+=("$(field dialog "$("$timer" --dialog "$bare_box")")")
  first+=("$(field map1 "$("$timer" "$work/usual/tavirel")")")
  line="$("$timer" --dialog "$work/due/tavirel")"; due+=("$(field dialog "$line")"); due_mb+=("$(field peak_mb "$line")")
done
b="$(median "${bare_ms[@]}")"; x="$(median "${box_ms[@]}")"; f="$(median "${first[@]}")"; d="$(median "${due[@]}")"
bm="$(median "${bare_mb[@]}")"; dm="$(median "${due_mb[@]}")"
r="$(ratio "$f" "$b")"
echo "first window: bare Qt ${b} ms, Tavirel ${f} ms, ratio ${r} (limit 1.15)"
echo "due message:  bare Qt ${b} ms, Tavirel ${d} ms, ratio $(ratio "$d" "$b") (target 1.15)"
echo "              bare Qt message box ${x} ms (ratio $(ratio "$x" "$b")), Tavirel against it $(ratio "$d" "$x")"
echo "peak memory, small notes: bare Qt ${bm} MB, Tavirel ${dm} MB, ratio $(ratio "$dm" "$bm")"
awk -v r="$r" 'BEGIN {exit !(r <= 1.15)}'
