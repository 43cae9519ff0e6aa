#!/usr/bin/env bash
# Makes the Debian package with cpack and checks it: the program's files under /usr, and the
# libraries it needs (the linked ones, and the sound and printing libraries it loads itself) as
# dependencies.
# Usage: deb_test.sh <build folder> <reverse-DNS id>
set -uo pipefail
build="$1"
id="$2"
work="$(mktemp -d /tmp/tavirel-deb.XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$work"/out/tavirel_*.deb)
[ -f "${debs[0]}" ] || { cat "$work/cpack.log"; echo "FAIL: no package made"; exit 1; }
deb="${debs[0]}"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavirel ] || fail "package name $(field Package)"
[ "$(field Version)" = 1.1 ] || fail "version $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
depends="$(field Depends)"
for library in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libc6 libcanberra0; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "does not depend on $library: $depends"
done
grep -q qt6-wayland <<<"$(field Recommends)" || fail "does not recommend the Wayland platform"

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for file in ./usr/bin/tavirel "./usr/share/applications/$id.desktop" \
            "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/48x48/apps/$id.png" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" ./usr/share/tavirel/rappel.wav \
            ./usr/lib/tavirel/tavirel-window.so ./usr/share/man/man1/tavirel.1 \
            ./usr/share/man/fr/man1/tavirel.1 ./usr/share/man/de/man1/tavirel.1 \
            ./usr/share/bash-completion/completions/tavirel; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
# Installed files belong to root, whoever built the package.
owners="$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)"
[ "$owners" = root/root ] || fail "files owned by $owners"

# Unpacked, the packaged program and its window part find every library they link, and the
# program finds its window part.
dpkg-deb -x "$deb" "$work/root"
missing="$(ldd "$work/root/usr/bin/tavirel" "$work/root/usr/lib/tavirel/tavirel-window.so" | grep 'not found')"
[ -z "$missing" ] || fail "libraries not found: $missing"
[ -f "$work/root/usr/bin/../lib/tavirel/tavirel-window.so" ] ||
  fail "the window part is not where the program looks for it"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "Package $(basename "$deb") checked"
