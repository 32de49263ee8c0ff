#!/usr/bin/env bash
# Runs clang-tidy's focused checks (.clang-tidy) over every C++ source of the project: the engine,
# the game, the platform stand-ins and their glue, the runner, the resource tools, the tests and
# the benchmarks. Prints every finding and whatever clang-tidy itself reports, then one last line:
# "lint: clean", or "lint: FAILED with N findings".
# Usage: scripts/lint.sh [build-folder]   (a configured build folder with compile_commands.json;
# default: build/test)
set -uo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/test}"
if ! command -v clang-tidy >/dev/null 2>&1; then
  echo "lint: FAILED: clang-tidy is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: FAILED: no $build/compile_commands.json; configure the build first" >&2
  exit 1
fi

# One report and one exit status per source, so that parallel runs do not mix their lines.
reports="$(mktemp -d)"
trap 'rm -rf "$reports"' EXIT
git ls-files '*.cpp' | xargs -P "$(nproc)" -I {} sh -c '
  report="$2/$(printf %s "$1" | tr / _)"
  clang-tidy -p "$0" --quiet "$1" >"$report.txt" 2>&1
  echo $? >"$report.status"
' "$build" {} "$reports"

# clang-tidy counts its warnings on stderr; those tallies say nothing the findings do not.
cat "$reports"/*.txt | grep -v -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$'
findings="$(cat "$reports"/*.txt | grep -c -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error): ')"
failed_runs="$(grep -L -x 0 "$reports"/*.status | wc -l)"
sources="$(find "$reports" -name '*.status' | wc -l)"

if [ "$findings" -gt 0 ] || [ "$failed_runs" -gt 0 ]; then
  echo "lint: FAILED with $findings findings (clang-tidy reported problems in $failed_runs of $sources sources)" >&2
  exit 1
fi
echo "lint: clean ($sources sources)"
