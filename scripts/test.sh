#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${JOBS:-$(nproc)} # JOBS=N limits the build and the test run
# -O1 without debug info: the usual sanitizer level, and the fastest full build on a small CI machine.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1" -DCMAKE_C_FLAGS_SANITIZE="-O1" \
    -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF
cmake --build build/test -j "$jobs"
cd build/test
ctest --output-on-failure -j "$jobs" --timeout 600 "$@"
