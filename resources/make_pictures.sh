#!/bin/sh
# Makes the program's PNG pictures from their SVG sources in svg/. Run it from anywhere after
# changing a source, and commit the PNGs: the program loads PNGs only.
# Needs ImageMagick's convert with its SVG delegate (rsvg-convert, Debian package librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

# svg file, png file, width, height
render() {
    convert -background none -density "$((96 * $3 / $(svg_width "$1")))" "$1" \
        -resize "$3x$4!" -strip -define png:exclude-chunks=date,time "$2"
}

# The width the SVG source declares, in pixels.
svg_width() {
    sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$1" | head -n 1
}

mkdir -p pictures icons
for name in configuration options infos minimiser visutexte validation aide effacer; do
    render "svg/$name.svg" "pictures/$name.png" 24 24
done
render svg/tavirel.svg pictures/tavirel.png 52 46
render svg/tavirel-small.svg icons/tavirel-16.png 16 16
render svg/tavirel-icon.svg icons/tavirel-32.png 32 32
render svg/tavirel-icon.svg icons/tavirel-48.png 48 48
