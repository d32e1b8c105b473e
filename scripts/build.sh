#!/usr/bin/env bash
# Configures and builds the program in build/; with --tests, its tests too. CMake's and the
# compiler's output goes to build/build.log, shown only when the build fails. With
# TULIMORA_WERROR=ON, as CI runs it, any compiler warning fails the build.
# Usage: scripts/build.sh [--tests]
set -euo pipefail
cd "$(dirname "$0")/.."
tests=""
[ "${1:-}" = "--tests" ] && tests=1
mkdir -p build
log=build/build.log
: >"$log"
configure=(-DCMAKE_BUILD_TYPE=Release -DTULIMORA_WERROR="${TULIMORA_WERROR:-OFF}")
if [ -n "$tests" ]; then
  configure+=(-DTULIMORA_TESTS=ON)
elif [ ! -f build/CMakeCache.txt ]; then
  # A build for running only: GoogleTest need not be installed.
  configure+=(-DTULIMORA_TESTS=OFF)
fi
failed() {
  tail -n 60 "$log" >&2
  echo "$1 failed; the whole output is in $log" >&2
  exit 1
}
start=$SECONDS
cmake -S . -B build "${configure[@]}" >>"$log" 2>&1 || failed "Configuring the build"
if [ -n "$tests" ]; then
  echo "Building the program and its tests in build/"
  cmake --build build -j"$(nproc)" >>"$log" 2>&1 || failed "Building"
else
  echo "Building the program in build/"
  cmake --build build -j"$(nproc)" --target tulimora >>"$log" 2>&1 || failed "Building"
fi
echo "Built in $((SECONDS - start)) s"
