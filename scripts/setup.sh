#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not installed yet:
#   setup.sh run    what building and running the program needs (make run)
#   setup.sh test   that and what the tests, benchmarks, fuzzing and checks need (make test)
# Without an argument it installs both. Quick when everything is present: it only asks
# dpkg, and runs apt-get update at most once, when something is missing.
set -euo pipefail

# The compiler and build tools, Qt with the fonts the charts and the manual use, and the
# desktop's tools the program calls: xdg-open for the manual, the MIME and desktop databases
# for its file type.
run_packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev libxcb1-dev fonts-liberation2
  xdg-utils desktop-file-utils shared-mime-info
)
# GoogleTest and Google Benchmark, clang for the sanitizers and the fuzzers, clang-format,
# an independent EMF reader, gio for the association tests, poppler's PDF tools for the
# manual, the AppStream checker and groff for the man page.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  libemf2svg-dev libglib2.0-bin
  poppler-utils appstream-util groff-base
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
  else
    echo "setup: need root (or sudo) to install ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
