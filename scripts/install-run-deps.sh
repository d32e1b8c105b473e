#!/usr/bin/env bash
# Installs what building and running the program need, from Debian's packages: the compiler,
# CMake, SDL2 with its mixer, image and text libraries, and the fonts the screens are drawn in.
set -euo pipefail
exec "$(dirname "$0")/install-packages.sh" "building and running Tulimora" \
  build-essential cmake pkg-config \
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev libebur128-dev libsndfile1-dev \
  fonts-liberation fonts-comic-neue fonts-dejavu-core
