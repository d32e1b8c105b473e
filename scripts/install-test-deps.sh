#!/usr/bin/env bash
# Installs what the tests need beyond running the program: GoogleTest and Google Benchmark; dpkg-dev, lintian and
# the desktop-entry and AppStream validators for the test of the Debian package; an X server,
# a window manager, xdotool, xrandr and ImageMagick for the tests of the real program on a screen.
set -euo pipefail
exec "$(dirname "$0")/install-packages.sh" "the tests" \
  libgtest-dev libbenchmark-dev \
  dpkg-dev lintian desktop-file-utils appstream file man-db \
  xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick
