#!/bin/bash
# Regenerates every picture and clip of the program under media/ from the
# sources in this folder, then checks the result.
# Debian packages: festival festival-czech festvox-czech-dita sox
# libsox-fmt-mp3 lame librsvg2-bin imagemagick python3 fonts-liberation
# fonts-comic-neue
#   tools/media/build.sh            all
#   tools/media/build.sh sound      only the clips
#   tools/media/build.sh pictures   only the pictures
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$here/../../media
what=${1:-all}
case "$what" in
    all|sound) "$here/sound.sh" "$out" ;;
esac
case "$what" in
    all|pictures) "$here/pictures.sh" "$out" ;;
esac
"$here/check.sh" "$out"
