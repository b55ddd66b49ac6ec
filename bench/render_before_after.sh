#!/usr/bin/env bash
# The race frame of bench_render_track before and after a change, measured in one session: BASE (a
# commit, default main) is built beside this tree with this tree's benchmark source, then both run
# in turn, ROUNDS times each (default 2), pinned to the same two cores, and the best round of each is
# shown beside the goals. Frame times are wall times and grow with the machine's load; the CPU time
# of all threads per frame (the rasteriser's included) does not, and is the steadier comparison.
# Needs this tree's Release build (build/release).
# Usage: bench/render_before_after.sh [BASE] [CORES] [ROUNDS]     e.g. bench/render_before_after.sh main 0,1 3
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-main} cores=${2:-0,1} rounds=${3:-2}
root=$PWD
new=$root/build/release/bench/bench_render_track
[ -x "$new" ] || { echo "build build/release first (cmake --build build/release --target bench_render_track)"; exit 1; }
work=$root/build/bench-base
rev=$(git rev-parse --verify "$base^{commit}")
if [ "$(cat "$work/rev" 2>/dev/null)" != "$rev" ]; then
  rm -rf "$work" && mkdir -p "$work/src"
  git archive "$rev" | tar -x -C "$work/src"
  cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  echo "$rev" >"$work/rev"
fi
cp bench/render_track.cpp "$work/src/bench/render_track.cpp"
cmake --build "$work/build" -j "${JOBS:-4}" --target bench_render_track >/dev/null
old=$work/build/bench/bench_render_track
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), cores $cores, base $base (${rev:0:10})"
for i in $(seq "$rounds"); do
  for side in old new; do
    bin=$old; [ $side = new ] && bin=$new
    taskset -c "$cores" "$bin" --benchmark_format=json >"$work/$side-$i.json" 2>/dev/null
  done
done
python3 - "$work" "$rounds" <<'PY'
import json, sys
work, rounds = sys.argv[1], int(sys.argv[2])
best = {}
for side in ("old", "new"):
    for i in range(1, rounds + 1):
        for b in json.load(open(f"{work}/{side}-{i}.json"))["benchmarks"]:
            q = int(b["quality"])
            if (side, q) not in best or b["frame_ms"] < best[(side, q)]["frame_ms"]:
                best[(side, q)] = b
names = {3: "High", 2: "Medium", 1: "Low", 0: "Minimal"}
print(f"{'quality':8} {'side':4} {'frame ms':>9} {'all cpu ms':>10} {'main cpu':>8} {'passes':>7} {'full-res':>9} {'draws':>6} {'copies':>7}")
for q in (3, 2, 1, 0):
    for side in ("old", "new"):
        b = best.get((side, q))
        if not b: continue
        full, copies = b["fullres_passes"], b["instanced_copies"]
        print(f"{names[q]:8} {side:4} {b['frame_ms']:9.1f} {b['cpu_all_threads_ms']:10.1f} {b['cpu_ms_per_frame']:8.2f} "
              f"{b['fullscreen_passes']:7.0f} {'-' if full < 0 else f'{full:.0f}':>9} {b['draw_calls']:6.0f} "
              f"{'-' if copies < 0 else f'{copies:.0f}':>7}")
old, new = best[("old", 3)], best[("new", 3)]
print(f"High frame time: {new['frame_ms']:.1f} ms, {new['frame_ms'] / old['frame_ms']:.2f} of the old {old['frame_ms']:.1f} ms (goal: at most 0.50)")
print(f"High CPU time of all threads per frame: {new['cpu_all_threads_ms']:.1f} ms, "
      f"{new['cpu_all_threads_ms'] / old['cpu_all_threads_ms']:.2f} of the old {old['cpu_all_threads_ms']:.1f} ms (goal: at most 0.50)")
print(f"High full-resolution passes: {new['fullres_passes']:.0f} (goal: at most 6); all full-screen triangles "
      f"{new['fullscreen_passes']:.0f} (old {old['fullscreen_passes']:.0f}), {new['pass_screens']:.2f} screens of pixels "
      f"(old {old['pass_screens'] if old['pass_screens'] >= 0 else '-'})")
print(f"High main-thread CPU: {new['cpu_ms_per_frame']:.2f} ms, old {old['cpu_ms_per_frame']:.2f} ms (goal: under 2 ms)")
if ("new", 0) in best:
    low = best[("new", 0)]
    print(f"Minimal is {new['frame_ms'] / low['frame_ms']:.1f}x as fast as High by wall time, "
          f"{new['cpu_all_threads_ms'] / low['cpu_all_threads_ms']:.1f}x by CPU time (goal: at least 2x)")
PY
