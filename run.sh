#!/usr/bin/env bash
# Installs what building and running need and is missing, builds the program, and starts it.
# Options are passed on (try --help). ./test.sh adds the tests and what they need.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-run-deps.sh
scripts/build.sh
exec build/tulimora "$@"
