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
for n in hrnec hrnec_barva; do expect_alpha "pics/t2/$n.png" 90x110; done

# The painter's layers: each cut to the part of the scene it draws, at the place
# the program's table (src/theme2/malir_scene.h) puts it, and that place kept
# in the file as its page offset; the paper is the program's own white.
[ -e "$media/pics/t2/malir_pozadi.png" ] && bad "pics/t2/malir_pozadi.png is no longer read"
scene=$here/../../src/theme2/malir_scene.h
if [ -f "$scene" ]; then
    table=$(sed -n 's/^.*"pics\/t2\/malir_\([a-z]*\)\.png", {\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)}.*$/\1 \2 \3 \4 \5/p' "$scene")
    [ "$(wc -l <<< "$table")" = 9 ] || bad "src/theme2/malir_scene.h does not place nine layers"
    while read -r n x y w h; do
        f=pics/t2/malir_$n.png
        expect_size "$f" "${w}x$h"
        [ -f "$media/$f" ] || continue
        [ "$(/usr/bin/identify -format '%X%Y' "$media/$f")" = "+$x+$y" ] || bad "$f does not lie at $x,$y"
        for edge in "${w}x1+0+0" "${w}x1+0+$((h - 1))" "1x$h+0+0" "1x$h+$((w - 1))+0"; do
            [ "$(/usr/bin/convert "$media/$f" +repage -alpha extract -crop "$edge" -format '%[fx:maxima]' info:)" != 0 ] \
                || bad "$f has a clear edge ($edge)"
        done
    done <<< "$table"
fi

for t in 01 02 03 04 05 06 07 08 09 10; do
    expect_size "screen/gam${t}1.gif" 601x453
    for g in 2 3 4; do expect_size "screen/gam$t$g.gif" 601x457; done
done

# Theme 5 (media/pics/t5/): the names and sizes the games read, PNG with alpha
# on a transparent ground, and nothing else in the folder.
declare -A t5=()
t5_expect() { expect_alpha "pics/t5/$1.png" "$2"; t5[$1.png]=1; }
# Two pictures differ visibly when at least 200 pixels differ (alpha or colour).
t5_differ() { # a b how
    [ -f "$media/pics/t5/$1.png" ] && [ -f "$media/pics/t5/$2.png" ] || return
    local n
    if [ "$3" = shape ]; then
        n=$(/usr/bin/convert "$media/pics/t5/$1.png" "$media/pics/t5/$2.png" -alpha extract \
            -threshold 50% -metric AE -compare -format '%[distortion]' info:)
    else
        n=$(/usr/bin/convert "$media/pics/t5/$1.png" "$media/pics/t5/$2.png" -background '#FF00FF' \
            -alpha remove -alpha off -metric AE -fuzz 10% -compare -format '%[distortion]' info:)
    fi
    awk -v n="$n" -v min="${4:-200}" 'BEGIN{exit !(n >= min)}' || bad "pics/t5/$1.png and $2.png differ in only $n pixels"
}
# Game 5.1: an original and three variants, 160x160, each differing from all the others.
for id in snowman car butterfly ladybird house key cat rocket; do
    for v in '' _1 _2 _3; do t5_expect "same_$id$v" 160x160; done
    for a in '' _1 _2 _3; do for b in _1 _2 _3; do
        [[ "$a" < "$b" ]] && t5_differ "same_$id$a" "same_$id$b" colour
    done; done
done
# Game 5.2: the picture and four shadows of one colour; the right one is the
# picture's own outline, the other three differ from it and from each other.
for id in rocket tree key owl hedgehog butterfly cat giraffe; do
    for v in '' _right _mirror _other _missing; do t5_expect "shadow_$id$v" 160x160; done
    for v in _right _mirror _other _missing; do
        f=$media/pics/t5/shadow_$id$v.png
        [ -f "$f" ] || continue
        [ "$(/usr/bin/convert "$f" -alpha off -unique-colors -format '%k %[pixel:p{0,0}]' info:)" = "1 srgb(32,32,32)" ] \
            || bad "pics/t5/shadow_$id$v.png is not all #202020"
    done
    if [ -f "$media/pics/t5/shadow_$id.png" ] && [ -f "$media/pics/t5/shadow_${id}_right.png" ]; then
        [ "$(/usr/bin/convert "$media/pics/t5/shadow_$id.png" "$media/pics/t5/shadow_${id}_right.png" \
            -alpha extract -metric AE -compare -format '%[distortion]' info:)" = 0 ] \
            || bad "pics/t5/shadow_${id}_right.png is not the outline of shadow_$id.png"
    fi
    for a in _right _mirror _other _missing; do for b in _right _mirror _other _missing; do
        [[ "$a" < "$b" ]] && t5_differ "shadow_$id$a" "shadow_$id$b" shape
    done; done
done
# Game 5.3: every sock, the washing line and the basket.
for body in red blue green yellow orange purple; do
    for pattern in plain stripes stripes3 dots checks; do
        for heel in same white dark; do t5_expect "sock_${body}_${pattern}_$heel" 120x170; done
    done
done
t5_expect line 900x60
t5_expect basket 200x140
# Game 5.4: an original and three variants, 112x112, each differing from all the others.
for id in fish star flower mushroom leaf arrow mug car; do
    for v in '' _1 _2 _3; do t5_expect "all_$id$v" 112x112; done
    for a in '' _1 _2 _3; do for b in _1 _2 _3; do
        [[ "$a" < "$b" ]] && t5_differ "all_$id$a" "all_$id$b" colour
    done; done
done
for f in "$media"/pics/t5/*; do
    [ -e "$f" ] || continue
    [ -n "${t5[$(basename "$f")]:-}" ] || bad "${f#"$media"/} is not a picture of theme 5"
done

count=0
clips=()
declare -A inlist=()
while IFS=$'\t' read -r file kind text _; do
    case "$file" in ''|'#'*) continue ;; esac
    count=$((count + 1))
    inlist[$file]=1
    f=$media/$file
    [ -f "$f" ] || { bad "missing $file"; continue; }
    clips+=("$f")
    [ "$(soxi -c "$f")" = 1 ] || bad "$file is not mono"
    d=$(soxi -D "$f")
    case "$kind:$file" in
        effect:*) lo=0.2 ;;
        *:sound/slabiky/*) lo=0.4 ;;    # a syllable alone, "ke" 0.44 s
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
[ "$count" = 350 ] || bad "clips.tsv lists $count clips, not 350"

# Themes 3, 4 and 7: each of the four games has its introduction and its eight
# task clips, and their folders hold no clip that clips.tsv does not list.
for theme in 3 4 7; do
    for game in 1 2 3 4; do
        for clip in uvod$game g${game}_01 g${game}_02 g${game}_03 g${game}_04 \
                    g${game}_05 g${game}_06 g${game}_07 g${game}_08; do
            [ -n "${inlist[sound/s$theme/$clip.mp3]:-}" ] || bad "clips.tsv does not list sound/s$theme/$clip.mp3"
        done
    done
    for f in "$media"/sound/s$theme/*; do
        [ -e "$f" ] || continue
        [ -n "${inlist[${f#"$media"/}]:-}" ] || bad "${f#"$media"/} is not listed in clips.tsv"
    done
done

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
header=$here/../../src/pupils/pupil_pictures.h
if [ -f "$header" ]; then
    diff <(grep -v '^#' "$here/pupils.tsv" | grep -v '^$') \
         <(grep -o '{"[a-z]*", "[^"]*"}' "$header" | sed 's/^{"\([a-z]*\)", "\([^"]*\)"}$/\1\t\2/') \
        > /dev/null || bad "pupils.tsv and src/pupils/pupil_pictures.h list different pictures or names"
fi

# --- themes 8 to 10: words, syllables, lone sounds ---------------------------------
# Every word of words.tsv has its word clip (slova/) and the word said by its
# syllables (deleni/, at most 2.2 s: it plays in the 2.5 s pause after a
# wrong answer); those folders, the themes' folders, the lone sounds' and the
# syllables' hold nothing else.
declare -A words=()
while IFS=$'\t' read -r id word syllables _; do
    case "$id" in ''|'#'*) continue ;; esac
    words[$id]=1
    for dir in slova deleni; do
        f=$media/sound/$dir/$id.mp3
        [ -f "$f" ] || { bad "missing sound/$dir/$id.mp3"; continue; }
        clips+=("$f")
        [ "$(soxi -c "$f")" = 1 ] || bad "sound/$dir/$id.mp3 is not mono"
        d=$(soxi -D "$f")
        case "$dir" in slova) lo=0.45 hi=2 ;; deleni) lo=0.45 hi=2.2 ;; esac
        awk -v d="$d" -v lo=$lo -v hi=$hi 'BEGIN{exit !(d >= lo && d <= hi)}' \
            || bad "sound/$dir/$id.mp3 lasts $d s, not $lo to $hi s"
        peak=$(sox "$f" -n stat 2>&1 | awk '/Maximum amplitude/{print $3}')
        awk -v p="$peak" 'BEGIN{exit !(p < 0.99)}' || bad "sound/$dir/$id.mp3 peaks at $peak"
    done
done < "$here/words.tsv"
[ ${#words[@]} = 63 ] || bad "words.tsv lists ${#words[@]} words, not 63"
for dir in slova deleni; do
    for f in "$media"/sound/$dir/*; do
        [ -e "$f" ] || continue
        id=$(basename "$f" .mp3)
        [ -n "${words[$id]:-}" ] || bad "sound/$dir/$(basename "$f") is not a word of words.tsv"
    done
done
for dir in s8 s9 s10 hlasky slabiky; do
    for f in "$media"/sound/$dir/*; do
        [ -e "$f" ] || continue
        [ -n "${inlist[${f#"$media"/}]:-}" ] || bad "${f#"$media"/} is not listed in clips.tsv"
    done
done

# A lone sound ({m} in a text) is one of the fifteen sound.sh makes.
grep -v '^#' "$here/clips.tsv" | grep -o '{[^}]*}' | sort -u | while read -r x; do
    case "$x" in
        '{a}'|'{e}'|'{i}'|'{o}'|'{u}'|'{m}'|'{n}'|'{nj}'|'{l}'|'{r}'|'{j}'|'{s}'|'{sh}'|'{f}'|'{ch}') ;;
        *) echo "media check: clips.tsv asks for the lone sound $x, which sound.sh does not make" >&2; exit 1 ;;
    esac
done || fail=1

# Nothing of the new clips is cut at either end: their first and last 80 ms
# are near silence (below 1 % of full scale), the sound starting and ending
# inside the file, faded. sound.sh pads every clip with 50 ms of silence
# before and 100 ms after; the encoder's delay puts 50 ms more before, where
# a clip cut at its start would still begin silent (the MP3 smears its first
# sound over 26 ms, so the sound's own first milliseconds cannot tell a fade
# from a cut), hence the 80 ms. The lone sounds (hlasky/) last as long as they are held:
# a short vowel about 0.22 s, the others about 0.6 s, within 0.15 s; measured
# from the first to the last 10 ms whose RMS is within 20 dB of the loudest
# 10 ms (the faint onset of an f is not counted, nor the margins).
/usr/bin/python3 - "$media" > "${TMPDIR:-/tmp}/media-ends.$$" <<'PY' || fail=1
import array, glob, math, os, subprocess, sys
media = sys.argv[1]
def samples(path):
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point", "-b", "32",
                          "-c", "1", "-r", "22050", "-"], check=True, capture_output=True).stdout
    d = array.array("f"); d.frombytes(raw)
    if sys.byteorder != "little":
        d.byteswap()
    return d
held = {"a": 0.22, "e": 0.22, "i": 0.22, "o": 0.22, "u": 0.22}
ok = True
for folder in ("s8", "s9", "s10", "hlasky", "slabiky", "slova", "deleni"):
    for path in sorted(glob.glob(os.path.join(media, "sound", folder, "*.mp3"))):
        name = os.path.relpath(path, media)
        d = samples(path)
        edge = 1764  # 80 ms
        first = max(abs(v) for v in d[:edge]); last = max(abs(v) for v in d[-edge:])
        if first >= 0.01 or last >= 0.01:
            print(f"media check: {name} is cut: its first 80 ms reach {first:.3f}, its last {last:.3f}")
            ok = False
        if folder == "hlasky":
            w = 220
            rms = [math.sqrt(sum(v * v for v in d[i:i + w]) / w) for i in range(0, len(d) - w + 1, w)]
            on = [i for i, r in enumerate(rms) if r > max(rms) * 0.1]
            length = (on[-1] - on[0] + 1) * w / 22050
            sound = os.path.basename(path)[:-4]
            want = held.get(sound, 0.6)
            if abs(length - want) > 0.15:
                print(f"media check: {name} sounds {length:.2f} s, not {want} +- 0.15 s")
                ok = False
sys.exit(0 if ok else 1)
PY
while read -r line; do echo "$line" >&2; done < "${TMPDIR:-/tmp}/media-ends.$$"
rm -f "${TMPDIR:-/tmp}/media-ends.$$"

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

# --- theme 6 ---------------------------------------------------------------------
# The memory cards: the back, and a face for every pupil's picture (128x128) and
# for nothing else; the ring put around a found difference, clear in the middle.
expect_alpha pics/t6/back.png 140x140
expect_alpha pics/t6/ring.png 200x200
[ ! -f "$media/pics/t6/ring.png" ] \
    || [ "$(/usr/bin/convert "$media/pics/t6/ring.png" -alpha extract -format '%[fx:p{100,100}]' info:)" = 0 ] \
    || bad "pics/t6/ring.png is not clear in the middle"
declare -A cards=()
while IFS=$'\t' read -r id _; do
    case "$id" in ''|'#'*) continue ;; esac
    cards[$id]=1
    expect_alpha "pics/t6/card_$id.png" 128x128
done < "$here/pupils.tsv"
for f in "$media"/pics/t6/card_*.png; do
    [ -e "$f" ] || continue
    id=$(basename "$f" .png); id=${id#card_}
    [ -n "${cards[$id]:-}" ] || bad "pics/t6/card_$id.png is not a picture of pupils.tsv"
done

# "Najdi rozdíl": the program's spots (src/theme6/difference_scenes.h) are the
# ones written in the drawings, in the same order; each is at least 90x90, on
# the scene and clear of the others; the two pictures of a pair differ inside
# every spot and nowhere outside them.
differences=$here/../../src/theme6/difference_scenes.h
if [ -f "$differences" ]; then
    drawn=$(for scene in pokoj hriste; do
                sed -n 's/^ *<!-- spot \([a-z]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) -->$/'"$scene"' \1 \2 \3 \4 \5/p' "$here/svg/t6/$scene.svg"
            done)
    table=$(awk '/"pics\/t6\/[a-z]*_a\.png"/ { match($0, /t6\/[a-z]*_a/); scene = substr($0, RSTART + 3, RLENGTH - 5) }
                 /^ *\{"[a-z]*", \{[0-9]*, [0-9]*, [0-9]*, [0-9]*\}\},/ {
                     gsub(/[{}",]/, " "); print scene, $1, $2, $3, $4, $5 }' "$differences")
    [ "$drawn" = "$table" ] && [ "$(wc -l <<< "$table")" = 8 ] \
        || bad "the differences of svg/t6/*.svg and src/theme6/difference_scenes.h differ"
    [ "$(grep -o '"pics/t6/[a-z_]*\.png"' "$differences" | tr -d '"' | tr '\n' ' ')" \
        = "pics/t6/pokoj_a.png pics/t6/pokoj_b.png pics/t6/hriste_a.png pics/t6/hriste_b.png " ] \
        || bad "src/theme6/difference_scenes.h names other pictures than pokoj_a, pokoj_b, hriste_a, hriste_b"
    grep -q 'kSceneSizePx = 440;' "$differences" || bad "src/theme6/difference_scenes.h: the scenes are 440 px"
fi
for scene in pokoj hriste; do
    for side in a b; do
        expect_size "pics/t6/${scene}_$side.png" 440x440
        [ ! -f "$media/pics/t6/${scene}_$side.png" ] \
            || [ "$(/usr/bin/identify -format '%[opaque]' "$media/pics/t6/${scene}_$side.png")" = true ] \
            || bad "pics/t6/${scene}_$side.png is not opaque"
    done
    a=$media/pics/t6/${scene}_a.png b=$media/pics/t6/${scene}_b.png
    spots=$(sed -n 's/^ *<!-- spot \([a-z]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) -->$/\1 \2 \3 \4 \5/p' "$here/svg/t6/$scene.svg")
    [ "$(wc -l <<< "$spots")" = 4 ] || bad "svg/t6/$scene.svg does not give four spots"
    problems=$(awk '{ id[NR] = $1; x[NR] = $2; y[NR] = $3; w[NR] = $4; h[NR] = $5 }
         END { for (i = 1; i <= NR; i++) {
                   if (w[i] < 90 || h[i] < 90) print id[i] " is smaller than 90x90"
                   if (x[i] < 0 || y[i] < 0 || x[i] + w[i] > 440 || y[i] + h[i] > 440) print id[i] " reaches off the scene"
                   for (j = i + 1; j <= NR; j++)
                       if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i])
                           print id[i] " overlaps that of " id[j] } }' <<< "$spots")
    while read -r why; do
        [ -z "$why" ] || bad "svg/t6/$scene.svg: the spot of $why"
    done <<< "$problems"
    [ -f "$a" ] && [ -f "$b" ] || continue
    # white wherever the two pictures differ in any channel (kept in the scratch
    # folder of the loudness check above, removed on exit)
    /usr/bin/convert "$a" "$b" -compose difference -composite -separate -evaluate-sequence max \
        -threshold 0 "$padded/$scene-diff.png"
    cover=()
    while read -r id x y w h; do
        n=$(/usr/bin/convert "$padded/$scene-diff.png" -crop "${w}x$h+$x+$y" +repage -format '%[fx:maxima]' info:)
        [ "$n" = 1 ] || bad "pics/t6/${scene}_a.png and _b.png do not differ in the spot of $id"
        cover+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
    done <<< "$spots"
    n=$(/usr/bin/convert "$padded/$scene-diff.png" -fill black "${cover[@]}" -format '%[fx:maxima]' info:)
    [ "$n" = 0 ] || bad "pics/t6/${scene}_a.png and _b.png differ outside the four spots"
done

# --- theme 7 ---------------------------------------------------------------------
# Games 7.1 and 7.3: every object at five sizes, PNG with alpha, each canvas the
# drawing with at most 2 px clear round it (the program stands them on one line),
# each size at least 25 % larger than the one before in what the game compares
# (the length of the snake and the pencil, the height of the tree and the tower,
# width and height of the rest), the largest within 240x200 (the snake and the
# pencil 300x60), and all five the same drawing scaled.
declare -A t7=()
t7_same() { # larger smaller limit: the two look alike once brought to one size
    local s d
    s=$(/usr/bin/identify -format '%wx%h' "$media/pics/t7/$2")
    d=$(/usr/bin/convert \( "$media/pics/t7/$1" -resize "$s!" \) \( "$media/pics/t7/$2" -resize "$s!" \) \
        -background '#808080' -alpha remove -alpha off -blur 0x1 -metric RMSE -compare -format '%[distortion]' info:)
    awk -v d="$d" -v l="$3" 'BEGIN{exit !(d <= l)}' || bad "pics/t7/$2 is not the drawing of $1 made smaller ($d)"
}
for obj in mic:both jablko:both pejsek:both strom:h vez:h dort:both had:w tuzka:w medvidek:both hrnek:both rybka:both; do
    dim=${obj#*:} obj=${obj%:*}
    prev=
    for k in 1 2 3 4 5; do
        n=size_${obj}_$k.png f=$media/pics/t7/size_${obj}_$k.png
        t7[$n]=1
        [ -f "$f" ] || { bad "missing pics/t7/$n"; prev=; continue; }
        [ "$(/usr/bin/identify -format '%[channels]' "$f")" = srgba ] || bad "pics/t7/$n has no alpha"
        read -r w h tw th tx ty <<< "$(/usr/bin/convert "$f" -format '%w %h %@' info: | tr 'x+' '  ')"
        [ "$tx" -le 2 ] && [ "$ty" -le 2 ] && [ $((w - tx - tw)) -le 2 ] && [ $((h - ty - th)) -le 2 ] \
            || bad "pics/t7/$n (${w}x$h) has more than 2 px clear round its drawing (${tw}x$th+$tx+$ty)"
        if [ -n "$prev" ]; then
            read -r pw ph <<< "$prev"
            case $dim in w) pairs="$pw $w" ;; h) pairs="$ph $h" ;; *) pairs="$pw $w $ph $h" ;; esac
            awk -v p="$pairs" 'BEGIN { n = split(p, a, " "); for (i = 1; i < n; i += 2) if (a[i + 1] < 1.25 * a[i]) exit 1 }' \
                || bad "pics/t7/$n (${w}x$h) is not 25 % larger than size ${obj}_$((k - 1)) (${pw}x$ph)"
        fi
        prev="$w $h"
    done
    f=$media/pics/t7/size_${obj}_5.png
    [ -f "$f" ] || continue
    read -r w h <<< "$prev"
    case $obj in had|tuzka) mw=300 mh=60 ;; *) mw=240 mh=200 ;; esac
    [ "$w" -le $mw ] && [ "$h" -le $mh ] || bad "pics/t7/size_${obj}_5.png is ${w}x$h, larger than ${mw}x$mh"
    for k in 1 2 3 4; do
        [ -f "$media/pics/t7/size_${obj}_$k.png" ] && t7_same "size_${obj}_5.png" "size_${obj}_$k.png" 0.12
    done
done
t7_expect() { expect_alpha "pics/t7/$1.png" "$2"; t7[$1.png]=1; }
# Game 7.2: the plate, the basket, the sample frame (pale and opaque inside),
# and the things at two sizes, the same drawing.
t7_expect talir 260x260
t7_expect kosik 260x220
t7_expect ramecek 200x200
[ ! -f "$media/pics/t7/ramecek.png" ] \
    || [ "$(/usr/bin/convert "$media/pics/t7/ramecek.png" -crop 140x140+30+30 +repage -format '%k %[opaque]' info:)" = "1 true" ] \
    || bad "pics/t7/ramecek.png is not one even colour inside"
for n in jahoda hruska jablko orech svestka tresen houba vajicko; do
    t7_expect "item_${n}_m" 56x56
    t7_expect "item_${n}_s" 40x40
    [ -f "$media/pics/t7/item_${n}_m.png" ] && [ -f "$media/pics/t7/item_${n}_s.png" ] \
        && t7_same "item_${n}_m.png" "item_${n}_s.png" 0.05
done
# Game 7.4: the stall, the basket and its front alone (the same pixels wherever
# the front is solid, clear above the opening), the button, the goods, the plate.
t7_expect stanek_trh 900x300
t7_expect nakup_kosik 220x170
t7_expect nakup_kosik_predek 220x170
t7_expect hotovo 150x150
t7_expect slot 200x200
for n in hruska banan jablko svestka citron jahoda mrkev; do t7_expect "nakup_$n" 70x70; done
t7_expect talir_maly 220x160
if [ -f "$media/pics/t7/nakup_kosik.png" ] && [ -f "$media/pics/t7/nakup_kosik_predek.png" ]; then
    k=$media/pics/t7/nakup_kosik.png p=$media/pics/t7/nakup_kosik_predek.png
    [ "$(/usr/bin/convert \( "$k" -alpha off \) \( "$p" -alpha off \) -compose difference -composite \
          -separate -evaluate-sequence max \( "$p" -alpha extract -threshold 99% \) -compose multiply -composite \
          -format '%[fx:maxima]' info:)" = 0 ] \
        || bad "pics/t7/nakup_kosik_predek.png is not the front of nakup_kosik.png"
    [ "$(/usr/bin/convert "$p" -alpha extract -crop 220x60+0+0 +repage -format '%[fx:maxima]' info:)" = 0 ] \
        || bad "pics/t7/nakup_kosik_predek.png is not clear above the basket's opening"
fi
for f in "$media"/pics/t7/*; do
    [ -e "$f" ] || continue
    [ -n "${t7[$(basename "$f")]:-}" ] || bad "${f#"$media"/} is not a picture of theme 7"
done

# --- theme 3 ---------------------------------------------------------------------
# The names and sizes the games read, PNG with alpha on a transparent ground, and
# nothing else in the folder. The vehicles, the queue, the stand and the toys stand
# on their bottom edge, the rails' top is their top edge; the wagon's front side is
# part of the wagon to the pixel (drawn over it, it changes nothing); the shelf
# boards' top edges lie on the rows the game stands the toys on, with 100 free rows
# above each; the steps of a story differ clearly from each other.
declare -A t3=()
t3_expect() { expect_alpha "pics/t3/$1.png" "$2"; t3[$1.png]=1; }
t3_rows() { # file y height -> the least and the greatest opacity of those rows
    /usr/bin/convert "$media/pics/t3/$1.png" -alpha extract -crop "x$3+0+$2" +repage \
        -format '%[fx:minima] %[fx:maxima]' info:
}
t3_expect lokomotiva 180x170
t3_expect vagon 140x90
t3_expect vagon_predek 140x90
t3_expect koleje 937x24
t3_expect stanek 220x320
queue=(zajic liska jezek sova kocka)
for id in "${queue[@]}"; do t3_expect "fronta_$id" 130x160; done
stories=(kvetina:3 snehulak:3 jablko:3 kure:3 svicka:3 motyl:3 dort:4 strom:4)
for s in "${stories[@]}"; do
    for k in $(seq "${s#*:}"); do t3_expect "pribeh_${s%:*}_$k" 180x180; done
done
for k in 1 2 3 4; do t3_expect "slot$k" 200x200; done
# the shelf unit fills its canvas: PNG with alpha, opaque
expect_size pics/t3/regal.png 360x600; t3[regal.png]=1
[ ! -f "$media/pics/t3/regal.png" ] || [ "$(/usr/bin/identify -format '%[channels]' "$media/pics/t3/regal.png")" = srgba ] \
    || bad "pics/t3/regal.png has no alpha"
toys=(micek panenka auticko medvidek kostka kacenka raketa)
for id in "${toys[@]}"; do t3_expect "hracka_$id" 100x100; done
for n in lokomotiva vagon vagon_predek stanek "${queue[@]/#/fronta_}" "${toys[@]/#/hracka_}"; do
    f=$n
    [ -f "$media/pics/t3/$f.png" ] || continue
    y=$(( $(/usr/bin/identify -format '%h' "$media/pics/t3/$f.png") - 1 ))
    awk -v m="$(t3_rows "$f" "$y" 1 | cut -d' ' -f2)" 'BEGIN{exit !(m >= 0.5)}' \
        || bad "pics/t3/$f.png does not stand on its bottom edge"
    awk -v m="$(t3_rows "$f" 0 1 | cut -d' ' -f2)" 'BEGIN{exit !(m < 0.5)}' || bad "pics/t3/$f.png is cut at its top edge"
done
[ ! -f "$media/pics/t3/koleje.png" ] || [ "$(t3_rows koleje 0 1)" = "1 1" ] \
    || bad "the rails of pics/t3/koleje.png do not run along its top edge"
if [ -f "$media/pics/t3/vagon.png" ] && [ -f "$media/pics/t3/vagon_predek.png" ]; then
    # wherever the front side is opaque, the wagon is the same colour
    n=$(/usr/bin/convert \( "$media/pics/t3/vagon.png" -background magenta -flatten \) \
        \( "$media/pics/t3/vagon_predek.png" -background magenta -flatten \) \
        -compose difference -composite -separate -evaluate-sequence max \
        \( "$media/pics/t3/vagon_predek.png" -alpha extract -threshold 99% \) -compose multiply -composite \
        -threshold 2% -format '%[fx:round(mean*w*h)]' info:)
    [ "$n" = 0 ] || bad "pics/t3/vagon_predek.png is not a part of vagon.png ($n pixels differ)"
    n=$(/usr/bin/convert "$media/pics/t3/vagon.png" "$media/pics/t3/vagon_predek.png" -alpha extract \
        -metric AE -fuzz 50% -compare -format '%[distortion]' info:)
    awk -v n="$n" 'BEGIN{exit !(n >= 500)}' || bad "pics/t3/vagon_predek.png hides no inside of the wagon ($n pixels)"
    # the side wall, which hides the animal's bottom 40 rows (68 and up), is opaque
    [ "$(/usr/bin/convert "$media/pics/t3/vagon_predek.png" -alpha extract -crop 100x40+20+28 +repage \
        -format '%[fx:minima]' info:)" = 1 ] || bad "pics/t3/vagon_predek.png: the side wall does not cover rows 28 to 67"
fi
if [ -f "$media/pics/t3/regal.png" ]; then
    for y in 112 227 342 457 572; do
        board=$(/usr/bin/convert "$media/pics/t3/regal.png" -crop 300x1+30+$y +repage -colorspace gray -format '%[fx:maxima]' info:)
        free=$(/usr/bin/convert "$media/pics/t3/regal.png" -crop 300x100+30+$((y - 100)) +repage -colorspace gray -format '%[fx:minima]' info:)
        awk -v b="$board" -v f="$free" 'BEGIN{exit !(b < 0.25 && f > 0.6)}' \
            || bad "pics/t3/regal.png: the board's top edge is not row $y with 100 free rows above ($board, $free)"
    done
fi
for s in "${stories[@]}"; do
    for a in $(seq "${s#*:}"); do for b in $(seq "$((a + 1))" "${s#*:}"); do
        fa=$media/pics/t3/pribeh_${s%:*}_$a.png fb=$media/pics/t3/pribeh_${s%:*}_$b.png
        [ -f "$fa" ] && [ -f "$fb" ] || continue
        n=$(/usr/bin/convert "$fa" "$fb" -metric AE -fuzz 10% -compare -format '%[distortion]' info:)
        awk -v n="$n" 'BEGIN{exit !(n >= 1500)}' || bad "pics/t3/pribeh_${s%:*}_$a.png and _$b.png differ in only $n pixels"
    done; done
done
for f in "$media"/pics/t3/*; do
    [ -e "$f" ] || continue
    [ -n "${t3[$(basename "$f")]:-}" ] || bad "${f#"$media"/} is not a picture of theme 3"
done

# --- theme 4 ---------------------------------------------------------------------
# Pictures of theme 4 (media/pics/t4/): the names and sizes the games read, and
# nothing else in the folder.
declare -A t4=()
t4_alpha() { expect_alpha "pics/t4/$1.png" "$2"; t4[$1.png]=1; }
t4_opaque() {
    expect_size "pics/t4/$1.png" "$2"; t4[$1.png]=1
    [ ! -f "$media/pics/t4/$1.png" ] \
        || [ "$(/usr/bin/identify -format '%[opaque]' "$media/pics/t4/$1.png")" = true ] \
        || bad "pics/t4/$1.png is not opaque"
}
# The hot spots or zones written in a drawing ("<!-- spot id x y w h -->") are the
# program's table in a header ({"id", {x, y, w, h}}), in the same order; each is at
# least the size given, on the picture, and clear of every other.
t4_spots() { # drawing header count W H min
    local svgf=$here/svg/t4/$1 header=$here/../../src/theme4/$2 drawn table problems why
    [ -f "$svgf" ] || { bad "missing svg/t4/$1"; return; }
    drawn=$(sed -n 's/^ *<!-- spot \([a-z_]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) -->$/\1 \2 \3 \4 \5/p' "$svgf")
    [ "$(wc -l <<< "$drawn")" = "$3" ] || bad "svg/t4/$1 does not give $3 spots"
    if [ -f "$header" ]; then
        table=$(sed -n 's/^ *{"\([a-z_]*\)", {\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)}},.*$/\1 \2 \3 \4 \5/p' "$header")
        [ "$drawn" = "$table" ] || bad "the spots of svg/t4/$1 and src/theme4/$2 differ"
    fi
    problems=$(awk -v W="$4" -v H="$5" -v min="$6" '{ id[NR] = $1; x[NR] = $2; y[NR] = $3; w[NR] = $4; h[NR] = $5 }
         END { for (i = 1; i <= NR; i++) {
                   if (w[i] < min || h[i] < min) print id[i] " is smaller than " min "x" min
                   if (x[i] < 0 || y[i] < 0 || x[i] + w[i] > W || y[i] + h[i] > H) print id[i] " reaches off the picture"
                   for (j = i + 1; j <= NR; j++) {
                       if (id[i] == id[j]) print id[i] " is given twice"
                       if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i])
                           print id[i] " overlaps that of " id[j] } } }' <<< "$drawn")
    while read -r why; do
        [ -z "$why" ] || bad "svg/t4/$1: the spot of $why"
    done <<< "$problems"
}
# Game 4.1: the kitten and the box in eight places, each picture far from every other
# (at least 1500 pixels differ, with colour or alpha).
t4_rels="v na vedle pod nad mezi pred za"
for rel in $t4_rels; do t4_alpha "kote_$rel" 260x260; done
for a in $t4_rels; do for b in $t4_rels; do
    [[ "$a" < "$b" ]] && [ -f "$media/pics/t4/kote_$a.png" ] && [ -f "$media/pics/t4/kote_$b.png" ] || continue
    n=$(/usr/bin/convert "$media/pics/t4/kote_$a.png" "$media/pics/t4/kote_$b.png" -background '#FF00FF' \
        -alpha remove -alpha off -metric AE -fuzz 10% -compare -format '%[distortion]' info:)
    awk -v n="$n" 'BEGIN{exit !(n >= 1500)}' || bad "pics/t4/kote_$a.png and kote_$b.png differ in only $n pixels"
done; done
# Game 4.2: the room, the armchair and the toy box's front to draw over a thing put
# behind or into them, the eight things, and the fifteen drop zones.
t4_opaque pokoj 900x440
t4_alpha pokoj_kreslo 900x440
t4_alpha pokoj_krabice 900x440
for n in mic kniha auticko medvidek panenka kostka balon boty; do t4_alpha "vec_$n" 90x90; done
t4_spots pokoj.svg room_zones.h 15 900 440 90
# Game 4.3: the garden and its sixteen hot spots.
t4_opaque zahrada 900x560
t4_spots zahrada.svg garden_spots.h 16 900 560 100
# Game 4.4: the hiding game's scene and its twelve places; each animal's picture is
# the size of its place.
t4_opaque schovka 900x560
t4_spots schovka.svg hiding_places.h 12 900 560 110
for pair in liska:za_strom jezek:v_sudu sova:na_strome zajic:pod_autem kocka:na_aute \
            myska:pod_stolem pes:za_sudem zaba:mezi_sudem_stromem; do
    read -r w h < <(sed -n "s/^ *<!-- spot ${pair#*:} [0-9]* [0-9]* \([0-9]*\) \([0-9]*\) -->\$/\1 \2/p" "$here/svg/t4/schovka.svg")
    t4_alpha "vykuk_${pair%%:*}" "${w:-0}x${h:-0}"
done
for f in "$media"/pics/t4/*; do
    [ -e "$f" ] || continue
    [ -n "${t4[$(basename "$f")]:-}" ] || bad "${f#"$media"/} is not a picture of theme 4"
done

# --- theme 10 cards and theme 8 rows ------------------------------------------------
# The names and sizes the games read, PNG with alpha. A letter's ink is centred on
# its card and keeps 8 px off every edge; a syllable card is opaque inside its
# rounded corners; each button of game 10.1 holds as many circles of 44 px as its
# name says, and each picture of dots as many dots; the four fruits differ in
# outline, not only in colour. Nothing else lies in pics/t10/.
declare -A t10=()
t10_expect() { expect_alpha "pics/t10/$1.png" "$2"; t10[$1.png]=1; }
blobs() { # file -> how many separate opaque shapes of 44x44 px it holds
    /usr/bin/convert "$media/$1" -alpha extract -threshold 50% \
        -define connected-components:verbose=true -connected-components 8 null: | grep -c ' 44x44+.*gray(255)'
}
for id in a e i o u m l s p j t n r sh ch; do
    t10_expect "pismeno_$id" 180x180
    f=$media/pics/t10/pismeno_$id.png
    [ -f "$f" ] || continue
    read -r w h x y <<< "$(/usr/bin/convert "$f" -format '%@' info: | tr 'x+' '  ')"
    [ "$x" -ge 8 ] && [ "$y" -ge 8 ] && [ $((180 - x - w)) -ge 8 ] && [ $((180 - y - h)) -ge 8 ] \
        && [ $(((2 * x + w - 180) ** 2)) -le 4 ] && [ $(((2 * y + h - 180) ** 2)) -le 4 ] \
        || bad "pics/t10/pismeno_$id.png: the letter (${w}x$h+$x+$y) is not centred 8 px clear of the edges"
done
for s in ko lo ry ba ru ka no ha du so va ra ke ta ja ho da ma le po se to; do
    t10_expect "slabika_$s" 200x130
    [ ! -f "$media/pics/t10/slabika_$s.png" ] \
        || [ "$(/usr/bin/convert "$media/pics/t10/slabika_$s.png" -crop 180x110+10+10 +repage -format '%[opaque]' info:)" = true ] \
        || bad "pics/t10/slabika_$s.png is not an opaque card"
done
t10_expect slabika_misto 200x130
for n in 1 2 3 4; do
    t10_expect "kruzky_$n" 220x120
    [ ! -f "$media/pics/t10/kruzky_$n.png" ] || [ "$(blobs "pics/t10/kruzky_$n.png")" = "$n" ] \
        || bad "pics/t10/kruzky_$n.png does not hold $n circles of 44 px"
    # The same button with its first k circles lit, one by one as the word is said by syllables.
    for k in $(seq 1 "$n"); do t10_expect "kruzky_${n}_$k" 220x120; done
done
t10_expect tleskani 120x120
for f in "$media"/pics/t10/*; do
    [ -e "$f" ] || continue
    [ -n "${t10[$(basename "$f")]:-}" ] || bad "${f#"$media"/} is not a picture of theme 10"
done
expect_alpha pics/t8/otaznik.png 200x200
for n in 1 2 3 4; do
    expect_alpha "pics/t8/tecky_$n.png" 200x200
    [ ! -f "$media/pics/t8/tecky_$n.png" ] || [ "$(blobs "pics/t8/tecky_$n.png")" = "$n" ] \
        || bad "pics/t8/tecky_$n.png does not hold $n dots of 44 px"
done
fruits=(jablko hruska svestka jahoda)
for a in "${fruits[@]}"; do
    expect_alpha "pics/t8/ovoce_$a.png" 200x200
    for b in "${fruits[@]}"; do
        [[ "$a" < "$b" ]] && [ -f "$media/pics/t8/ovoce_$a.png" ] && [ -f "$media/pics/t8/ovoce_$b.png" ] || continue
        n=$(/usr/bin/convert "$media/pics/t8/ovoce_$a.png" "$media/pics/t8/ovoce_$b.png" -alpha extract \
            -threshold 50% -metric AE -compare -format '%[distortion]' info:)
        awk -v n="$n" 'BEGIN{exit !(n >= 2000)}' || bad "the outlines of pics/t8/ovoce_$a.png and ovoce_$b.png differ in only $n pixels"
    done
done
# --- word pictures: nature and body (themes 9 and 10) ----------------------------------
# Each a word of words.tsv, 240x240 with an alpha channel, transparent at the corners,
# the drawing filling 85 to 95 % of the picture's larger side (pictures.sh fits it to 90 %).
for id in les sad louka trava dub hrad zub nos ucho oko ruka noha kamen mouka iglu \
          duha slunce strom dum domek; do
    f=$media/pics/slova/$id.png
    grep -q "^$id	" "$here/words.tsv" || bad "pics/slova/$id.png: $id is not a word of words.tsv"
    [ -f "$f" ] || { bad "missing pics/slova/$id.png"; continue; }
    read -r size chans corners tw th < <(/usr/bin/identify -format \
        '%wx%h %[channels] %[fx:p{0,0}.a+p{w-1,0}.a+p{0,h-1}.a+p{w-1,h-1}.a] %@\n' "$f" 2>/dev/null |
        sed 's/ \([0-9]*\)x\([0-9]*\)+.*/ \1 \2/')
    [ "$size" = 240x240 ] || bad "pics/slova/$id.png is $size, expected 240x240"
    [ "$chans" = srgba ] || bad "pics/slova/$id.png has no alpha channel ($chans)"
    [ "$corners" = 0 ] || bad "pics/slova/$id.png: its corners are not transparent"
    big=$(( ${tw:-0} > ${th:-0} ? ${tw:-0} : ${th:-0} ))
    [ "$big" -ge 204 ] && [ "$big" -le 228 ] || bad "pics/slova/$id.png: the drawing is $big px on its larger side, not 204 to 228"
done
cmp -s "$media/pics/slova/dum.png" "$media/pics/slova/domek.png" || bad "pics/slova/dum.png and domek.png differ"
# --- end of word pictures: nature and body ----------------------------------------------
# --- word pictures: things and food (themes 9 and 10) -------------------------------
# Each 240x240 with alpha on a transparent ground, the thing filling 85 to 95 % of
# the picture's side in its larger dimension and centred within 2 px.
for id in kolo kosh kosa miska mydlo ananas okno balon lampa shala meloun syr paprika mic stul \
          jahoda klic raketa jablko auto; do
    f=pics/slova/$id.png
    expect_alpha "$f" 240x240
    [ -f "$media/$f" ] || continue
    read -r w h x y < <(/usr/bin/convert "$media/$f" -trim -format '%w %h %X %Y' info: | tr -d +)
    awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" 'BEGIN { m = w > h ? w : h
        exit !(m >= 204 && m <= 228 && (2 * x + w - 240) ^ 2 <= 16 && (2 * y + h - 240) ^ 2 <= 16) }' \
        || bad "$f: the thing is ${w}x$h at +$x+$y, not 204 to 228 px large and centred"
done
# --- theme 8 puzzles and parts ----------------------------------------------------
# Game 8.3: every picture of svg/t8/skladacka.tsv whole (360x360), its pieces each
# at its size, and its grey outline, PNG with alpha. The pieces, each put back at
# its place, give the whole picture to the pixel, but for the 2 px dark edge along
# each cut, which lies only where the picture is; the outline has the picture's
# alpha to the pixel and only greys.
t8_pieces() { # pieces -> one "W H X Y" line a piece, as pictures.sh cuts them
    case "$1" in
        2) printf '%s\n' '180 360 0 0' '180 360 180 0' ;;
        3) printf '%s\n' '120 360 0 0' '120 360 120 0' '120 360 240 0' ;;
        4) printf '%s\n' '180 180 0 0' '180 180 180 0' '180 180 0 180' '180 180 180 180' ;;
    esac
}
t8=$media/pics/t8 tmp_t8=$padded/t8
mkdir -p "$tmp_t8"
while IFS=$'\t' read -r id _ _ _ pieces; do
    case "$id" in ''|'#'*) continue ;; esac
    expect_alpha "pics/t8/skladacka_$id.png" 360x360
    expect_alpha "pics/t8/skladacka_${id}_obrys.png" 360x360
    put=() cuts= k=0 all=1
    while read -r w h x y; do
        k=$((k + 1))
        expect_alpha "pics/t8/skladacka_${id}_$k.png" "${w}x$h"
        [ -f "$t8/skladacka_${id}_$k.png" ] || all=0
        put+=("$t8/skladacka_${id}_$k.png" -geometry "+$x+$y" -composite)
        [ "$x" -gt 0 ] && cuts+="rectangle $((x - 2)),0 $((x + 1)),359 "
        [ "$y" -gt 0 ] && cuts+="rectangle 0,$((y - 2)) 359,$((y + 1)) "
    done < <(t8_pieces "$pieces")
    [ "$k" -gt 1 ] || bad "svg/t8/skladacka.tsv: $id is cut into '$pieces' pieces"
    [ $all = 1 ] && [ -f "$t8/skladacka_$id.png" ] || continue
    /usr/bin/convert -size 360x360 xc:none -compose copy "${put[@]}" "PNG32:$tmp_t8/put.png"
    # away from the cuts, every pixel (colour and alpha) as in the whole picture
    n=$(/usr/bin/convert \( "$t8/skladacka_$id.png" -fill magenta -draw "$cuts" \) \
        \( "$tmp_t8/put.png" -fill magenta -draw "$cuts" \) -metric AE -compare -format '%[distortion]' info: 2>&1)
    [ "$n" = 0 ] || bad "the pieces of pics/t8/skladacka_$id.png put together differ from it in $n pixels"
    # the same alpha everywhere: the edges add nothing round the picture
    n=$(/usr/bin/convert \( "$t8/skladacka_$id.png" -alpha extract \) \( "$tmp_t8/put.png" -alpha extract \) \
        -metric AE -compare -format '%[distortion]' info: 2>&1)
    [ "$n" = 0 ] || bad "the pieces of pics/t8/skladacka_$id.png put together are not its shape ($n pixels)"
    # along the cuts, where the picture is opaque, the pieces are dark
    m=$(/usr/bin/convert "$tmp_t8/put.png" -background white -alpha remove -alpha off -colorspace gray \
        \( -size 360x360 xc:black -fill white -draw "$cuts" \
           \( "$t8/skladacka_$id.png" -alpha extract -threshold 99% \) -compose multiply -composite \) \
        -compose multiply -composite -format '%[fx:maxima]' info:)
    awk -v m="$m" 'BEGIN{exit !(m ~ /^[0-9.]+$/ && m < 0.2)}' || bad "the pieces of pics/t8/skladacka_$id.png have no dark edge along a cut ($m)"
    f=$t8/skladacka_${id}_obrys.png
    if [ -f "$f" ]; then
        n=$(/usr/bin/convert \( "$t8/skladacka_$id.png" -alpha extract \) \( "$f" -alpha extract \) \
            -metric AE -compare -format '%[distortion]' info: 2>&1)
        [ "$n" = 0 ] || bad "pics/t8/skladacka_${id}_obrys.png is not the picture's shape ($n pixels)"
        [ "$(/usr/bin/convert "$f" -alpha off -colorspace HSL -channel G -separate +channel -format '%[fx:maxima < 0.15]' info:)" = 1 ] \
            || bad "pics/t8/skladacka_${id}_obrys.png is not grey"
    fi
done < "$here/svg/t8/skladacka.tsv"
# Game 8.4: each picture with its part missing (300x300) and the parts (160x160).
# Drawn again from its drawing, the whole picture (the part in place, its gap
# not drawn) differs from chybi_<id> only where the part or its gap lies (3 px
# round them for the soft edges), and there in at least 400 pixels; each part's
# file has the same main colour as the part on its picture.
t8_render() { # drawing css-to-hide out.png
    printf '%s { display: none }\n' "$2" > "$tmp_t8/hide.css"
    rsvg-convert -s "$tmp_t8/hide.css" "$1" -o "$3"
}
t8_main() { # png -> its most frequent fully opaque colour but the outline's
    /usr/bin/convert "$1" -background magenta -alpha remove -alpha off \
        \( "$1" -alpha extract -threshold 99% \) -compose multiply -composite \
        -format %c histogram:info:- | grep -v -e '#000000' -e '#222222' | sort -rn | head -n 1 | grep -o '#[0-9A-F]\{6\}'
}
t8_diff() { # a.png b.png out.png: white where they differ in colour or alpha
    /usr/bin/convert \( "$1" -background magenta -alpha remove -alpha off \) \
        \( "$2" -background magenta -alpha remove -alpha off \) \
        -compose difference -composite -separate -evaluate-sequence max \
        \( \( "$1" -alpha extract \) \( "$2" -alpha extract \) -compose difference -composite \) \
        -compose lighten -composite -threshold 2% "$3"
}
for pair in hrnek:ousko dum:dvere auto:kolo kocka:ocas stul:noha konvice:hubicka oblicej:nos ptacek:zobak; do
    id=${pair%%:*} part=${pair#*:} src=$here/svg/t8/chybi_$id.svg
    expect_alpha "pics/t8/chybi_$id.png" 300x300
    expect_alpha "pics/t8/dil_$part.png" 160x160
    [ -f "$src" ] || { bad "missing svg/t8/chybi_$id.svg"; continue; }
    [ -f "$t8/chybi_$id.png" ] || continue
    t8_render "$src" .mezera "$tmp_t8/whole.png"
    t8_render "$src" '.telo, .mezera' "$tmp_t8/part.png"
    t8_render "$src" '.telo, .dil' "$tmp_t8/gap.png"
    t8_diff "$t8/chybi_$id.png" "$tmp_t8/whole.png" "$tmp_t8/diff.png"
    read -r away near < <(/usr/bin/convert "$tmp_t8/diff.png" \
        \( \( "$tmp_t8/part.png" -alpha extract \) \( "$tmp_t8/gap.png" -alpha extract \) \
           -compose lighten -composite -threshold 0 -morphology dilate disk:3 \) \
        \( -clone 0,1 -compose multiply -composite \) \
        \( -clone 1 -negate -clone 0 -compose multiply -composite \) \
        -delete 0,1 -format '%[fx:round(mean*w*h)] ' info: | awk '{ print $2, $1 }')
    [ "$away" = 0 ] || bad "pics/t8/chybi_$id.png differs from its whole picture in $away pixels away from the missing part"
    awk -v n="${near:-0}" 'BEGIN{exit !(n >= 400)}' || bad "pics/t8/chybi_$id.png shows its part missing in only ${near:-0} pixels"
    [ "$(/usr/bin/convert "$tmp_t8/gap.png" -alpha extract -format '%[fx:round(mean*w*h) >= 200]' info:)" = 1 ] \
        || bad "svg/t8/chybi_$id.svg: the part's place (class mezera) is hardly drawn"
    # The place is marked boldly in magenta (svg/t8/t8_gap.css), which no picture uses.
    marked=$(/usr/bin/convert "$t8/chybi_$id.png" -alpha off -fuzz 12% -fill black +opaque '#e0007a' \
        -fill white -opaque '#e0007a' -format '%[fx:round(mean*w*h)]' info:)
    awk -v n="$marked" 'BEGIN{exit !(n >= 300)}' || bad "pics/t8/chybi_$id.png marks the missing part's place in only $marked pixels"
    if [ -f "$t8/dil_$part.png" ]; then
        a=$(t8_main "$tmp_t8/part.png") b=$(t8_main "$t8/dil_$part.png")
        [ -n "$a" ] && [ "$a" = "$b" ] || bad "pics/t8/dil_$part.png is mainly ${b:-?}, the part on chybi_$id.png ${a:-?}"
    fi
done
expect_alpha pics/t8/dil_komin.png 160x160
# --- end of theme 8 puzzles and parts ---------------------------------------------
# --- word pictures: animals ---------------------------------------------------------
# Themes 9 and 10: each animal of the listening games, PNG with alpha on a transparent
# ground, 240x240, the drawing centred (within 2 px) and its larger side 204 to 228 px
# (85 to 95 %); myska is the very picture of mys.
for n in lev krava koza kos vosa moucha mys myska slon pavouk rak kun hroch zirafa opice \
         chobotnice had pes sova ryba motyl kocka beruska; do
    f=$media/pics/slova/$n.png
    expect_alpha "pics/slova/$n.png" 240x240
    [ -f "$f" ] || continue
    read -r tw th tx ty <<< "$(/usr/bin/convert "$f" -format '%@' info: | tr 'x+' '  ')"
    m=$((tw > th ? tw : th)) dx=$((240 - tw - 2 * tx)) dy=$((240 - th - 2 * ty))
    [ "$m" -ge 204 ] && [ "$m" -le 228 ] || bad "pics/slova/$n.png: its drawing is ${tw}x$th, its larger side not 204 to 228 px"
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || bad "pics/slova/$n.png: its drawing (${tw}x$th+$tx+$ty) is not centred"
done
[ ! -f "$media/pics/slova/mys.png" ] || [ ! -f "$media/pics/slova/myska.png" ] \
    || [ "$(/usr/bin/compare -metric AE "$media/pics/slova/mys.png" "$media/pics/slova/myska.png" null: 2>&1)" = 0 ] \
    || bad "pics/slova/myska.png is not the picture of mys.png"
# --- end of word pictures: animals ---------------------------------------------------

[ $fail = 0 ] && echo "media check: all files present, sizes, clips and their loudness fine (${#clips[@]} clips, $pupils pupils' pictures)"
exit $fail
