#!/usr/bin/env bash
# Open-ended fuzzing of what reads outside files (audio files, the save) with libFuzzer.
# Usage: scripts/fuzz.sh audio|save [SECONDS]   (the suite replays the same corpus for a bounded time)
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?audio or save}; seconds=${2:-600}
scripts/install-deps.sh
command -v clang++ >/dev/null || { echo "fuzz: clang++ is needed (apt-get install clang)"; exit 2; }
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g" -DKORVANE_SANITIZE=ON -DKORVANE_FUZZ=ON -DKORVANE_BENCH=OFF
cmake --build build/fuzz -j "${JOBS:-$(nproc)}" --target "fuzz_$target"
mkdir -p "build/fuzz/corpus-$target"
exec build/fuzz/tests/"fuzz_$target" "build/fuzz/corpus-$target" "tests/Fuzz/corpus/$target" -max_total_time="$seconds"
