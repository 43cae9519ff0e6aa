#!/usr/bin/env bash
# Seven notes of 1 MB against one small note, runs alternating on one display: start to the
# due message, start until the program is ready (its CPU quiet behind the message), save
# (SIGTERM to both files replaced, and the program's CPU time in it), peak memory (the bare Qt
# window's beside it).
# Usage: notes.sh <build folder> [runs]
build="$1"; runs="${2:-5}"
source "$(dirname "$0")/common.sh"
[ -n "${DISPLAY_STARTED:-}" ] || start_display

declare -A load ready save cpu mb
for _ in $(seq "$runs"); do
  for set in small large; do
    rm -rf "$work/$set"; make_set "$work/$set" "$set" due
    # A file written within the file system's time step of the program's look is read again
    # once its time tells for certain (an edit in place may keep size and time): a user's
    # files are older than that.
    sleep 0.1
    line="$("$timer" --dialog --terminate "$work/$set" "$work/$set/tavirel")"
    load[$set]+=" $(field dialog "$line")"; ready[$set]+=" $(field idle "$line")"
    save[$set]+=" $(field save "$line")"
    cpu[$set]+=" $(field save_cpu "$line")"; mb[$set]+=" $(field peak_mb "$line")"
  done
  mb[bare]+=" $(field peak_mb "$("$timer" "$bare")")"
done
m() { median ${1}; }
ls_="$(m "${load[small]}")"; ll="$(m "${load[large]}")"
rs="$(m "${ready[small]}")"; rl="$(m "${ready[large]}")"
ss="$(m "${save[small]}")"; sl="$(m "${save[large]}")"
cs="$(m "${cpu[small]}")"; cl="$(m "${cpu[large]}")"
ms="$(m "${mb[small]}")"; ml="$(m "${mb[large]}")"; mbare="$(m "${mb[bare]}")"
echo "load to the due message: small ${ls_} ms, 7 x 1 MB ${ll} ms, ratio $(ratio "$ll" "$ls_") (target 1.5)"
echo "ready behind the message: small ${rs} ms, 7 x 1 MB ${rl} ms, ratio $(ratio "$rl" "$rs")"
echo "save (SIGTERM to both files): small ${ss} ms, 7 x 1 MB ${sl} ms, ratio $(ratio "$sl" "$ss"); CPU small ${cs} ms, 7 x 1 MB ${cl} ms (target 100)"
echo "peak memory: bare Qt ${mbare} MB, small ${ms} MB, 7 x 1 MB ${ml} MB, ratios $(ratio "$ms" "$mbare") and $(ratio "$ml" "$mbare") (target 64 MB)"
