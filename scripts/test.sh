#!/usr/bin/env bash
# Sets up a fresh machine, builds everything with the sanitizers on and every warning an error,
# runs every test and the static checks.
# Usage: scripts/test.sh [build-folder]   (default: build/test)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build="${1:-build/test}"
jobs="$(nproc)"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DICETREATS_SANITIZE=ON -DICETREATS_WARNINGS_AS_ERRORS=ON \
  >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
scripts/lint.sh "$build"
