#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in a build
# directory and runs each one for the given number of seconds on a working copy of its seed
# corpus (fuzz/corpus-work/<target>, which keeps what earlier runs found). Fails when a
# target reports a finding; the input is then in <build>/fuzz-findings/.
#
#   scripts/fuzz.sh <build-dir> <seconds-per-target> [target...]
#
# FUZZ_JOBS runs that many targets at a time (default 1). Each target's log is in
# <build>/fuzz-logs/<target>.log; the summary gives executions per second and coverage.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:?usage: scripts/fuzz.sh <build-dir> <seconds-per-target> [target...]}"
seconds="${2:?usage: scripts/fuzz.sh <build-dir> <seconds-per-target> [target...]}"
shift 2
jobs="${FUZZ_JOBS:-1}"

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DARBOLUX_FUZZ=ON -DARBOLUX_GUI=OFF -DARBOLUX_TESTS=OFF -DARBOLUX_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

logs="$build/fuzz-logs"
findings="$build/fuzz-findings"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/arbolux-fuzz-run-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$logs" "$findings"

# The files the targets write go to a private directory of each run.
export TMPDIR="$scratch"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_target() {
  local target="$1"
  local bin="$build/fuzz/$target"
  local work="fuzz/corpus-work/$target"
  [ -x "$bin" ] || { echo "fuzz: no target $bin" >&2; return 1; }
  mkdir -p "$work"
  cp -n fuzz/corpus/"$target"/* "$work"/ 2>/dev/null || true
  local dict=()
  [ -f "fuzz/dict/$target.dict" ] && dict=("-dict=fuzz/dict/$target.dict")
  "$bin" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$work" >"$logs/$target.log" 2>&1
}

summary() {
  local target="$1" status="$2" log="$logs/$1.log"
  local line execs
  line="$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE|INITED).*cov:' "$log" | tail -n 1 || true)"
  execs="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
  printf '%-30s %-8s exec/s %-8s %s\n' "$target" "$status" "${execs:-?}" \
    "$(echo "$line" | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)"
}

failed=0
pids=()
names=()
wait_one() {
  local pid="${pids[0]}" name="${names[0]}"
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
  if wait "$pid"; then
    summary "$name" ok
  else
    summary "$name" FINDING
    tail -n 40 "$logs/$name.log" >&2
    failed=1
  fi
}

for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=("$!")
  names+=("$target")
  if [ ${#pids[@]} -ge "$jobs" ]; then wait_one; fi
done
while [ ${#pids[@]} -gt 0 ]; do wait_one; done

if [ "$failed" -ne 0 ]; then
  echo "fuzz: a target reported a finding; inputs are in $findings" >&2
  exit 1
fi
