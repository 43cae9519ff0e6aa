#!/usr/bin/env bash
# Runs the real program on the test display under a German, an English and a C locale, with the
# translations beside it as a build has them, and reads through AT-SPI, as a screen reader does,
# that its due message, the message's buttons, the due list, the toolbar and the user guide speak
# the language.
# Usage: languages_atspi_test.sh <path of the tavirel executable>
set -uo pipefail
if [ "${TAVIREL_HAVE_DISPLAY:-}" != 1 ]; then
  echo "No test display: skipped"; exit 0
fi
export DISPLAY="$TAVIREL_TEST_DISPLAY"
unset QT_QPA_PLATFORM
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: at-spi2-core is not installed"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "FAIL: python3-pyatspi is not installed"; exit 1; }
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] ||
  exec dbus-run-session -- "$0" "$@"

. "$here/../support/program_clock.sh"
work="$(mktemp -d /tmp/tavirel-languages.XXXXXX)"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT

"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_DATA_HOME="$work/home-data"

cp "$program" "$work/tavirel"
cp "$(dirname "$program")/tavirel-window.so" "$work/"
cp -r "$(dirname "$program")/translations" "$work/"

failures=0
for language in de_DE.UTF-8 en_US.UTF-8 C.UTF-8; do
  short="${language%%_*}"; short="${short%%.*}"
  if [ "$short" != C ] && [ ! -f "$work/translations/tavirel_$short.qm" ]; then
    echo "$language: not shipped, skipped"; continue
  fi
  # Note 3 due tomorrow: the due message comes first, then the due list.
  folder="$work/$short"
  mkdir "$folder"
  : > "$folder/Notes.not"
  {
    printf '[Echeance Note]\r\nDatN3=%s\r\n' "$(test_day 1)"
    printf '[Titre Note]\r\nTitre 3=Demain\r\n[CONFIGURATION]\r\nRappel d'"'"'\xe9cheance=1\r\n'
  } > "$folder/Tavirel.ini"
  (
    for variable in $(env | grep -oE '^(LC_[A-Z_]+|LANGUAGE)='); do unset "${variable%=}"; done
    export LANG="$language"
    cd / && exec "${test_clock[@]}" "$work/tavirel" --data-dir "$folder"
  ) >"$work/output" 2>&1 &
  pid=$!
  pids+=("$pid")
  /usr/bin/python3 "$here/languages_atspi_test.py" "$short" || {
    failures=$((failures + 1)); echo "The program said:"; cat "$work/output"; }
  # Ends as told to, saving; the next language starts on its own folder.
  "$work/tavirel" --quit --data-dir "$folder" >/dev/null 2>&1 || kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done
[ "$failures" -eq 0 ] && echo "The program speaks each language"
exit "$failures"
