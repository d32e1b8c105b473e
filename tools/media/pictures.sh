#!/bin/bash
# Renders every picture of the program from the SVG sources under svg/.
# Needs: librsvg2-bin (rsvg-convert), imagemagick (/usr/bin/convert),
# python3, fonts-liberation, fonts-comic-neue (Debian packages).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../media}
svg=$here/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
IM=/usr/bin/convert
mkdir -p "$out/controls" "$out/pics" "$out/pupils" "$out/screen" "$out/themes"

# PNG with alpha, at the size written in the SVG (or W H given).
png() { # source.svg out.png [W H]
    if [ $# -eq 4 ]; then
        rsvg-convert -w "$3" -h "$4" -a "$1" -o "$work/r.png"
        # centre the picture on a transparent canvas of exactly W x H
        $IM "$work/r.png" -background none -gravity center -extent "$3x$4" \
            -define png:exclude-chunks=date,time "$2"
    else
        rsvg-convert "$1" -o "$2"
    fi
}

# GIF with 1-bit transparency for a picture that lies on a known coloured
# ground: the soft edges are blended with that ground, then every pixel that
# is less than half covered becomes transparent.
gif_on() { # source.svg ground out.gif [W H]
    if [ $# -eq 5 ]; then png "$1" "$work/p.png" "$4" "$5"; else png "$1" "$work/p.png"; fi
    $IM "$work/p.png" \
        \( +clone -background "$2" -alpha remove -alpha off \) \
        \( -clone 0 -alpha extract -threshold 50% \) \
        -delete 0 -compose copy_opacity -composite "$3"
}

# --- pictures of the buttons, the menu and the rating board -----------------
for n in door question mouth scissors back rating bell reset cross bellred strip helparrow; do
    png "$svg/controls/$n.svg" "$out/controls/$n.png"
done
for i in 01 02 03 04 05 06 07 08 09 10; do
    png "$svg/themes/theme$i.svg" "$out/controls/theme$i.png"
done

# --- the theme pictures once more, three times as large, for the theme screens --
for i in 01 02 03 04 05 06 07 08 09 10; do
    png "$svg/themes/theme$i.svg" "$out/themes/theme$i.png" 96 96
done

# --- the pupils' pictures, one for each line of pupils.tsv, 96x96 ------------------
while IFS=$'\t' read -r id _; do
    case "$id" in ''|'#'*) continue ;; esac
    png "$svg/pupils/$id.svg" "$out/pupils/$id.png" 96 96
done < "$here/pupils.tsv"

# --- game 1, on the light blue play area ---------------------------------------
for n in g1plane g1horse g1car; do gif_on "$svg/pics/$n.svg" '#91FBFB' "$out/pics/$n.gif"; done
gif_on "$svg/pics/house.svg" '#91FBFB' "$out/pics/g1house.gif"

# --- game 2, on black ----------------------------------------------------------
for n in g2head yel black; do gif_on "$svg/pics/$n.svg" '#000000' "$out/pics/$n.gif"; done

# --- game 3, on the olive plan; the arrows keep real alpha, since their buttons ---
# --- turn from magenta to green and an edge blended with one face would show -----
for d in back front left right; do
    for s in 1 '' 2; do gif_on "$svg/pics/g3man_$d$s.svg" '#808000' "$out/pics/g3man_$d$s.gif"; done
done
gif_on "$svg/pics/g3stop.svg" '#808000' "$out/pics/g3stop.gif"
gif_on "$svg/pics/house.svg" '#808000' "$out/pics/g3house.gif" 61 55
for d in up down left right; do png "$svg/pics/g3$d.svg" "$out/pics/g3$d.png"; done

# --- game 4, on the pink play area; the arrows keep real alpha, since their ---------
# --- buttons turn from green to red and an edge blended with green would show ----
for n in g4yellow g4blue g4red g4box; do gif_on "$svg/pics/$n.svg" '#DB15C7' "$out/pics/$n.gif"; done
for d in down left right; do png "$svg/pics/g4$d.svg" "$out/pics/g4$d.png"; done

# --- the reward, uncovered on the black window --------------------------------
gif_on "$svg/pics/smile.svg" '#000000' "$out/pics/smile.gif"

# --- theme 2, PNG with alpha: the white pictures (balloon, shapes, paint) are ----
# --- tinted by the program, the everyday objects are drawn in their colours ------
mkdir -p "$out/pics/t2"
for n in balonek kruh ctverec obdelnik trojuhelnik trojuhelnik2 trojuhelnik3 \
         hodiny talir mince okno ubrousek dlazdice znacka vlajecka syr dvere kniha tabule televize \
         hrnec hrnec_barva; do
    png "$svg/t2/$n.svg" "$out/pics/t2/$n.png"
done
# The painter's scene is one drawing; each of its layers is rendered alone, a
# stylesheet hiding every other, so all of them lie exactly over each other.
for n in pozadi strecha dvere okno komin plot slunce trava kvetina obrys; do
    printf '.layer { display: none } #%s { display: inline }\n' "$n" > "$work/layer.css"
    rsvg-convert -s "$work/layer.css" "$svg/t2/malir.svg" -o "$out/pics/t2/malir_$n.png"
done

# --- theme 5, PNG with alpha ------------------------------------------------------
# t5.tsv lists each picture: its drawing under svg/t5/, its size, a stylesheet
# that recolours, shows or hides parts of the drawing (rsvg-convert takes it as
# the user's, so it overrides the drawing's own fill and display attributes),
# and what ImageMagick does after: mirror, turn, or "shadow", every pixel
# #202020 with the drawing's own edge, so a shadow matches its picture exactly.
mkdir -p "$out/pics/t5"
while IFS=$'\t' read -r name src size style turn; do
    case "$name" in ''|'#'*) continue ;; esac
    css=()
    if [ "$style" != - ]; then printf '%s\n' "$style" > "$work/t5.css"; css=(-s "$work/t5.css"); fi
    rsvg-convert "${css[@]}" -w "${size%x*}" -h "${size#*x}" "$svg/t5/$src.svg" -o "$work/t5.png"
    ops=()
    if [ "$turn" != - ]; then
        for op in $turn; do
            if [ "$op" = shadow ]; then ops+=(-fill '#202020' -colorize 100); else ops+=("$op"); fi
        done
    fi
    $IM "$work/t5.png" "${ops[@]}" -define png:exclude-chunks=date,time "PNG32:$out/pics/t5/$name.png"
done < "$here/t5.tsv"
# The socks of game 5.3, every combination, from one template drawn by socks.py.
/usr/bin/python3 "$here/socks.py" "$work/socks"
for f in "$work"/socks/sock_*.svg; do
    rsvg-convert "$f" -o "$out/pics/t5/$(basename "$f" .svg).png"
done

# --- the 40 previews of the menu -------------------------------------------------
/usr/bin/python3 "$here/previews.py" "$svg" "$work/previews"
for f in "$work"/previews/gam*.svg; do
    n=$(basename "$f" .svg)
    rsvg-convert "$f" -o "$work/p.png"
    $IM "$work/p.png" -alpha off +dither -colors 128 "$out/screen/$n.gif"
done

# --- theme 6 (memory and attention) --------------------------------------------------
# The memory cards: a back, and every pupil's picture drawn again at 128x128 for
# the card faces; the green ring put around a difference once found; the two scene
# pairs of "Najdi rozdíl", each pair one drawing rendered twice: _a with the
# elements of class "b" hidden, _b with those of class "a" hidden, so the two
# differ only where the drawing says (check.sh compares them), opaque.
mkdir -p "$out/pics/t6"
png "$svg/t6/back.svg" "$out/pics/t6/back.png"
png "$svg/t6/ring.svg" "$out/pics/t6/ring.png"
while IFS=$'\t' read -r id _; do
    case "$id" in ''|'#'*) continue ;; esac
    png "$svg/pupils/$id.svg" "$out/pics/t6/card_$id.png" 128 128
done < "$here/pupils.tsv"
for scene in pokoj hriste; do
    for side in a b; do
        printf '.%s { display: none }\n' "$([ $side = a ] && echo b || echo a)" > "$work/side.css"
        rsvg-convert -s "$work/side.css" "$svg/t6/$scene.svg" -o "$work/s.png"
        $IM "$work/s.png" -background white -alpha remove -alpha off \
            -define png:exclude-chunks=date,time "PNG24:$out/pics/t6/${scene}_$side.png"
    done
done

# --- theme 7 (bigger, smaller, fewer, more), PNG with alpha -------------------------
# The objects of games 7.1 and 7.3: each drawn once, at its largest size, in
# svg/t7/<object>.svg, and rendered at five sizes, k = 5 as drawn and each
# smaller one 1.3 times smaller, then cut to the drawing with 1 px clear round
# it, so that the program can stand them on one line. t7.tsv lists the other
# pictures, each a drawing fitted into its size.
mkdir -p "$out/pics/t7"
for obj in mic jablko pejsek strom vez dort had tuzka medvidek hrnek rybka; do
    for k in 1 2 3 4 5; do
        zoom=$(awk -v k="$k" 'BEGIN { printf "%.6f", 1.3 ^ (k - 5) }')
        rsvg-convert -z "$zoom" "$svg/t7/$obj.svg" -o "$work/t7.png"
        $IM "$work/t7.png" -trim +repage -bordercolor none -border 1 \
            -define png:exclude-chunks=date,time "PNG32:$out/pics/t7/size_${obj}_$k.png"
    done
done
while IFS=$'\t' read -r name src size style; do
    case "$name" in ''|'#'*) continue ;; esac
    css=()
    if [ "$style" != - ]; then printf '%s\n' "$style" > "$work/t7.css"; css=(-s "$work/t7.css"); fi
    rsvg-convert "${css[@]}" -w "${size%x*}" -h "${size#*x}" -a "$svg/t7/$src.svg" -o "$work/t7.png"
    $IM "$work/t7.png" -background none -gravity center -extent "$size" \
        -define png:exclude-chunks=date,time "PNG32:$out/pics/t7/$name.png"
done < "$here/t7.tsv"
# --- theme 3 (order: first, last ...) -----------------------------------------------
# t3.tsv lists each picture: its drawing under svg/t3/, rendered at its own size,
# and a stylesheet that shows one part of it (the wagon's front side, one step of
# a story: every step of a story is one drawing, so the steps match each other).
mkdir -p "$out/pics/t3"
while IFS=$'\t' read -r name src style; do
    case "$name" in ''|'#'*) continue ;; esac
    css=()
    if [ "$style" != - ]; then printf '%s\n' "$style" > "$work/t3.css"; css=(-s "$work/t3.css"); fi
    rsvg-convert "${css[@]}" "$svg/t3/$src.svg" -o "$work/t3.png"
    $IM "$work/t3.png" -define png:exclude-chunks=date,time "PNG32:$out/pics/t3/$name.png"
done < "$here/t3.tsv"
# --- theme 4 (positions in space), under pics/t4/ ------------------------------------
# A drawing of several pictures keeps each in a group of class "layer"; t4_layer
# renders one of them alone (a stylesheet hides the others), so pictures of one
# drawing lie exactly over each other and share every shape they have in common.
mkdir -p "$out/pics/t4"
t4_layer() { # source.svg layer-id out.png
    printf '.layer { display: none } #%s { display: inline }\n' "$2" > "$work/t4.css"
    rsvg-convert -s "$work/t4.css" "$1" -o "$work/t4.png"
    $IM "$work/t4.png" -define png:exclude-chunks=date,time "PNG32:$3"
}
# Game 4.1: the kitten and the box in eight places, 260x260 with alpha.
for rel in v na vedle pod nad mezi pred za; do
    t4_layer "$svg/t4/kote.svg" "$rel" "$out/pics/t4/kote_$rel.png"
done
# Game 4.3: the garden, opaque.
rsvg-convert "$svg/t4/zahrada.svg" -o "$work/t4.png"
$IM "$work/t4.png" -background white -alpha remove -alpha off \
    -define png:exclude-chunks=date,time "PNG24:$out/pics/t4/zahrada.png"
# Game 4.4: the hiding game's scene, opaque, and each animal in its hiding place cut
# out of a layer as large as the scene at its hot spot (written in the drawing), so
# vykuk_<animal>.png is the spot's size and the program draws it exactly there.
printf '.layer { display: none } #scena { display: inline }\n' > "$work/t4.css"
rsvg-convert -s "$work/t4.css" "$svg/t4/schovka.svg" -o "$work/t4.png"
$IM "$work/t4.png" -background white -alpha remove -alpha off \
    -define png:exclude-chunks=date,time "PNG24:$out/pics/t4/schovka.png"
for pair in liska:za_strom jezek:v_sudu sova:na_strome zajic:pod_autem kocka:na_aute \
            myska:pod_stolem pes:za_sudem zaba:mezi_sudem_stromem; do
    animal=${pair%%:*} spot=${pair#*:}
    read -r x y w h < <(sed -n "s/^ *<!-- spot $spot \([0-9]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) -->\$/\1 \2 \3 \4/p" "$svg/t4/schovka.svg")
    t4_layer "$svg/t4/schovka.svg" "vykuk_$animal" "$work/t4-layer.png"
    $IM "$work/t4-layer.png" -crop "${w}x$h+$x+$y" +repage \
        -define png:exclude-chunks=date,time "PNG32:$out/pics/t4/vykuk_$animal.png"
done
# Game 4.2: the room (opaque), the armchair alone and the toy box's front alone
# (with alpha, drawn by the program over a thing put behind the armchair or into
# the box), all three 900x440 and lying over each other; the eight things, 90x90.
t4_layer "$svg/t4/pokoj.svg" pokoj "$work/t4-room.png"
$IM "$work/t4-room.png" -background white -alpha remove -alpha off \
    -define png:exclude-chunks=date,time "PNG24:$out/pics/t4/pokoj.png"
t4_layer "$svg/t4/pokoj.svg" kreslo "$out/pics/t4/pokoj_kreslo.png"
t4_layer "$svg/t4/pokoj.svg" krabice "$out/pics/t4/pokoj_krabice.png"
for n in mic kniha auticko medvidek panenka kostka balon boty; do
    t4_layer "$svg/t4/veci.svg" "$n" "$out/pics/t4/vec_$n.png"
done
# --- word pictures: animals (themes 9 and 10), under pics/slova/ ----------------------
# PNG with alpha, 240x240, one a word of words.tsv. Each drawing is measured at four
# times its size, then drawn again at the zoom that brings its larger side to 216 px
# (90 %), cut to its edge and centred; drawn, not enlarged, so the outlines stay sharp.
# myska is the drawing of mys; pes, sova, ryba, motyl, kocka and beruska are the
# pupils' pictures, zirafa the giraffe of theme 5, each with a stylesheet that thins
# their outlines, drawn for 96 px and 160 px, to the 4 px of the other word pictures.
mkdir -p "$out/pics/slova"
cat > "$work/zvirata96.css" <<'CSS'
[stroke-width="1.5"] { stroke-width: 0.9 }
[stroke-width="2"] { stroke-width: 1.1 }
[stroke-width="2.5"] { stroke-width: 1.4 }
[stroke-width="3"] { stroke-width: 1.65 }
[stroke-width="3.5"] { stroke-width: 2 }
[stroke-width="12"] { stroke-width: 9.3 }
CSS
cat > "$work/zvirata160.css" <<'CSS'
[stroke-width="1.6"] { stroke-width: 1.1 }
[stroke-width="2.4"] { stroke-width: 1.7 }
[stroke-width="3"] { stroke-width: 2.2 }
CSS
zvire_png() { # source.svg id [stylesheet]
    local css=() w h m s
    if [ $# -eq 3 ]; then css=(-s "$3"); fi
    rsvg-convert "${css[@]}" -w 960 -h 960 -a "$1" -o "$work/zvire.png"
    read -r w h <<< "$($IM "$work/zvire.png" -trim -format '%w %h' info:)"
    m=$((w > h ? w : h))
    s=$(((960 * 216 + m / 2) / m))
    rsvg-convert "${css[@]}" -w "$s" -h "$s" -a "$1" -o "$work/zvire.png"
    $IM "$work/zvire.png" -trim +repage -background none -gravity center -extent 240x240 \
        -define png:exclude-chunks=date,time "PNG32:$out/pics/slova/$2.png"
}
for n in lev krava koza kos vosa moucha mys slon pavouk rak kun hroch opice chobotnice had; do
    zvire_png "$svg/slova/$n.svg" "$n"
done
zvire_png "$svg/slova/mys.svg" myska
for pair in pes:dog sova:owl ryba:fish motyl:butterfly kocka:cat beruska:ladybird; do
    zvire_png "$svg/pupils/${pair#*:}.svg" "${pair%%:*}" "$work/zvirata96.css"
done
zvire_png "$svg/t5/giraffe.svg" zirafa "$work/zvirata160.css"
# --- end of word pictures: animals --------------------------------------------------------
