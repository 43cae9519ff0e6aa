#!/usr/bin/env bash
# Times Tavirel's first window against a bare Qt window, alternating runs on one display,
# and fails when Tavirel's median is more than 1.15 times the bare one's.
# Usage: startup.sh <build folder> [runs]
set -euo pipefail
build="$1"; runs="${2:-15}"
timer="$build/bench/first_window_time"; bare="$build/bench/bare_window"
work="$(mktemp -d /tmp/tavirel-startup.XXXXXX)"
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT
cp "$build/src/app/tavirel" "$work/"
# A usual day: notes and settings present, nothing due.
printf 'N1!Acheter du pain\r\n' > "$work/Notes.not"
{ printf '[Echeance Note]\r\n'; for k in 1 2 3 4 5 6 7; do printf 'DatN%s=01/01/2099\r\n' "$k"; done; } > "$work/Tavirel.ini"

display=":$(( 40 + RANDOM % 20 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM

bare_times=(); tavirel_times=()
for _ in $(seq "$runs"); do
  bare_times+=("$("$timer" "$bare")")
  tavirel_times+=("$("$timer" "$work/tavirel")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
b="$(median "${bare_times[@]}")"; t="$(median "${tavirel_times[@]}")"
ratio="$(awk -v t="$t" -v b="$b" 'BEGIN {printf "%.2f", t / b}')"
echo "first window: bare Qt ${b} ms, Tavirel ${t} ms, ratio ${ratio} (limit 1.15)"
awk -v r="$ratio" 'BEGIN {exit !(r <= 1.15)}'
