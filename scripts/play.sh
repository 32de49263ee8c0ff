#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and plays a road headless, writing screenshots.
# Usage: scripts/play.sh [runner options]   (default: the default road, shots written to shots/)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DICETREATS_TESTS=OFF -DICETREATS_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
exec "$build/icetreats" --out shots "$@"
