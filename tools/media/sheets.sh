#!/bin/bash
# Makes three sheets for looking over the media (not part of the program):
#   a contact sheet of every picture, each on the ground it is shown on,
#   at its own size (the previews at half size),
#   a sheet of spectrograms of every clip, and
#   a sheet of the pupils' pictures at their own size with their Czech
#   names, once on white and once on a dark ground, in the order of
#   pupils.tsv, to see that each is told from all the others at a glance.
# usage: sheets.sh [contact.png] [clips.png] [pupils.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
media=$here/../../media
contact=${1:-/tmp/media-contact.png}
clips=${2:-/tmp/media-clips.png}
pupils=${3:-/tmp/media-pupils.png}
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
        pupils/*) echo '#FFFFFF' ;;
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
sheet_row "$work/row4.png" pupils/*.png
$IM "$work/row1.png" "$work/row2.png" "$work/row3.png" "$work/row4.png" -background '#D8D8D8' \
    -gravity west -append +repage "$contact"

# The pupils' pictures, ten a row, each with its id and name beneath.
pupil_tiles() { # ground label-colour
    local i=0 id name
    while IFS=$'\t' read -r id name; do
        case "$id" in ''|'#'*) continue ;; esac
        i=$((i + 1))
        $IM -size 112x130 "xc:$1" pupils/"$id".png -geometry +8+6 -composite \
            -font Liberation-Sans -pointsize 12 -fill "$2" -gravity south \
            -annotate +0+4 "$id  $name" "$work/p$(printf %03d $i).png"
    done < "$here/pupils.tsv"
}
pupil_tiles '#FFFFFF' '#000000'
/usr/bin/montage "$work"/p[0-9]*.png -tile 10x -geometry +2+2 -background '#D8D8D8' "$work/light.png"
rm -f "$work"/p[0-9]*.png
pupil_tiles '#2E3A46' '#FFFFFF'
/usr/bin/montage "$work"/p[0-9]*.png -tile 10x -geometry +2+2 -background '#D8D8D8' "$work/dark.png"
$IM "$work/light.png" "$work/dark.png" -append +repage "$pupils"

i=0
for f in $(cd "$media" && find sound -name '*.mp3' | sort); do
    i=$((i + 1))
    sox "$media/$f" -n remix 1 spectrogram -x 360 -y 110 -z 80 -t "$f" \
        -o "$work/s$(printf %03d $i).png"
done
/usr/bin/montage "$work"/s*.png -tile 5x -geometry +2+2 "$clips"
echo "$contact" "$clips" "$pupils"
