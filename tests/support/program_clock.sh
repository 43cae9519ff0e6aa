# Sourced by the tests that run the real program. The program runs on a clock of its own
# (libfaketime) that starts at $test_moment, local time, and runs on from there, so the due
# dates a test writes and the dates it reads back never depend on the day, the hour or the
# zone the test runs in. Set test_moment before sourcing to start elsewhere.
#   "${test_clock[@]}" <program> [arguments...]  runs the program on that clock; it takes the
#                                                 command's place, so its pid is the program's
#   test_day <n>                                  the day n days after test_moment's, as the
#                                                 files write it (test_day -1: the day before)
test_moment="${test_moment:-2026-12-16 10:00:00}"

libfaketime=""
for candidate in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1 \
  /usr/local/lib/faketime/libfaketime.so.1; do
  [ -e "$candidate" ] && { libfaketime="$candidate"; break; }
done
if [ -z "$libfaketime" ]; then
  echo "FAIL: libfaketime is missing (Debian package faketime)"; exit 1
fi
# Fontconfig checks its caches against the font folders' times, which the faked clock shifts,
# and rewrites every cache it then finds out of date: programs on the faked clock write theirs
# in a folder of their own, never over the machine's (which other programs would then find out
# of date in turn, and rebuild).
faked_clock_fonts="$(mktemp -d "${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}}/tavirel-fonts.XXXXXX")"
cat > "$faked_clock_fonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$faked_clock_fonts/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
</fontconfig>
EOF
# The monotonic clock stays the system's: the program's timers run at their usual pace.
test_clock=(env "LD_PRELOAD=${LD_PRELOAD:+$LD_PRELOAD:}$libfaketime" "FAKETIME=@$test_moment"
  FAKETIME_DONT_FAKE_MONOTONIC=1 "FONTCONFIG_FILE=$faked_clock_fonts/fonts.conf")

test_day() { date -u -d "${test_moment% *} $1 days" +%d/%m/%Y; }
