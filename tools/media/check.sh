#!/bin/bash
# Checks that media/ holds every file the program reads, each at its size,
# and that every clip is a mono MP3 of a plausible length without clipping,
# all of them about equally loud, each help clip within its step of the
# tour; the same for the pupils' pictures and their spoken names listed in
# pupils.tsv.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
media=${1:-$here/../../media}
fail=0
bad() { echo "media check: $*" >&2; fail=1; }

expect_size() { # file WxH
    local f=$media/$1
    [ -f "$f" ] || { bad "missing $1"; return; }
    local got
    got=$(/usr/bin/identify -format '%wx%h' "$f[0]" 2>/dev/null)
    [ "$got" = "$2" ] || bad "$1 is $got, expected $2"
}

for n in question mouth scissors back rating bell; do expect_size "controls/$n.png" 32x32; done
expect_size controls/door.png 40x36
expect_size controls/reset.png 100x44
for n in cross bellred; do expect_size "controls/$n.png" 44x44; done
expect_size controls/strip.png 190x30
expect_size controls/helparrow.png 34x67
for i in 01 02 03 04 05 06 07 08 09 10; do expect_size "controls/theme$i.png" 32x32; done
for i in 01 02 03 04 05 06 07 08 09 10; do expect_size "themes/theme$i.png" 96x96; done

expect_size pics/g1plane.gif 250x105
expect_size pics/g1house.gif 124x105
expect_size pics/g1horse.gif 50x75
expect_size pics/g1car.gif 80x42
for n in g2head yel black; do expect_size "pics/$n.gif" 60x52; done
for d in back front left right; do
    for s in 1 '' 2; do expect_size "pics/g3man_$d$s.gif" 20x29; done
done
expect_size pics/g3stop.gif 32x32
expect_size pics/g3house.gif 61x55
for n in g3up g3down; do expect_size "pics/$n.png" 32x47; done
for n in g3left g3right; do expect_size "pics/$n.png" 47x32; done
expect_size pics/g4down.png 32x47
for n in g4left g4right; do expect_size "pics/$n.png" 47x32; done
for n in g4yellow g4blue g4red; do expect_size "pics/$n.gif" 32x32; done
expect_size pics/g4box.gif 200x110
expect_size pics/smile.gif 388x390

# Theme 2: PNG with alpha on a transparent ground; the white ones are tinted
# by the program.
expect_alpha() { # file WxH
    expect_size "$1" "$2"
    [ -f "$media/$1" ] || return
    [ "$(/usr/bin/identify -format '%[channels]' "$media/$1")" = srgba ] || bad "$1 has no alpha"
    [ "$(/usr/bin/convert "$media/$1" -alpha extract -format '%[fx:minima]' info:)" = 0 ] \
        || bad "$1 has no transparent ground"
}
expect_alpha pics/t2/balonek.png 130x200
for n in kruh ctverec trojuhelnik trojuhelnik2 trojuhelnik3; do expect_alpha "pics/t2/$n.png" 200x200; done
expect_alpha pics/t2/obdelnik.png 240x120
for n in hodiny talir mince okno ubrousek dlazdice znacka vlajecka syr dvere kniha tabule televize; do
    expect_alpha "pics/t2/$n.png" 220x220
done
expect_size pics/t2/malir_pozadi.png 900x440
for n in strecha dvere okno komin plot slunce trava kvetina obrys; do expect_alpha "pics/t2/malir_$n.png" 900x440; done
for n in hrnec hrnec_barva; do expect_alpha "pics/t2/$n.png" 90x110; done

# The painter's hot spots in the program are the numbers the scene is drawn
# with; each lies wholly on its own layer and on no other.
scene=$here/../../src/theme2/malir_scene.h
if [ -f "$scene" ]; then
    drawn=$(sed -n 's/^ *<!-- spot \([a-z]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) -->$/\1 \2 \3 \4 \5/p' "$here/svg/t2/malir.svg")
    table=$(sed -n 's/^ *{"\([a-z]*\)", "pics\/t2\/malir_\1\.png", {\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)}},.*$/\1 \2 \3 \4 \5/p' "$scene")
    [ "$drawn" = "$table" ] && [ "$(wc -l <<< "$table")" = 8 ] \
        || bad "the hot spots of svg/t2/malir.svg and src/theme2/malir_scene.h differ"
    while read -r id x y w h; do
        for n in strecha dvere okno komin plot slunce trava kvetina; do
            f=$media/pics/t2/malir_$n.png
            [ -f "$f" ] || continue
            cover=$(/usr/bin/convert "$f" -alpha extract -crop "${w}x$h+$x+$y" +repage -format '%[fx:mean]' info:)
            if [ "$n" = "$id" ]; then
                awk -v c="$cover" 'BEGIN{exit !(c >= 0.999)}' || bad "the hot spot of $id is not wholly on malir_$id.png ($cover)"
            else
                awk -v c="$cover" 'BEGIN{exit !(c == 0)}' || bad "the hot spot of $id reaches onto malir_$n.png"
            fi
        done
    done <<< "$drawn"
fi

for t in 01 02 03 04 05 06 07 08 09 10; do
    expect_size "screen/gam${t}1.gif" 601x453
    for g in 2 3 4; do expect_size "screen/gam$t$g.gif" 601x457; done
done

count=0
clips=()
while IFS=$'\t' read -r file kind text _; do
    case "$file" in ''|'#'*) continue ;; esac
    count=$((count + 1))
    f=$media/$file
    [ -f "$f" ] || { bad "missing $file"; continue; }
    clips+=("$f")
    [ "$(soxi -c "$f")" = 1 ] || bad "$file is not mono"
    d=$(soxi -D "$f")
    case "$kind" in
        effect) lo=0.2 ;;
        *) lo=0.5 ;;
    esac
    awk -v d="$d" -v lo="$lo" 'BEGIN{exit !(d >= lo && d <= 10)}' || bad "$file lasts $d s"
    # An introduction at most 10 s, a task of themes 2 to 10 at most 5 s,
    # the chime of a right answer, heard many times, at most 0.4 s.
    case "$file" in
        sound/s*/uvod*.mp3) hi=10 ;;
        sound/s[2-9]/g*|sound/s10/g*) hi=5 ;;
        sound/spravne.mp3) hi=0.4 ;;
        *) hi=10 ;;
    esac
    awk -v d="$d" -v hi="$hi" 'BEGIN{exit !(d <= hi)}' || bad "$file lasts $d s, more than $hi s"
    peak=$(sox "$f" -n stat 2>&1 | awk '/Maximum amplitude/{print $3}')
    awk -v p="$peak" 'BEGIN{exit !(p < 0.99)}' || bad "$file peaks at $peak"
done < "$here/clips.tsv"
[ "$count" = 100 ] || bad "clips.tsv lists $count clips, not 100"

# The help tour moves its arrow on after a fixed time, so each help clip must
# have stopped talking by then; its last 0.15 s are silence (end pad and the
# encoder's padding) and may overlap the next.
for pair in spustit:1.8 napov:3.9 opak:1.8 hraznovu:1.8 vybrat:1.8 hodno:3.0 konec:1.5; do
    name=${pair%%:*} limit=${pair#*:}
    f=$media/sound/read/$name.mp3
    [ -f "$f" ] || continue
    d=$(soxi -D "$f")
    awk -v d="$d" -v l="$limit" 'BEGIN{exit !(d - 0.15 <= l)}' \
        || bad "help clip read/$name.mp3 lasts $d s, longer than its $limit s"
done

# The pupils' pictures (96x96 with alpha) and their names (one word each),
# exactly those listed in pupils.tsv.
pupils=0
declare -A listed=() named=()
while IFS=$'\t' read -r id name rest; do
    case "$id" in ''|'#'*) continue ;; esac
    pupils=$((pupils + 1))
    [[ "$id" =~ ^[a-z]+$ ]] || bad "pupils.tsv: id '$id' is not lower-case ASCII letters"
    [ -n "$name" ] && [ -z "$rest" ] || bad "pupils.tsv: line of $id is not: id, tab, name"
    [ -z "${listed[$id]:-}" ] || bad "pupils.tsv lists $id twice"
    [ -z "$name" ] || [ -z "${named[$name]:-}" ] || bad "pupils.tsv names two pictures $name"
    listed[$id]=1; [ -z "$name" ] || named[$name]=1
    expect_size "pupils/$id.png" 96x96
    if [ -f "$media/pupils/$id.png" ]; then
        [ "$(/usr/bin/identify -format '%[channels]' "$media/pupils/$id.png")" = srgba ] \
            || bad "pupils/$id.png has no alpha"
        [ "$(/usr/bin/convert "$media/pupils/$id.png" -alpha extract -format '%[fx:minima]' info:)" = 0 ] \
            || bad "pupils/$id.png has no transparent ground"
    fi
    f=$media/sound/pupils/$id.mp3
    [ -f "$f" ] || { bad "missing sound/pupils/$id.mp3"; continue; }
    clips+=("$f")
    [ "$(soxi -c "$f")" = 1 ] || bad "sound/pupils/$id.mp3 is not mono"
    d=$(soxi -D "$f")
    awk -v d="$d" 'BEGIN{exit !(d >= 0.45 && d <= 2)}' || bad "sound/pupils/$id.mp3 lasts $d s"
    peak=$(sox "$f" -n stat 2>&1 | awk '/Maximum amplitude/{print $3}')
    awk -v p="$peak" 'BEGIN{exit !(p < 0.99)}' || bad "sound/pupils/$id.mp3 peaks at $peak"
done < "$here/pupils.tsv"
[ "$pupils" = 30 ] || bad "pupils.tsv lists $pupils pictures, not 30"
for f in "$media"/pupils/* "$media"/sound/pupils/*; do
    [ -e "$f" ] || continue
    id=$(basename "$f"); id=${id%.*}
    [ -n "${listed[$id]:-}" ] || bad "${f#"$media"/} is not listed in pupils.tsv"
done

# The program carries the same rows, in the same order, compiled in.
header=$here/../../src/shell/pupil_pictures.h
if [ -f "$header" ]; then
    diff <(grep -v '^#' "$here/pupils.tsv" | grep -v '^$') \
         <(grep -o '{"[a-z]*", "[^"]*"}' "$header" | sed 's/^{"\([a-z]*\)", "\([^"]*\)"}$/\1\t\2/') \
        > /dev/null || bad "pupils.tsv and src/shell/pupil_pictures.h list different pictures or names"
fi

# The durations table names every clip once, each with its length.
if [ -f "$media/sound/durations.tsv" ]; then
    diff <(for f in "${clips[@]}"; do echo "${f#"$media"/}"; done | LC_ALL=C sort) \
         <(cut -f1 "$media/sound/durations.tsv") > /dev/null \
        || bad "sound/durations.tsv does not list exactly the clips"
    while IFS=$'\t' read -r file ms; do
        [ -f "$media/$file" ] || continue
        awk -v d="$(soxi -D "$media/$file")" -v ms="$ms" 'BEGIN{exit !(d * 1000 - ms < 1 && ms - d * 1000 < 1)}' \
            || bad "sound/durations.tsv gives $file $ms ms"
    done < "$media/sound/durations.tsv"
else
    bad "missing sound/durations.tsv"
fi

# A clip shorter than one loudness block (0.4 s) is measured as the block
# that holds it, padded with silence, as sound.sh levels it.
padded=$(mktemp -d)
trap 'rm -rf "$padded"' EXIT
for i in "${!clips[@]}"; do
    f=${clips[$i]}
    if awk -v d="$(soxi -D "$f")" 'BEGIN{exit !(d < 0.45)}'; then
        mkdir -p "$(dirname "$padded/${f#"$media"/}")"
        sox "$f" "$padded/${f#"$media"/}.wav" pad 0 0.45
        clips[$i]=$padded/${f#"$media"/}.wav
    fi
done

# sound.sh levels every clip to about -18 LUFS; none may stray more than
# 0.5 LU from that, nor the loudest from the quietest by more than 0.6 LU.
if [ ${#clips[@]} -gt 0 ]; then
    /usr/bin/python3 "$here/loudness.py" "${clips[@]}" > "${TMPDIR:-/tmp}/media-loudness.$$" \
        || bad "cannot measure the clips' loudness"
    while read -r lufs _ f; do
        awk -v l="$lufs" 'BEGIN{exit !(l >= -18.5 && l <= -17.5)}' \
            || bad "$(f=${f#"$padded"/}; f=${f%.wav}; echo "${f#"$media"/}") is at $lufs LUFS, not -18 +- 0.5"
    done < "${TMPDIR:-/tmp}/media-loudness.$$"
    awk '{ if (NR == 1 || $1 < lo) lo = $1; if (NR == 1 || $1 > hi) hi = $1 }
         END { exit !(hi - lo <= 0.6) }' "${TMPDIR:-/tmp}/media-loudness.$$" \
        || bad "the clips' loudness spreads over more than 0.6 LU"
    rm -f "${TMPDIR:-/tmp}/media-loudness.$$"
fi

[ $fail = 0 ] && echo "media check: all files present, sizes, clips and their loudness fine (${#clips[@]} clips, $pupils pupils' pictures)"
exit $fail
