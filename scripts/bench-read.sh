#!/usr/bin/env bash
# Times reading data files in batch mode (arbolux /DATA=) against `LC_ALL=C wc -w` and `cat`
# of the same file, the median of RUNS rounds run back to back (build/bench/arbolux-readratios),
# and the peak memory against 1.25 x the marker bytes kept + 64 MB + 400 bytes per individual.
#
#   scripts/bench-read.sh [DATAFILE...]
#   scripts/bench-read.sh --pedigree
#
# Without a file it generates the standard file (1000 individuals, 10 linkage groups of 200
# loci with colour codes, 20 IBD positions per group, NALLELES 20, about 45 MB) and the files
# with 4x the individuals and 4x the loci, and prints how the times grow against the
# standard file (goal: at most 4.4x).
#
# With --pedigree it generates pedigree-only files (the part of an arbolux-gendata file before
# its first LINKAGEGROUP, --founders=N/20) of 100,000 and 1,000,000 individuals with their
# lines in order, shuffled and reversed, and prints for each order the time at both sizes
# against wc -w (goal at 1M: at most 3x), how the time grows from 100k to 1M as an exponent
# (goal: at most 1.05) and the peak memory against the bound.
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

if [ "${1:-}" = --pedigree ]; then
  scratch="$(mktemp -d "${TMPDIR:-/tmp}/arbolux-bench-read-XXXXXX")"
  trap 'rm -rf "$scratch"' EXIT
  declare -A text wc peak bound
  for n in 100000 1000000; do
    for order in in-order shuffled reversed; do
      option=()
      case "$order" in
        in-order) option=(--in-order) ;;
        reversed) option=(--reversed) ;;
      esac
      "$gendata" --individuals="$n" --founders=$((n / 20)) --groups=1 --loci=1 "${option[@]}" \
        "$scratch/full.txt"
      sed '/^LINKAGEGROUP/,$d' "$scratch/full.txt" > "$scratch/$order-$n.txt"
      rm "$scratch/full.txt"
      out="$(measure "$scratch/$order-$n.txt")"
      echo "$out"
      line="$(echo "$out" | sed -n 's/^figures //p' | tr ' ' '\n')"
      text[$order-$n]="$(echo "$line" | sed -n 's/^text=//p')"
      wc[$order-$n]="$(echo "$line" | sed -n 's/^wc=//p')"
      peak[$order-$n]="$(echo "$line" | sed -n 's/^peak_mb=//p')"
      bound[$order-$n]="$(echo "$line" | sed -n 's/^bound_mb=//p')"
      rm "$scratch/$order-$n.txt"
    done
  done
  echo "pedigree alone: time x wc -w (goal at 1M: 3.0), growth exponent 100k -> 1M (goal: 1.05)"
  for order in in-order shuffled reversed; do
    awk -v o="$order" -v t1="${text[$order-100000]}" -v w1="${wc[$order-100000]}" \
      -v t2="${text[$order-1000000]}" -v w2="${wc[$order-1000000]}" \
      -v p="${peak[$order-1000000]}" -v b="${bound[$order-1000000]}" 'BEGIN {
        printf "  %-9s 100k %6.3f s %5.2fx   1M %6.3f s %5.2fx   exponent %.2f   peak %.0f MB (bound %.0f MB)\n",
          o, t1, t1 / w1, t2, t2 / w2, log(t2 / t1) / log(10), p, b }'
  done
  exit 0
fi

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
