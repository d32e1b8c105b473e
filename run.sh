#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Tulimora. Options are passed on (try --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
exec build/tulimora "$@"
