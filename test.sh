#!/usr/bin/env bash
# Installs what building, running and testing need and is missing, builds the program and its
# tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-run-deps.sh
scripts/install-test-deps.sh
scripts/build.sh --tests
cd build
echo "Running the tests"
ctest --output-on-failure -j2
