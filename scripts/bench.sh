#!/usr/bin/env bash
# Runs every benchmark of a build directory (default build/).
set -euo pipefail
build="${1:-build}"
found=0
for b in "$build"/bench/arbolux_bench_*; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" # the Qt benchmarks need no display
done
if [ "$found" -eq 0 ]; then
  echo "bench: no benchmarks in $build/bench (is libbenchmark-dev installed?)" >&2
  exit 1
fi
