#!/usr/bin/env bash
# Runs a command with a virtual display (Xvfb + openbox + an XEmbed notification area), a
# notification server on a bus of its own, a PulseAudio null sink and a CUPS PDF printer, each
# announced to the tests by an environment variable; stops them afterwards. A service that cannot start is left out, and the tests
# that need it skip.
set -uo pipefail
work="$(mktemp -d /tmp/tavirel-test.XXXXXX)"
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "${TAVIREL_HAVE_PULSE:-}" ] && pulseaudio -k 2>/dev/null
  if [ -n "${started_cupsd:-}" ]; then
    lpadmin -x PDF 2>/dev/null
    kill "$(cat /run/cups/cupsd.pid 2>/dev/null || pgrep -x cupsd)" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Display, window manager, notification area.
# Xvfb takes a display number no other server has and tells it, so that test runs side by side
# never share one.
: > "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n 1 "$work/display")"
export TAVIREL_TEST_DISPLAY="$display"
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if [ "$display" != ":" ] && DISPLAY="$display" xdpyinfo >/dev/null 2>&1; then
  DISPLAY="$display" openbox >/dev/null 2>&1 &
  pids+=($!)
  DISPLAY="$display" trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
  pids+=($!)
  export TAVIREL_HAVE_DISPLAY=1
fi

# A notification server with actions (dunst) on a private session bus of its own, so that only
# the test of desktop notifications meets it: the other tests keep the notification area's
# balloons. Its notifications stay until acted on; its menu of choices is the tests' script,
# which answers with the key written into $TAVIREL_NOTIFICATION_CHOICE.
if [ -n "${TAVIREL_HAVE_DISPLAY:-}" ] && command -v dunst >/dev/null && command -v dbus-daemon >/dev/null; then
  mkdir -p "$work/notifications"
  export TAVIREL_NOTIFICATION_CHOICE="$work/notifications/choice"
  {
    printf '[global]\n    dmenu = %s\n    follow = none\n' \
      "$(cd "$(dirname "$0")/.." && pwd)/tests/support/notification_choice.sh"
    for urgency in low normal critical; do printf '[urgency_%s]\n    timeout = 0\n' "$urgency"; done
  } > "$work/notifications/dunstrc"
  if bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1)"; then
    pids+=("$(echo "$bus" | sed -n 2p)")
    address="$(echo "$bus" | sed -n 1p)"
    DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="$address" \
      dunst -config "$work/notifications/dunstrc" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
      DBUS_SESSION_BUS_ADDRESS="$address" dunstctl count displayed >/dev/null 2>&1 && break
      sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS="$address" dunstctl count displayed >/dev/null 2>&1 &&
      export TAVIREL_NOTIFICATION_BUS="$address"
  fi
fi

# Sound server with a null sink.
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
if pulseaudio -D -n --exit-idle-time=-1 --system=false \
     --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
     --load=module-always-sink >/dev/null 2>&1; then
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 && export TAVIREL_HAVE_PULSE=1
fi

# CUPS with a PDF printer (needs root).
if [ "$(id -u)" -eq 0 ] && command -v cupsd >/dev/null; then
  if ! pgrep -x cupsd >/dev/null; then
    cupsd && started_cupsd=1
  fi
  for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
  if lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null &&
     lpadmin -p PDF -o pdftops-renderer-default=pdftocairo 2>/dev/null; then
    out="$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf | tail -n 1)"
    out="${out//\$\{HOME\}/$HOME}"
    export TAVIREL_HAVE_CUPS=1 TAVIREL_CUPS_OUT="${out:-/var/spool/cups-pdf/ANONYMOUS}"
  fi
fi

"$@"
