#!/usr/bin/env bash
# Starts the real program and the least SDL program beside it under Xvfb with a window manager
# and prints the first frame as seen on the screen, peak memory, the opening of each game screen
# and CPU shares next to their targets (see bench/startup.py). Needs xvfb, openbox, xdotool,
# imagemagick and a C compiler with libsdl2-dev and libx11-dev.
# Usage: bench/startup.sh [runs]   (the program must be built in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 bench/startup.py "$@"
