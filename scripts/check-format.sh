#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted with the repository's .clang-format;
# names the files that are off and fails when there is one. Run from anywhere in the tree.
# The files go to clang-format in batches, on every processor at once. Another major version
# of clang-format formats some code differently, so only the one the setup installs is taken
# (Debian 12's, 14); CLANG_FORMAT names another program of that version.
set -euo pipefail
cd "$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
readonly want=14
cf=${CLANG_FORMAT:-clang-format}
command -v "$cf" >/dev/null || { echo "check-format: $cf is missing (scripts/setup.sh installs clang-format)" >&2; exit 2; }
version=$("$cf" --version)
major=$(sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p' <<<"$version")
if [ "$major" != "$want" ]; then
  echo "check-format: $cf is version ${major:-unknown} ($version); the formatting is that of clang-format $want, which scripts/setup.sh installs (set CLANG_FORMAT to it)" >&2
  exit 2
fi
status=0
out=$(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 -n 40 -P "$(nproc)" "$cf" --dry-run -Werror 2>&1 >/dev/null) || status=$?
bad=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | sort -u)
if [ -n "$bad" ]; then
  echo "Not formatted with .clang-format (run clang-format -i on them):" >&2
  sed 's/^/  /' <<<"$bad" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "check-format: $cf failed:" >&2
  echo "$out" >&2
  exit 2
fi
echo "check-format: every tracked source is formatted"
