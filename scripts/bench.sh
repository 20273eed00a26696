#!/usr/bin/env bash
# Runs every benchmark program built in the given build directory (Qt ones offscreen).
set -euo pipefail
build=${1:-build}
shopt -s nullglob
found=0
for exe in "$build"/bench/*_bench; do
  [ -x "$exe" ] || continue
  found=1
  echo "== $(basename "$exe")"
  QT_QPA_PLATFORM=offscreen "$exe"
done
if [ "$found" -eq 0 ]; then
  echo "No benchmarks built in $build/bench (is libbenchmark-dev installed?)" >&2
  exit 1
fi
