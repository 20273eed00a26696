#!/usr/bin/env bash
# Runs every benchmark program of a build directory (default build/).
set -euo pipefail
build="${1:-build}"
found=0
for program in "$build"/bench/*_bench; do
  [ -x "$program" ] || continue
  found=1
  echo "== $(basename "$program")"
  "$program"
done
if [ "$found" -eq 0 ]; then
  echo "No benchmarks built in $build/bench (libbenchmark-dev missing?)" >&2
  exit 1
fi
