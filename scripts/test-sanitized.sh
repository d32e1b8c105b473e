#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there: any invalid access, undefined behaviour or leak fails
# the test that caused it. Only the leaks listed in tests/sanitizer/lsan.supp, data SDL keeps
# for threads it did not start, are let pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULIMORA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
# The same settings reach tests that CMake does not list with its own (the programs they start
# inherit them).
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0"
cd build-asan
ctest --output-on-failure -j2
