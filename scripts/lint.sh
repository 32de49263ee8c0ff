#!/usr/bin/env bash
# Runs clang-tidy's focused checks (.clang-tidy) over the project's own sources.
# Usage: scripts/lint.sh [build-folder]   (a configured build folder with compile_commands.json;
# default: build/test)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/test}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: no $build/compile_commands.json; configure the build first" >&2
  exit 1
fi

git ls-files 'engine/src/*.cpp' 'Classes/*.cpp' 'android/src/*.cpp' 'runner/*.cpp' 'resources/*.cpp' \
  | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null
echo "lint: clean"
