#!/usr/bin/env bash
# Checks that the arm64 build computes exactly what the x86-64 build does: the synthesised test
# fixtures and demo music, the analysis of every fixture and demo track (format, beats and their
# strengths), track shapes (every control point, built from the envelope) and headless self-driving
# races. Only timings and the runs' own folders may differ.
#   scripts/compare-arm64.sh [X86_64_BUILD] [ARM64_BUILD]   (defaults: build/test build/arm64)
# The demo tracks are Ogg Vorbis, which FFmpeg decodes in floating point with each processor's own
# vector code: they are compared as decoded once on this machine, and the processors' own decodings
# are only reported.
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:-build/test}
arm=${2:-build/arm64}
for b in "$host" "$arm"; do
  [ -x "$b/korvane" ] || { echo "compare-arm64: no game in $b (build it first)" >&2; exit 2; }
done
readelf -h "$arm/korvane" | grep -q AArch64 || { echo "compare-arm64: $arm/korvane is not an arm64 program" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The x86-64 build is usually the sanitizer build: its leak report is the test suite's business.
export ASAN_OPTIONS=detect_leaks=0
checked=0
failed=0
timings='/"(decode|analyse)_ms"|wall|^Ran [0-9]+ frames/d'

# Calls `FUNCTION BUILD OUT ARGS...` for each build, in a fresh home of the same name ($work/home).
in_both() {
  local name=$1 fn=$2 b dir
  shift 2
  for b in host arm; do
    dir=$host
    [ "$b" = arm ] && dir=$arm
    mkdir -p "$work/home"
    "$fn" "$dir" "$work/$name.$b" "$@"
    rm -rf "$work/home"
  done
}

# What the game prints, without the timings.
printed() {
  local dir=$1 out=$2
  shift 2
  KORVANE_HOME="$work/home" "$dir/korvane" "$@" 2>&1 | sed -E "$timings" >"$out" || true
}

# A self-driving race's result file (the log's order may vary with the threads').
raced() {
  local dir=$1 out=$2
  shift 2
  KORVANE_HOME="$work/home" "$dir/korvane" --no-render --autoplay --result-json "$work/home/race.json" "$@" >/dev/null 2>&1 || true
  sed -E "$timings" "$work/home/race.json" >"$out" 2>/dev/null || echo "no result" >"$out"
}

verdict() {
  local name=$1 shown=$2
  checked=$((checked + 1))
  if cmp -s "$work/$name.host" "$work/$name.arm"; then
    echo "same: $name ($shown)"
  else
    failed=$((failed + 1))
    echo "DIFFERENT: $name"
    diff "$work/$name.host" "$work/$name.arm" | head -20 || true
  fi
}

same() {
  local name=$1
  shift
  in_both "$name" printed "$@"
  verdict "$name" "$(wc -l <"$work/$name.host") lines"
}

race() {
  local name=$1
  shift
  in_both "$name" raced "$@"
  grep -q '"stars"' "$work/$name.host" || echo "no result from $host" >"$work/$name.host"
  verdict "$name" "$(tr -d '\n' <"$work/$name.host")"
}

# Files the two builds generated: the same samples (an Ogg stream's serial number is random).
same_audio() {
  checked=$((checked + 1))
  local a b
  a=$(ffmpeg -v error -i "$1" -f md5 -)
  b=$(ffmpeg -v error -i "$2" -f md5 -)
  if [ "$a" = "$b" ]; then echo "same: ${1#"$host"/}"; else failed=$((failed + 1)); echo "DIFFERENT: $1 $2"; fi
}

for f in "$host"/testdata/*.wav "$host"/testdata/*.mp3 "$host"/assets/music/*; do same_audio "$f" "$arm/${f#"$host"/}"; done

inputs=("$host"/testdata/*.wav "$host"/testdata/*.mp3)
for f in "$host"/assets/music/*.ogg; do
  wav=$work/$(basename "$f" .ogg).wav
  ffmpeg -v error -i "$f" -c:a pcm_s16le "$wav"
  inputs+=("$wav")
done
for f in "${inputs[@]}"; do same "analyse-$(basename "$f")" analyse "$f" --json; done

song=$host/testdata/song90_44100_stereo.wav
demo=$work/neon-drift.wav
for level in Vega Legacy Seeker; do
  for track in "$song" "$demo"; do same "track-$level-$(basename "$track")" track "$track" --level "$level" --csv; done
done
same "track-offset-$(basename "$song")" track "$song" --builder offset --csv

race race-Vega-click --level Vega --track "$host/testdata/click_44100_stereo.wav"
race race-Legacy-Hard-song --level Legacy --mode Hard --track "$song"
race race-Seeker-demo --level Seeker --track "$demo"

for f in "$host"/assets/music/*.ogg; do
  name=decoded-$(basename "$f")
  in_both "$name" printed analyse "$f" --json
  if cmp -s "$work/$name.host" "$work/$name.arm"; then
    echo "note: $(basename "$f") decodes to the same beats on both processors"
  else
    echo "note: $(basename "$f") decoded by each processor's own Vorbis decoder: $(diff "$work/$name.host" "$work/$name.arm" | grep -c '^<' || true) of $(wc -l <"$work/$name.host") lines of its analysis differ"
  fi
done

echo "compare-arm64: $((checked - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
