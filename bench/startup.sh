#!/usr/bin/env bash
# Starts the real program and the least SDL program beside it under Xvfb with a window manager
# and prints the first frame, peak memory and CPU shares of both next to their targets (see
# bench/startup.py). Needs xvfb, openbox, xdotool, imagemagick and a C compiler with libsdl2-dev.
# Usage: bench/startup.sh [runs]   (the program must be built in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 bench/startup.py "$@"
