#!/usr/bin/env bash
# Starts the real program under Xvfb with a window manager and prints, over several runs, the
# median time from exec to the first presented frame of the menu, the peak resident memory and
# the CPU share over 10 s idle on the menu. Needs xvfb and openbox (apt-get install xvfb openbox).
# Usage: bench/startup.sh [runs]   (the program must be built in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 bench/startup.py "$@"
