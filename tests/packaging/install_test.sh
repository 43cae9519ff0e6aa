#!/usr/bin/env bash
# Installs the built program into a temporary prefix, as a packager would, and checks what
# lands there: every file in its place, the desktop entry and the AppStream metadata accepted
# by their validators and naming each other, the icon and the program they point at.
# Usage: install_test.sh <build folder> <reverse-DNS id>
set -uo pipefail
build="$1"
id="$2"
work="$(mktemp -d /tmp/tavirel-install.XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
expected=(
  "bin/tavirel"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/16x16/apps/$id.png"
  "share/icons/hicolor/32x32/apps/$id.png"
  "share/icons/hicolor/48x48/apps/$id.png"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/tavirel/rappel.wav"
)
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

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "Installed and validated"
