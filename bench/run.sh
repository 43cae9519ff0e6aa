#!/usr/bin/env bash
# Every benchmark, one virtual display: start-up, large notes, typing, and the command line's
# due notes.
# Usage: run.sh <build folder> [runs]
build="$1"; runs="${2:-9}"
here="$(dirname "$0")"
source "$here/common.sh"
start_display
export DISPLAY_STARTED=1
status=0
"$here/startup.sh" "$build" "$runs" || status=1
"$here/notes.sh" "$build" "$(( (runs + 1) / 2 ))" || status=1
make_set "$work/large" large none; make_set "$work/small" small none
"$build/bench/typing_time" "$work/large" "$work/small" 300 || status=1
"$here/due.sh" "$build" "$runs" || status=1
exit $status
