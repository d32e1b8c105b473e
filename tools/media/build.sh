#!/bin/bash
# Regenerates every picture and clip of the program under media/ from the
# sources in this folder, then checks the result.
# Debian packages: festival festival-czech festvox-czech-dita sox
# libsox-fmt-mp3 lame librsvg2-bin imagemagick python3 fonts-liberation
# fonts-comic-neue, and for the previews of theme 1 what building the program
# needs (scripts/install-deps.sh)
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
    all|pictures)
        "$here/pictures.sh" "$out"
        # The previews of the games are drawn by the program itself, from the games as
        # they play, on the pictures just made: its preview tool is built first, in build/.
        root=$(cd "$here/../.." && pwd)
        cmake -S "$root" -B "$root/build" >/dev/null
        cmake --build "$root/build" --target tulimora_previews
        shots=$(mktemp -d)
        trap 'rm -rf "$shots"' EXIT
        "$root/build/tulimora_previews" "$out" "$shots"
        for shot in "$shots"/gam*.png; do
            name=$(basename "$shot" .png)
            /usr/bin/convert "$shot" +dither -colors 256 "$out/screen/$name.gif"
        done
        ;;
esac
"$here/check.sh" "$out"
