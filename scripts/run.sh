#!/usr/bin/env bash
# Starts the program built in the given build directory; further arguments go to it
# (make run ARGS="/DATA=examples/demo.txt" runs the batch mode).
set -euo pipefail
build=${1:-build}
exe="$build/src/app/arbolux"
if [ ! -x "$exe" ]; then
  echo "run: $exe is not built" >&2
  exit 1
fi
batch=0
for arg in "${@:2}"; do
  case "${arg^^}" in /DATA=*) batch=1 ;; esac
done
if [ "$batch" -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display (DISPLAY and WAYLAND_DISPLAY are not set) for the window;" >&2
  echo "     the batch mode needs none: make run ARGS=\"/DATA=examples/demo.txt\"" >&2
  exit 1
fi
exec "$exe" "${@:2}"
