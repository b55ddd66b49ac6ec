#!/usr/bin/env bash
# Cross-compiles the game, its tests and its tools for arm64 (the phones' processor) and runs the
# tests under qemu's user-mode emulator: CTest starts each test through it, the build runs the
# synthesiser through it, and the kernel hands it every arm64 program the tests start themselves.
# Then checks that the arm64 build computes exactly what the x86-64 build in build/test does
# (scripts/compare-arm64.sh), when that build is there.
# Installs what it needs first (scripts/install-deps.sh arm64). Extra arguments go to ctest:
# `-L unit` leaves out the suites labelled `rendering` in tests/CMakeLists.txt (those that draw with
# GL or run whole races, screenshots and signals to a running game), which the software GL driver
# under the emulator makes far too slow for CI (.ci/run passes `-L unit`).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/install-deps.sh arm64
jobs=${JOBS:-$(nproc)} # JOBS=N limits the build and the test run
# Release, without the sanitizers: their shadow memory does not fit under user-mode emulation.
cmake -S . -B build/arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DKORVANE_BENCH=OFF
cmake --build build/arm64 -j "$jobs"
(cd build/arm64 && ctest --output-on-failure -j "$jobs" --timeout 1800 "$@")
if [ -x build/test/korvane ]; then scripts/compare-arm64.sh build/test build/arm64; fi
