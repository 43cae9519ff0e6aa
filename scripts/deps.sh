#!/usr/bin/env bash
# Installs what Tavirel needs to build, run and test on Debian 12, skipping what is already there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6svg6
  # our translations: lupdate and lrelease, and their CMake functions (qt_add_translations)
  qt6-l10n-tools qt6-tools-dev
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  libgtest-dev libgmock-dev libbenchmark-dev
  # running on a Wayland desktop
  qt6-wayland
  # the Debian package (cpack finds its library dependencies with dpkg-shlibdeps), and the
  # checks of what is installed: the desktop entry's and AppStream metadata's validators
  dpkg-dev file desktop-file-utils appstream
  # rendering the manual page without warnings, and completing the options in bash
  groff-base man-db bash-completion
  # a headless Wayland compositor for the Wayland test
  weston
  # look-alike fonts for the faces the window asks for
  fonts-liberation fonts-comic-neue fonts-wine fonts-adf-gillius fonts-dejavu-core
  # a display, a tray, a sound server and a printer for running and testing
  xvfb openbox trayer dbus-x11 xdotool wmctrl x11-utils imagemagick
  pulseaudio pulseaudio-utils
  cups printer-driver-cups-pdf poppler-utils
  # a notification server with actions on a private session bus (dunstctl invokes an
  # action as a click would), for the desktop notifications' test
  dunst libnotify-bin
  # faked clocks (libfaketime): the tests again at hard moments, and a fixed day for the
  # program the tests run
  faketime libfaketime
  # the accessibility bus and a client of it, for reading the window as a screen reader does
  at-spi2-core python3-pyatspi
  # kills a save at each of its steps, for the interrupted-save test; counts the renames
  # one termination makes, for the program test
  strace
  # the locales the date tests run the program under
  locales
)
# Made from the locales package's sources where the system lacks them.
test_locales=(de_DE fr_FR en_US)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

installed_locales="$(locale -a)"
for l in "${test_locales[@]}"; do
  if ! grep -qx "$l.utf8" <<<"$installed_locales"; then
    echo "Making the locale $l.UTF-8"
    $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8"
  fi
done
