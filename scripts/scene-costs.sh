#!/usr/bin/env bash
# Prints what every scene of the game costs a frame (bench/scenes/scenes.table lists them): the
# logic in instructions counted by callgrind, the driver and the Java side left out, and the
# drawn frame at 720 x 1280 on the software renderer in milliseconds, against a frame that only
# clears.
# Usage: scripts/scene-costs.sh [--runs N] [--jobs N] [--out FOLDER]
#   --runs  timed runs of each measurement (default 5)
#   --jobs  callgrind runs at once, and build jobs (default 4)
#   --out   where the runs leave their files (default build/bench/scene-costs)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5
jobs=4
out=build/bench/scene-costs
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "usage: scripts/scene-costs.sh [--runs N] [--jobs N] [--out FOLDER]" >&2; exit 2 ;;
  esac
done
command -v valgrind >/dev/null || { echo "scene-costs: valgrind is needed (apt-get install valgrind)" >&2; exit 1; }

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DICETREATS_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target scene_costs >/dev/null
costs="$build/bench/scenes/scene_costs"
rm -rf "$out"
mkdir -p "$out"
measurements="$("$costs" list)"

folder_of() { printf '%s/%02d-%s' "$out" "$1" "$2"; }

# One measurement under callgrind. The software renderer draws in the game's own thread
# (LP_NUM_THREADS=0), so that the profile of that thread holds the whole frame; the Java VM's own
# threads (its compiler, its collector) are profiled apart and left out.
count_instructions() {
  local folder
  folder="$(folder_of "$1" "$2")"
  mkdir -p "$folder"
  if ! LP_NUM_THREADS=0 valgrind --tool=callgrind --instr-atstart=no --separate-threads=yes \
      --callgrind-out-file="$folder/callgrind.out.%p" "$costs" logic "$1" "$2" >"$folder/logic.log" 2>&1; then
    echo "scene-costs: the callgrind run of $1 $2 failed; see $folder/logic.log" >&2
    return 1
  fi
}

# Instruction counts do not depend on the machine's load: a few at once.
echo "counting instructions ($(echo "$measurements" | wc -l) measurements, $jobs at once)" >&2
failed=0
running=0
while read -r index kind _; do
  count_instructions "$index" "$kind" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done <<<"$measurements"
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done

# Wall times one at a time, each run of every measurement before the next run, so that a busy
# spell of the machine spreads over all of them.
echo "timing drawn frames ($runs runs)" >&2
for run in $(seq "$runs"); do
  while read -r index kind _; do
    folder="$(folder_of "$index" "$kind")"
    mkdir -p "$folder"
    "$costs" draw "$index" "$kind" >"$folder/draw-$run.txt" 2>>"$folder/draw.log" || {
      echo "scene-costs: the timed run of $index $kind failed; see $folder/draw.log" >&2
      failed=1
    }
  done <<<"$measurements"
done

"$costs" table "$out"
exit "$failed"
