#!/usr/bin/env bash
# Starts the program built in the given build directory.
set -euo pipefail
build=${1:-build}
exe="$build/src/app/arbolux"
if [ ! -x "$exe" ]; then
  echo "The window program is not built yet; only the core libraries and tests exist." >&2
  exit 1
fi
exec "$exe" "${@:2}"
