#!/usr/bin/env bash
# Configures and builds the program and its tests in build/. With TULIMORA_WERROR=ON, as CI
# runs it, any compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTULIMORA_WERROR="${TULIMORA_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
