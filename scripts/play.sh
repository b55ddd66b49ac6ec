#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and plays it.
# With no display it runs headless (offscreen GL, no sound device) and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF
cmake --build build/release -j "${JOBS:-$(nproc)}"
exec build/release/korvane "$@"
