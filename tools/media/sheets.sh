#!/bin/bash
# Makes two sheets for looking over the media (not part of the program):
#   a contact sheet of every picture, each on the ground it is shown on,
#   at its own size (the previews at half size), and
#   a sheet of spectrograms of every clip.
# usage: sheets.sh [contact.png] [clips.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
media=$here/../../media
contact=${1:-/tmp/media-contact.png}
clips=${2:-/tmp/media-clips.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
IM=/usr/bin/convert

ground() { # the colour a picture is shown on
    case "$1" in
        controls/door.png) echo '#808000' ;;
        controls/question.png|controls/mouth.png) echo '#FFFF00' ;;
        controls/scissors.png) echo '#FF8000' ;;
        controls/back.png) echo '#FF00FF' ;;
        controls/rating.png) echo '#0000FF' ;;
        controls/bell.png) echo '#FF0000' ;;
        controls/reset.png|controls/cross.png|controls/bellred.png) echo '#8080FF' ;;
        controls/strip.png) echo '#216009' ;;
        controls/helparrow.png) echo '#008080' ;;
        controls/theme*) echo '#008000' ;;
        pics/g1*) echo '#91FBFB' ;;
        pics/g2*|pics/yel.gif|pics/black.gif|pics/smile.gif) echo '#000000' ;;
        pics/g3up.png|pics/g3down.png|pics/g3left.png|pics/g3right.png) echo '#FF00FF' ;;
        pics/g3*) echo '#808000' ;;
        pics/g4down.png|pics/g4left.png|pics/g4right.png) echo '#00FF00' ;;
        pics/g4*) echo '#DB15C7' ;;
        *) echo '#808080' ;;
    esac
}

cd "$media"
label_width() { # WxH scale: a canvas wide enough for the label
    local w=${1%x*} h=${1#*x}
    if [ "$2" = 50% ]; then w=$((w / 2)); h=$((h / 2)); fi
    w=$((w + 2)); h=$((h + 2))
    echo "$(( w < 100 ? 100 : w ))x$h"
}
sheet_row() { # out.png files...
    local out=$1 f size scale i=0; shift
    for f in "$@"; do
        i=$((i + 1))
        size=$(/usr/bin/identify -format '%wx%h' "$f[0]")
        scale=100%
        case "$f" in screen/*) scale=50% ;; esac
        $IM "$f[0]" -background "$(ground "$f")" -alpha remove -alpha off \
            -resize "$scale" -bordercolor '#FFFFFF' -border 1 \
            -background '#D8D8D8' -gravity north \
            -extent "$(label_width "$size" "$scale")" -gravity south -splice 0x16 -pointsize 11 \
            -fill '#000000' -annotate +0+2 "$(basename "$f") $size" \
            "$work/t$(printf %03d $i).png"
    done
    /usr/bin/montage "$work"/t[0-9]*.png -tile 12x -geometry '+8+8' \
        -background '#D8D8D8' "$out"
    rm -f "$work"/t[0-9]*.png
}
sheet_row "$work/row1.png" controls/*.png
sheet_row "$work/row2.png" pics/*.gif pics/*.png
sheet_row "$work/row3.png" screen/*.gif
$IM "$work/row1.png" "$work/row2.png" "$work/row3.png" -background '#D8D8D8' \
    -gravity west -append "$contact"

i=0
for f in $(cd "$media" && find sound -name '*.mp3' | sort); do
    i=$((i + 1))
    sox "$media/$f" -n remix 1 spectrogram -x 360 -y 110 -z 80 -t "$f" \
        -o "$work/s$(printf %03d $i).png"
done
/usr/bin/montage "$work"/s*.png -tile 5x -geometry +2+2 "$clips"
echo "$contact" "$clips"
