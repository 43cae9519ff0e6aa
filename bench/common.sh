# Shared by the benchmark scripts: a virtual display, data sets, medians and ratios.
# Sourced with $build set; leaves $work (removed at exit) and DISPLAY set.
set -euo pipefail
timer="$build/bench/window_timer"; bare="$build/bench/bare_window"
bare_box="$build/bench/bare_message_box"
work="$(mktemp -d /tmp/tavirel-bench.XXXXXX)"
export XDG_RUNTIME_DIR="$work/xdg"; mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT

# The settings of a usual day; with "due", note 1 falls due today and the due message comes.
write_settings() { # folder due|none
  local today; today="$(date +%d/%m/%Y)"
  { printf '[Echeance Note]\r\n'
    for k in 1 2 3 4 5 6 7; do
      if [ "$2" = due ] && [ "$k" = 1 ]; then printf 'DatN%s=%s\r\n' "$k" "$today"
      else printf 'DatN%s=01/01/2099\r\n' "$k"; fi
    done
    printf '[Titre Note]\r\n'; for k in 1 2 3 4 5 6 7; do printf 'Titre %s=Note %s\r\n' "$k" "$k"; done
  } > "$1/Tavirel.ini"
}
# A copy of the program beside a data set: small (one line) or large (seven notes of 1 MB,
# 12 109 lines of about 80 characters each, accented letters included).
# The notes file starts with a line of no note, as one touched by another editor may: it is not
# in the form a save writes, so the save at the end writes it whole, the path worth measuring
# (a save leaves a file alone whose bytes would not change).
make_set() { # folder small|large due|none
  mkdir -p "$1"; cp "$build/src/app/tavirel" "$1/"
  # The window's part, in builds that have it apart.
  [ ! -e "$build/src/app/tavirel-window.so" ] || cp "$build/src/app/tavirel-window.so" "$1/"
  if [ "$2" = small ]; then printf 'Notes\r\nN1!Acheter du pain\r\n' > "$1/Notes.not"
  else
    LC_ALL=C awk 'BEGIN { printf "Notes\r\n"
      split("le la un une rendez-vous m\351decin r\351union \351t\351 projet \340 c\364t\351 o\371 gar\347on \234uvre lundi mardi pain lait", w, " ")
      for (k = 1; k <= 7; k++) for (n = 1; n <= 12109; n++) {
        line = ""; while (length(line) < 76) line = line w[1 + (n * 7 + length(line) * 13 + k) % 19] " "
        printf "N%d!%s\r\n", k, substr(line, 1, 78)
      } }' > "$1/Notes.not"
  fi
  write_settings "$1" "$3"
}
# A virtual display on a number Xvfb picks itself (no clash with one still going away); a
# display started before by this script is stopped first. $display_cpus, when set, pins it.
start_display() {
  if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  : >"$work/display"
  ${display_cpus:+taskset -c "$display_cpus"} Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp \
    >"$work/display" 2>/dev/null & xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  unset QT_QPA_PLATFORM
}
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
# The value of key in a "key=value ..." line.
field() { printf '%s\n' "$2" | tr ' ' '\n' | awk -F= -v k="$1" '$1 == k {print $2}'; }
