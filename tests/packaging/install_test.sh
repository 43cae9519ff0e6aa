#!/usr/bin/env bash
# Installs the built program into a temporary prefix, as a packager would, and checks what
# lands there: every file in its place, the desktop entry and the AppStream metadata accepted
# by their validators and naming each other, the icon and the program they point at; then
# checks the manual page and the bash completion; runs the installed program as a user who
# may not write its folder, twice, and finds the notes kept in that user's data folder, which
# its --due reads.
# Usage: install_test.sh <build folder> <reverse-DNS id>
set -uo pipefail
build="$1"
id="$2"
. "$(dirname "$0")/../support/program_clock.sh"
work="$(mktemp -d /tmp/tavirel-install.XXXXXX)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
expected=(
  "bin/tavirel"
  "lib/tavirel/tavirel-window.so"
  "share/man/man1/tavirel.1"
  "share/bash-completion/completions/tavirel"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/16x16/apps/$id.png"
  "share/icons/hicolor/32x32/apps/$id.png"
  "share/icons/hicolor/48x48/apps/$id.png"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/tavirel/rappel.wav"
)
# The translations of the shipped languages (the third argument, by semicolons).
IFS=';' read -r -a languages <<<"${3:-}"
# The manual page in French and in every shipped language beside English, which is in man1.
manual_languages=(fr)
for language in "${languages[@]}"; do
  expected+=("share/tavirel/translations/tavirel_$language.qm")
  [ "$language" = en ] || manual_languages+=("$language")
done
for language in "${manual_languages[@]}"; do
  expected+=("share/man/$language/man1/tavirel.1")
done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/tavirel" ] || fail "the program is not executable"
# Nothing else: no test program, library or header of the build goes along.
unexpected="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort |
  comm -23 - <(printf '%s\n' "${expected[@]}" | sort))"
[ -z "$unexpected" ] || fail "installed beyond the program's files: $unexpected"

# Each icon is the size its folder says.
for size in 16 32 48; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || continue
  got="$(file -b "$icon" | grep -o '[0-9]* x [0-9]*')"
  [ "$got" = "$size x $size" ] || fail "the ${size}x${size} icon is $got"
done

# The installed program finds its translations in <prefix>/share/tavirel/translations.
if [[ " ${languages[*]} " == *" en "* ]]; then
  usage="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$prefix/bin/tavirel" --help | head -1)"
  [ "$usage" = "Usage: tavirel [option...]" ] || fail "the installed program's help in English: $usage"
fi

# The alarm looks for its chime in <prefix>/bin/../share/tavirel.
[ -f "$prefix/bin/../share/tavirel/rappel.wav" ] ||
  fail "the chime is not where the installed program looks for it"
head -c 4 "$prefix/share/tavirel/rappel.wav" | grep -q RIFF || fail "the chime is no WAVE file"

if [ -f "$desktop" ]; then
  if out="$(desktop-file-validate "$desktop" 2>&1)"; then
    [ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
  else
    fail "desktop-file-validate: $out"
  fi
  value() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
  [ "$(value Exec)" = tavirel ] || fail "the desktop entry starts '$(value Exec)', not the program"
  [ "$(value Icon)" = "$id" ] || fail "the desktop entry names the icon '$(value Icon)'"
  [ "$(value Categories)" = "Utility;" ] || fail "categories: $(value Categories)"
  for key in 'Name' 'Name\[fr\]' 'Comment' 'Comment\[fr\]'; do
    [ -n "$(value "$key")" ] || fail "the desktop entry has no $key"
  done
fi

if [ -f "$metainfo" ]; then
  out="$(appstreamcli validate --no-net "$metainfo" 2>&1)" ||
    fail "appstreamcli validate: $out"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"
  grep -q '<release version="1.1"' "$metainfo" || fail "the metadata has no release 1.1"
  grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metadata has no content rating"
  grep -q '<screenshot type="default">' "$metainfo" || fail "the metadata has no screenshot"
  grep -q '@[A-Z_]*@' "$metainfo" "$desktop" && fail "a setting was left unreplaced"
fi

# The manual page renders without a warning; the completion is a bash script that completes
# the program's options.
for page in "$prefix"/share/man/man1/tavirel.1 "$prefix"/share/man/*/man1/tavirel.1; do
  warnings="$(groff -k -man -ww -Tutf8 -z "$page" 2>&1)"
  [ -z "$warnings" ] || fail "the installed manual page $page has warnings: $warnings"
done
# man finds each reader the page in their language, and the English one for any other.
if command -v man >/dev/null; then
  for reader in en_US:man1 de_DE:de/man1 fr_FR:fr/man1 C:man1; do
    found="$(env -u LANGUAGE -u LC_MESSAGES LC_ALL="${reader%%:*}.UTF-8" \
      MANPATH="$prefix/share/man" man -w tavirel 2>&1)"
    [ "$found" = "$prefix/share/man/${reader#*:}/tavirel.1" ] ||
      fail "man under ${reader%%:*} finds $found"
  done
fi
bash -n "$prefix/share/bash-completion/completions/tavirel" || fail "the completion is no bash script"
grep -q 'complete -F _tavirel tavirel' "$prefix/share/bash-completion/completions/tavirel" ||
  fail "the completion is not for tavirel"

# Run from the installed bin/ by a user who may not write there, the program keeps the notes
# in the user's own data folder, and finds them there at the next start. (Root writes
# anywhere: the program runs without that power.) Ended by SIGTERM, it saves and ends.
chmod a-w "$prefix/bin"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner --)
fi
export XDG_DATA_HOME="$work/home-data" QT_QPA_PLATFORM=offscreen
data="$XDG_DATA_HOME/Tavirel"
run_once() {
  (cd / && exec "${test_clock[@]}" "${as_user[@]}" "$prefix/bin/tavirel") >"$work/run.log" 2>&1 &
  local pid=$!
  sleep 2
  kill -TERM "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"; fail "the installed program did not end on SIGTERM"
  fi
  wait "$pid" || fail "the installed program ended with status $?: $(cat "$work/run.log")"
}
run_once
[ -f "$data/Notes.not" ] && [ -f "$data/Tavirel.ini" ] ||
  fail "the installed program did not keep its files in $data"
printf 'N1!Acheter du pain\r\n' > "$data/Notes.not"
sed -i 's/^Titre 1=.*$/Titre 1=Pain\r/' "$data/Tavirel.ini"
run_once
cmp -s "$data/Notes.not" <(printf 'N1!Acheter du pain\r\n') ||
  fail "the notes in $data did not outlive a restart"
grep -q $'^Titre 1=Pain\r$' "$data/Tavirel.ini" || fail "the titles in $data did not outlive a restart"
# The installed command line answers without a display and reads the same folder.
[ "$(env -u QT_QPA_PLATFORM DISPLAY= "$prefix/bin/tavirel" --version)" = "Tavirel 1.1" ] ||
  fail "the installed program does not tell its version"
env -u QT_QPA_PLATFORM DISPLAY= "$prefix/bin/tavirel" --help | grep -q -- '--due' ||
  fail "the installed program's help does not list --due"
sed -i "s|^DatN1=.*\$|DatN1=$(test_day 0)\r|" "$data/Tavirel.ini"
due="$(cd / && env -u QT_QPA_PLATFORM DISPLAY= LC_ALL=C.UTF-8 "${test_clock[@]}" "${as_user[@]}" \
  "$prefix/bin/tavirel" --due)"
status=$?
[ "$status" = 0 ] && [ "$due" = "$(printf 'Note 1\tPain\t%s\t0' "$(test_day 0)")" ] ||
  fail "the installed --due gave status $status and '$due'"
leftover="$(find "$prefix/bin" -mindepth 1 ! -name tavirel)"
[ -z "$leftover" ] || fail "the program wrote beside itself in bin/: $leftover"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "Installed and validated"
