#!/usr/bin/env bash
# The program against its own past: this checkout's release build against the build of an
# earlier commit, both run interleaved in one pass (the order changing each round), pinned to
# fixed cores, each round on a fresh virtual display. For each figure it prints both medians,
# the median of the rounds' ratios (now / then) and their spread (lowest–highest):
#   first window   start to the first window mapped (the splash; nothing due), and the
#                  program's CPU time by then (the scheduler's count: far steadier)
#   due message    start to the due message (note 1 due today), and its CPU time by then
#   peak memory    the first window's run, peak resident memory
#   --due          `tavirel --due` on the due notes (no display)
#   save           SIGTERM to both files replaced, seven notes of 1 MB
# The earlier commit is built by the script itself, from `git archive`, in build-past/<commit>/
# (kept for the next run); its tests are not built. The timers are this checkout's, so that
# both programs are measured alike.
# Usage: past.sh [commit] [rounds]   commit: by default the branch's upstream when it has one,
#                                    else HEAD (this checkout's uncommitted change against it)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
commit="${1:-}"
rounds="${2:-9}"
if [ -z "$commit" ]; then
  commit="$(git -C "$root" rev-parse --verify -q '@{upstream}' || git -C "$root" rev-parse HEAD)"
fi
sha="$(git -C "$root" rev-parse --verify "$commit^{commit}")"
short="${sha:0:10}"

now_build="$root/build-release"
past_root="$root/build-past/$short"
echo "Building this checkout into build-release/ and $short into build-past/$short/"
"$root/scripts/build.sh" "$now_build" >/dev/null
if [ ! -x "$past_root/build/src/app/tavirel" ]; then
  rm -rf "$past_root"; mkdir -p "$past_root/source"
  git -C "$root" archive "$sha" | tar -x -C "$past_root/source"
  cmake -S "$past_root/source" -B "$past_root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTAVIREL_BUILD_TESTS=OFF >/dev/null
fi
# The window's part is a module of its own since it was split from the program.
targets=(tavirel)
ninja -C "$past_root/build" -t targets all | grep -q '^tavirel_window:' && targets+=(tavirel_window)
ninja -C "$past_root/build" "${targets[@]}" >/dev/null

build="$now_build"
source "$root/bench/common.sh"
exec_timer="$build/bench/exec_timer"
# The last three cores (all of them on a smaller machine), for the programs and the display.
cores="$(nproc)"
if [ "$cores" -ge 4 ]; then pin="$((cores - 3))-$((cores - 1))"; else pin="0-$((cores - 1))"; fi
run() { taskset -c "$pin" "$@"; }

for side in now past; do
  [ "$side" = now ] && build="$now_build" || build="$past_root/build"
  make_set "$work/$side-usual" small none
  make_set "$work/$side-due" small due
done
build="$now_build"
make_large() { # side: a fresh large set, since the save rewrites it
  local side="$1"
  [ "$side" = now ] && build="$now_build" || build="$past_root/build"
  rm -rf "$work/$side-large"; make_set "$work/$side-large" large due
  build="$now_build"
  sleep 0.1 # older than the file system's time step, as a user's files are (see notes.sh)
}
display_cpus="$pin" # each round's display: start_display, pinned with the programs

declare -A first due mb cli save first_cpu due_cpu
measure() { # side
  local side="$1" line
  line="$(run "$timer" "$work/$side-usual/tavirel")"
  first[$side]+=" $(field map1 "$line")"; mb[$side]+=" $(field peak_mb "$line")"
  first_cpu[$side]+=" $(field cpu1 "$line")"
  line="$(run "$timer" --dialog "$work/$side-due/tavirel")"
  due[$side]+=" $(field dialog "$line")"; due_cpu[$side]+=" $(field cpu1 "$line")"
  # --due: the best of three, its runs being short beside the machine's noise; builds from
  # before the command line have none.
  local best="" ms
  for _ in $(seq $((has_due ? 3 : 0))); do
    ms="$(field ms "$(run "$exec_timer" "$work/$side-due/tavirel" --due)")"
    if [ -z "$best" ] || awk -v a="$ms" -v b="$best" 'BEGIN {exit !(a < b)}'; then best="$ms"; fi
  done
  [ -z "$best" ] || cli[$side]+=" $best"
  make_large "$side"
  save[$side]+=" $(field save "$(run "$timer" --dialog --terminate "$work/$side-large" "$work/$side-large/tavirel")")"
}
# A build without --due takes it for no option and starts its window (offscreen here, on a
# copy of the data): it is still running when --due would long have answered.
has_due=1
cp -r "$work/past-due" "$work/probe"
env -u DISPLAY QT_QPA_PLATFORM=offscreen timeout 5 "$work/probe/tavirel" --due >/dev/null 2>&1 ||
  [ $? -ne 124 ] || has_due=0
# The first runs of each fill the disk cache; they are not counted.
start_display
for side in now past; do
  run "$timer" "$work/$side-usual/tavirel" >/dev/null
  [ "$has_due" = 0 ] || run "$exec_timer" "$work/$side-due/tavirel" --due >/dev/null
done
for round in $(seq "$rounds"); do
  start_display
  if [ $((round % 2)) = 1 ]; then measure now; measure past; else measure past; measure now; fi
done

# Median of the now values, of the past ones, and of the rounds' ratios with their range.
report() { # label unit values-now values-past
  read -r -a a <<<"$3"; read -r -a b <<<"$4"
  local ratios=() i
  for i in "${!a[@]}"; do ratios+=("$(ratio "${a[$i]}" "${b[$i]}")"); done
  local spread
  spread="$(printf '%s\n' "${ratios[@]}" | sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "–" hi}')"
  printf '%-13s now %8s %s, then %8s %s, ratio %s (%s)\n' "$1" "$(median "${a[@]}")" "$2" \
    "$(median "${b[@]}")" "$2" "$(median "${ratios[@]}")" "$spread"
}
echo "This checkout against $short, $rounds rounds on cores $pin:"
report "first window" ms "${first[now]}" "${first[past]}"
report "  its CPU" ms "${first_cpu[now]}" "${first_cpu[past]}"
report "due message" ms "${due[now]}" "${due[past]}"
report "  its CPU" ms "${due_cpu[now]}" "${due_cpu[past]}"
report "peak memory" MB "${mb[now]}" "${mb[past]}"
if [ "$has_due" = 1 ]; then report "--due" ms "${cli[now]}" "${cli[past]}"
else echo "--due         none in $short"; fi
report "save" ms "${save[now]}" "${save[past]}"
