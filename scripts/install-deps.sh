#!/usr/bin/env bash
# Installs what building, running and testing the program need, from Debian's packages
# (dpkg-dev and the validators for the test of the Debian package; an X server, a window manager,
# xdotool and ImageMagick for the test that plays the real program on a screen).
# Does nothing when everything is there already.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev
  fonts-liberation fonts-comic-neue fonts-dejavu-core
  libgtest-dev
  dpkg-dev desktop-file-utils appstream file
  xvfb openbox xdotool x11-utils imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq -o DPkg::Lock::Timeout=300
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "${missing[@]}"
