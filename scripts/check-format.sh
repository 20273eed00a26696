#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted with the repository's .clang-format;
# names the files that are off and fails when there is one. Run from anywhere in the tree.
set -euo pipefail
cd "$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
command -v clang-format >/dev/null || { echo "check-format: clang-format is missing" >&2; exit 2; }
bad=()
while IFS= read -r -d '' f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#bad[@]} -gt 0 ]; then
  echo "Not formatted with .clang-format (run clang-format -i on them):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check-format: every tracked source is formatted"
