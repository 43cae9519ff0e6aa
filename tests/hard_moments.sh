#!/usr/bin/env bash
# Runs the logic and window tests again on a faked clock (libfaketime), at moments where a test
# that reads the real day, hour or time zone, or code that mishandles them, would break. The
# clock starts at the moment, in its time zone, and runs on while every test program runs in
# turn, so a date or hour that changes a few seconds in changes while the tests run. Each
# moment is a ctest entry of its own (test_clock_<name>), and the moments run side by side.
# Usage: hard_moments.sh --names
#        hard_moments.sh <name> <file listing the test programs>
# Each line of that file is a test program's path, then its environment (VAR=value), split by
# tabs.
set -uo pipefail

moments=(
  # name             time zone             where the clock starts (local time, or with its offset)
  "month_end          America/Los_Angeles   2027-04-30 17:30:00"        # already 1 May in UTC
  "february_28        Asia/Tokyo            2027-02-28 08:00:00"        # a common year; 27th in UTC
  "february_29        Europe/Paris          2028-02-29 12:00:00"
  "paris_spring       Europe/Paris          2027-03-28 01:59:57"        # 02:00 becomes 03:00
  "paris_autumn       Europe/Paris          2027-10-31T02:30:00+02:00"  # the hour's first pass
  "new_york_spring    America/New_York      2027-03-14 01:59:57"        # 02:00 becomes 03:00
  "new_york_autumn    America/New_York      2027-11-07T01:30:00-05:00"  # the hour's second pass
  "havana_spring      America/Havana        2027-03-13 23:59:57"        # no midnight: 01:00 comes
  "year_end           Pacific/Auckland      2027-12-31 23:59:57"        # the year changes
  "after_2038         America/New_York      2039-03-01 09:00:00"        # past 32-bit seconds
  # Long before the times the system gives the files the tests write.
  "leap_century       Asia/Kolkata          2000-02-29 12:00:00"
)

if [ "${1:-}" = --names ]; then
  for m in "${moments[@]}"; do read -r name _ <<<"$m"; echo "$name"; done
  exit 0
fi
moment_name="$1"
list="$2"
zone="" start=""
for m in "${moments[@]}"; do
  read -r name z s <<<"$m"
  [ "$name" = "$moment_name" ] && { zone="$z"; start="$s"; }
done
[ -n "$zone" ] || { echo "FAIL: no moment named $moment_name"; exit 1; }
. "$(dirname "$0")/support/program_clock.sh" # finds libfaketime

target="$(TZ="$zone" date -d "$start" +%s)" || { echo "FAIL: $start does not read"; exit 1; }
# An offset from the real clock, the same for every program: the clock runs on across them.
offset="$(printf '%+d' $((target - $(date +%s))))"
clock=(env
  # Cases that print or play through the test command's servers skip: the moments running side
  # by side would share them. Screenshots stay those of the ordinary run.
  -u TAVIREL_HAVE_CUPS -u TAVIREL_HAVE_PULSE -u TAVIREL_TEST_IMAGES -u TAVIREL_LAYOUT_SHOTS
  "TZ=$zone" "LD_PRELOAD=${LD_PRELOAD:+$LD_PRELOAD:}$libfaketime" "FAKETIME=$offset"
  # Qt's timers and QElapsedTimer keep the system's pace.
  FAKETIME_DONT_FAKE_MONOTONIC=1 "FONTCONFIG_FILE=$faked_clock_fonts/fonts.conf")
seen="$("${clock[@]}" date +%s)"
if [ $((seen - target)) -lt 0 ] || [ $((seen - target)) -gt 5 ]; then
  echo "FAIL: the faked clock reads $("${clock[@]}" date), not $start in $zone"; exit 1
fi
echo "Clock from $("${clock[@]}" date '+%Y-%m-%d %H:%M:%S %Z'), $zone"

failures=0
log="$(mktemp)"
trap 'rm -f "$log"; rm -rf "$faked_clock_fonts"' EXIT
while IFS=$'\t' read -r -a fields; do
  [ "${#fields[@]}" -gt 0 ] || continue
  program="${fields[0]}"
  name="$(basename "$program")"
  began="$(date +%s%N)"
  (cd "$(dirname "$program")" &&
    exec "${clock[@]}" "${fields[@]:1}" timeout 300 "$program") >"$log" 2>&1
  status=$?
  if [ "$status" -eq 0 ]; then
    echo "passed $name ($((($(date +%s%N) - began) / 1000000)) ms)"
  else
    echo "FAIL: $name at $("${clock[@]}" date '+%Y-%m-%d %H:%M:%S %Z') (status $status):"
    grep -A 8 -E ': Failure$' "$log" | head -n 80
    tail -n 5 "$log"
    failures=$((failures + 1))
  fi
done <"$list"
echo "The clock now reads $("${clock[@]}" date '+%Y-%m-%d %H:%M:%S %Z')"
[ "$failures" -eq 0 ] && echo "All tests passed from $start in $zone"
exit "$failures"
