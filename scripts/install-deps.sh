#!/usr/bin/env bash
# Installs everything: what running the program needs and what its tests need.
set -euo pipefail
"$(dirname "$0")/install-run-deps.sh"
"$(dirname "$0")/install-test-deps.sh"
