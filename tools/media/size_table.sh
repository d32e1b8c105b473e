#!/bin/bash
# Writes src/theme7/size_pictures.h, the size of every picture of the things that theme 7
# compares (media/pics/t7/size_<id>_<k>.png, k = 1 smallest .. 5 largest), so that the games
# can stand them on one line at their own sizes. check.sh fails when the table is stale.
# usage: size_table.sh [MEDIA_FOLDER] > src/theme7/size_pictures.h
set -euo pipefail
media=${1:-$(cd "$(dirname "$0")/../.." && pwd)/media}
ids=$(ls "$media/pics/t7" | sed -n 's/^size_\(.*\)_1\.png$/\1/p' | sort)
cat <<'HEAD'
#pragma once
// Made by tools/media/size_table.sh from media/pics/t7/size_*.png: do not edit.

namespace theme7 {

struct SizePicture {
  const char* id;
  int width[5], height[5];  // pixels, from the smallest to the largest
};

inline constexpr SizePicture kSizePictures[] = {
HEAD
for id in $ids; do
    w=(); h=()
    for k in 1 2 3 4 5; do
        read -r pw ph < <(identify -format '%w %h\n' "$media/pics/t7/size_${id}_$k.png")
        w+=("$pw"); h+=("$ph")
    done
    printf '    {"%s", {%s}, {%s}},\n' "$id" "$(IFS=,; echo "${w[*]}" | sed 's/,/, /g')" "$(IFS=,; echo "${h[*]}" | sed 's/,/, /g')"
done
cat <<'TAIL'
};

}  // namespace theme7
TAIL
