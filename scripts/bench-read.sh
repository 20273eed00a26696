#!/usr/bin/env bash
# Times reading data files in batch mode (arbolux /DATA=) against `LC_ALL=C wc -w` and `cat`
# of the same file, the median of RUNS rounds run back to back (build/bench/arbolux-readratios),
# and the peak memory against 1.25 x the marker bytes kept + 64 MB.
#
#   scripts/bench-read.sh [DATAFILE...]
#
# Without a file it generates the standard file (1000 individuals, 10 linkage groups of 200
# loci with colour codes, 20 IBD positions per group, NALLELES 20, about 45 MB) and the files
# with 4x the individuals and 4x the loci, and prints how the times grow against the
# standard file (goal: at most 4.4x).
#
# BUILD is the build directory (build), RUNS the rounds (5); CPUS=0,1 runs everything on
# those processors only (taskset), as on a machine with two cores.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BUILD:-build}"
runs="${RUNS:-5}"
program="$build/src/app/arbolux"
ratios="$build/bench/arbolux-readratios"
gendata="$build/bench/arbolux-gendata"
for tool in "$program" "$ratios" "$gendata"; do
  [ -x "$tool" ] || { echo "bench-read: $tool is missing (build first)" >&2; exit 1; }
done
pin=()
if [ -n "${CPUS:-}" ]; then pin=(taskset -c "$CPUS"); fi

measure() {
  "${pin[@]}" "$ratios" --runs="$runs" "$program" "$1"
}

if [ $# -gt 0 ]; then
  for file in "$@"; do measure "$file"; done
  exit 0
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/arbolux-bench-read-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
standard=(--founders=8 --unknown-parents=4 --groups=10 --ibd-positions=20 --allele-names=8)
"$gendata" "${standard[@]}" --individuals=1000 --loci=200 "$scratch/standard.txt"
"$gendata" "${standard[@]}" --individuals=4000 --loci=200 "$scratch/individuals-4x.txt"
"$gendata" "${standard[@]}" --individuals=1000 --loci=800 "$scratch/loci-4x.txt"

declare -A figures
for name in standard individuals-4x loci-4x; do
  out="$(measure "$scratch/$name.txt")"
  echo "$out"
  figures[$name]="$(echo "$out" | sed -n 's/^figures //p')"
done

# The value of one figure (text, cached, text_in, cached_in) of a file.
figure() {
  echo "${figures[$1]}" | tr ' ' '\n' | sed -n "s/^$2=//p"
}
echo "growth against the standard file (goal: at most 4.4x)"
for name in individuals-4x loci-4x; do
  line="  $name:"
  for f in text cached text_in cached_in; do
    line+="$(awk -v a="$(figure "$name" "$f")" -v b="$(figure standard "$f")" -v f="$f" \
      'BEGIN { printf "  %s %.2fx", f, a / b }')"
  done
  echo "$line"
done
