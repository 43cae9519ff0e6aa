#!/usr/bin/env bash
# Configures and builds Tavirel in the given folder: build.sh <folder> [cmake options...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
folder="$1"; shift
cmake -S "$here" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
ninja -C "$folder"
