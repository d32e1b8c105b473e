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
# stylesheet hiding every other, so all of them lie exactly over each other,
# then cut to the part it draws: the file keeps where that part lies on the
# canvas as its page offset (check.sh compares it with the program's table).
# The paper is plain white and drawn by the program.
for n in strecha dvere okno komin plot slunce trava kvetina obrys; do
    printf '.layer { display: none } #%s { display: inline }\n' "$n" > "$work/layer.css"
    rsvg-convert -s "$work/layer.css" "$svg/t2/malir.svg" -o "$work/layer.png"
    drawn=$($IM "$work/layer.png" -alpha extract -format '%@' info:)
    $IM "$work/layer.png" -crop "$drawn" -define png:exclude-chunks=date,time "PNG32:$out/pics/t2/malir_$n.png"
done
rm -f "$out/pics/t2/malir_pozadi.png"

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

# --- theme 10 cards and theme 8 rows, PNG with alpha ----------------------------------
# The letter and syllable cards are set in one plain upright face with no serifs,
# as the first-grade primers print them (Liberation Sans Bold: its J stands on the
# line, I and L, O and U stay far apart), dark navy. The sizes are measured on the
# rendered ink, so they do not hang on the face's metrics: a letter's capital is
# 130 px tall, its ink centred on the 180x180 transparent card, made smaller only
# where it would come closer than 8 px to an edge (the háček of Š, CH side by side);
# a syllable's capitals are 70 px tall, their middle in the middle of the cream card.
mkdir -p "$out/pics/t10" "$out/pics/t8"
face=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
[ -f "$face" ] || { echo "pictures.sh: $face is missing (fonts-liberation)" >&2; exit 1; }
navy='#1B1F4A'
ink_box() { # text pointsize -> "W H X Y" of its ink set with the baseline at y = 400
    $IM -size 1400x600 xc:none -font "$face" -pointsize "$2" -fill black -annotate +100+400 "$1" \
        -format '%@' info: | tr 'x+' '  '
}
cap_size() { # cap height in px -> the pointsize that gives it
    local w h x y
    read -r w h x y <<< "$(ink_box H 200)"
    awk -v c="$1" -v h="$h" 'BEGIN { printf "%.3f", 200 * c / h }'
}
write() { # image-options... out.png: a PNG with alpha, without the time in it
    $IM "${@:1:$#-1}" -define png:exclude-chunks=date,time "PNG32:${!#}"
}
# Games 10.3 and 10.4: one capital letter (CH the two letters) on a card of its own.
pt=$(cap_size 130)
for pair in a:A e:E i:I o:O u:U m:M l:L s:S p:P j:J t:T n:N r:R sh:Š ch:CH; do
    id=${pair%%:*} text=${pair#*:}
    read -r w h _ _ <<< "$(ink_box "$text" "$pt")"
    p=$(awk -v p="$pt" -v w="$w" -v h="$h" 'BEGIN { s = 1; if (164 / w < s) s = 164 / w; if (164 / h < s) s = 164 / h
                                                   printf "%.3f", p * s }')
    write -size 1400x600 xc:none -font "$face" -pointsize "$p" -fill "$navy" -annotate +100+400 "$text" \
        -trim +repage -background none -gravity center -extent 180x180 "$out/pics/t10/pismeno_$id.png"
done
# Game 10.2: the syllable cards, 200x130, and the empty slot they are put into.
pt=$(cap_size 70)
read -r _ caph _ capy <<< "$(ink_box H "$pt")"
cat > "$work/card.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130">
  <rect x="2" y="2" width="196" height="126" rx="18" fill="#FFF8E7" stroke="$navy" stroke-width="4"/>
</svg>
SVG
rsvg-convert "$work/card.svg" -o "$work/card.png"
for s in ko lo ry ba ru ka no ha du so va ra ke ta ja ho da ma le po se to; do
    text=${s^^}
    read -r w _ x _ <<< "$(ink_box "$text" "$pt")"
    # a band 130 px tall round the middle of the capitals, cut to the ink's width
    write "$work/card.png" \
        \( -size 1400x600 xc:none -font "$face" -pointsize "$pt" -fill "$navy" -annotate +100+400 "$text" \
           -crop "${w}x130+$x+$((capy + caph / 2 - 65))" +repage \) \
        -gravity center -composite "$out/pics/t10/slabika_$s.png"
done
cat > "$work/slot.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130">
  <rect x="3" y="3" width="194" height="124" rx="18" fill="#FFFFFF" fill-opacity="0.22"
        stroke="#FFFFFF" stroke-opacity="0.9" stroke-width="4" stroke-dasharray="14 9" stroke-linecap="round"/>
</svg>
SVG
rsvg-convert "$work/slot.svg" -o "$work/slot.png"
write "$work/slot.png" "$out/pics/t10/slabika_misto.png"
# Game 10.1: the answer buttons, 1 to 4 orange circles of 44 px in a row, and the
# clapping hands.
circle() { # cx cy fill
    printf '<circle cx="%s" cy="%s" r="20.5" fill="%s" stroke="#222" stroke-width="3"/>\n' "$@"
}
for n in 1 2 3 4; do
    {
        echo '<svg xmlns="http://www.w3.org/2000/svg" width="220" height="120">'
        for k in $(seq "$n"); do circle $((110 + 52 * k - 26 * (n + 1))) 60 '#F08A24'; done
        echo '</svg>'
    } > "$work/kruzky.svg"
    rsvg-convert "$work/kruzky.svg" -o "$work/kruzky.png"
    write "$work/kruzky.png" "$out/pics/t10/kruzky_$n.png"
    # The same button as the word is said after a wrong answer: the first $lit circles lit,
    # one a syllable.
    for lit in $(seq "$n"); do
        {
            echo '<svg xmlns="http://www.w3.org/2000/svg" width="220" height="120">'
            for k in $(seq "$n"); do
                if [ "$k" -le "$lit" ]; then
                    printf '<circle cx="%s" cy="60" r="25" fill="#FFF3A0"/>\n' $((110 + 52 * k - 26 * (n + 1)))
                    circle $((110 + 52 * k - 26 * (n + 1))) 60 '#FFD800'
                else
                    circle $((110 + 52 * k - 26 * (n + 1))) 60 '#F08A24'
                fi
            done
            echo '</svg>'
        } > "$work/kruzky.svg"
        rsvg-convert "$work/kruzky.svg" -o "$work/kruzky.png"
        write "$work/kruzky.png" "$out/pics/t10/kruzky_${n}_$lit.png"
    done
done
rsvg-convert "$svg/t10/tleskani.svg" -o "$work/tleskani.png"
write "$work/tleskani.png" "$out/pics/t10/tleskani.png"
# Theme 8, games 8.1 and 8.2: the question mark at the row's end, 1 to 4 dark red
# dots of 44 px placed as on a die, and the four fruits (the drawings of theme 7),
# each 200x200.
# The question mark has a cream rim 4 px wide, so that it shows on the dark
# ground of the theme as well as on a light card (where the rim is not seen).
pt=$(cap_size 150)
write -size 1400x600 xc:none -font "$face" -pointsize "$pt" -fill '#FFF8E7' -stroke '#FFF8E7' -strokewidth 8 \
    -annotate +100+400 '?' -stroke none -fill "$navy" -annotate +100+400 '?' -trim +repage -background none -gravity center -extent 200x200 "$out/pics/t8/otaznik.png"
for pips in 1:'100,100' 2:'148,52 52,148' 3:'148,52 100,100 52,148' 4:'52,52 148,52 52,148 148,148'; do
    {
        echo '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">'
        for at in ${pips#*:}; do circle "${at%,*}" "${at#*,}" '#A3161A'; done
        echo '</svg>'
    } > "$work/tecky.svg"
    rsvg-convert "$work/tecky.svg" -o "$work/tecky.png"
    write "$work/tecky.png" "$out/pics/t8/tecky_${pips%%:*}.png"
done
for fruit in jablko hruska svestka jahoda; do
    rsvg-convert -w 170 -h 170 -a "$svg/t7/$fruit.svg" -o "$work/ovoce.png"
    write "$work/ovoce.png" -background none -gravity center -extent 200x200 "$out/pics/t8/ovoce_$fruit.png"
done
# --- word pictures (themes 9 and 10), under pics/slova/ ---------------------------------
# PNG with alpha, 240x240, one a word of words.tsv. Each drawing is measured at four
# times its size, then drawn again at the zoom that brings its larger side to 216 px
# (90 %), cut to its edge and centred: drawn, not enlarged, so the outlines stay sharp.
# The pupils' pictures drawn again here (drawn for 96 px) are thinned by slova_thin.css,
# the giraffe of theme 5 (drawn for 160 px) by giraffe_thin.css, to the 4 px outlines of
# the other word pictures.
mkdir -p "$out/pics/slova"
word_png() { # source.svg id [stylesheet]
    local css=() w h m s
    if [ $# -eq 3 ]; then css=(-s "$3"); fi
    rsvg-convert "${css[@]}" -w 960 -h 960 -a "$1" -o "$work/word.png"
    read -r w h <<< "$($IM "$work/word.png" -trim -format '%w %h' info:)"
    m=$((w > h ? w : h))
    s=$(((960 * 216 + m / 2) / m))
    rsvg-convert "${css[@]}" -w "$s" -h "$s" -a "$1" -o "$work/word.png"
    $IM "$work/word.png" -trim +repage -background none -gravity center -extent 240x240 \
        -define png:exclude-chunks=date,time "PNG32:$out/pics/slova/$2.png"
}
# nature and body; domek is the house of dum
for n in les sad louka trava dub hrad zub nos ucho oko ruka noha kamen mouka iglu; do
    word_png "$svg/slova/$n.svg" "$n"
done
for pair in duha:rainbow slunce:sun strom:tree dum:house domek:house; do
    word_png "$svg/pupils/${pair#*:}.svg" "${pair%%:*}" "$svg/slova/slova_thin.css"
done
# things and food
for id in kolo kosh kosa miska mydlo ananas okno balon lampa shala meloun syr paprika mic stul jahoda; do
    word_png "$svg/slova/$id.svg" "$id"
done
for pair in klic:key raketa:rocket jablko:apple auto:car; do
    word_png "$svg/pupils/${pair#*:}.svg" "${pair%%:*}" "$svg/slova/slova_thin.css"
done
# animals; myska is the mouse of mys
for n in lev krava koza kos vosa moucha mys slon pavouk rak kun hroch opice chobotnice had; do
    word_png "$svg/slova/$n.svg" "$n"
done
word_png "$svg/slova/mys.svg" myska
for pair in pes:dog sova:owl ryba:fish motyl:butterfly kocka:cat beruska:ladybird; do
    word_png "$svg/pupils/${pair#*:}.svg" "${pair%%:*}" "$svg/slova/slova_thin.css"
done
word_png "$svg/t5/giraffe.svg" zirafa "$svg/slova/giraffe_thin.css"
# --- end of word pictures -------------------------------------------------------------
# --- theme 8 puzzles and parts, under pics/t8/ ----------------------------------------
# Game 8.3: each picture of svg/t8/skladacka.tsv drawn 360x360 (its drawing set in
# the viewBox that fills the square, turned if the line says so), then cut with
# straight cuts: 2 halves (180x360), 3 strips (120x360) or 4 quarters (180x180,
# TL TR BL BR). Each piece gets a 2 px dark edge along its cuts, only where the
# picture is (its alpha kept), so that the pieces read as pieces; _obrys is the
# picture's silhouette in light grey with the cut lines drawn a little darker.
mkdir -p "$out/pics/t8"
t8_cuts() { # pieces -> one "W H X Y" line a piece
    case "$1" in
        2) printf '%s\n' '180 360 0 0' '180 360 180 0' ;;
        3) printf '%s\n' '120 360 0 0' '120 360 120 0' '120 360 240 0' ;;
        4) printf '%s\n' '180 180 0 0' '180 180 180 0' '180 180 0 180' '180 180 180 180' ;;
    esac
}
t8_bands() { # W H X Y -> ImageMagick rectangles along the sides that are cuts
    local r=()
    [ "$3" -gt 0 ] && r+=("rectangle 0,0 1,$(($2 - 1))")
    [ $(($3 + $1)) -lt 360 ] && r+=("rectangle $(($1 - 2)),0 $(($1 - 1)),$(($2 - 1))")
    [ "$4" -gt 0 ] && r+=("rectangle 0,0 $(($1 - 1)),1")
    [ $(($4 + $2)) -lt 360 ] && r+=("rectangle 0,$(($2 - 2)) $(($1 - 1)),$(($2 - 1))")
    printf '%s ' "${r[@]}"
}
while IFS=$'\t' read -r id src box turn pieces; do
    case "$id" in ''|'#'*) continue ;; esac
    [ "$turn" = - ] && turn=
    { printf '<svg xmlns="http://www.w3.org/2000/svg" width="360" height="360" viewBox="%s"><g transform="%s">\n' "$box" "$turn"
      sed '1d;$d' "$svg/$src"
      printf '</g></svg>\n'; } > "$work/t8.svg"
    rsvg-convert "$work/t8.svg" -o "$work/t8.png"
    whole=$out/pics/t8/skladacka_$id.png
    $IM "$work/t8.png" -define png:exclude-chunks=date,time "PNG32:$whole"
    k=0 lines=
    while read -r w h x y; do
        k=$((k + 1))
        $IM "$whole" -crop "${w}x$h+$x+$y" +repage "$work/piece.png"
        $IM -size "${w}x$h" xc:black -fill white -draw "$(t8_bands "$w" "$h" "$x" "$y")" "$work/band.png"
        $IM "$work/piece.png" \( -clone 0 -alpha extract \) \
            \( -clone 0 -alpha off \( +clone -fill '#222222' -colorize 100 \) "$work/band.png" -composite \) \
            -delete 0 +swap -alpha off -compose copy_opacity -composite \
            -define png:exclude-chunks=date,time "PNG32:$out/pics/t8/skladacka_${id}_$k.png"
        [ "$x" -gt 0 ] && lines+="rectangle $((x - 1)),0 $x,359 "
        [ "$y" -gt 0 ] && lines+="rectangle 0,$((y - 1)) 359,$y "
    done < <(t8_cuts "$pieces")
    $IM "$whole" \( -clone 0 -alpha extract \) \
        \( -size 360x360 xc:'#C8C8D0' -fill '#9C9CAC' -draw "$lines" \) \
        -delete 0 +swap -compose copy_opacity -composite \
        -define png:exclude-chunks=date,time "PNG32:$out/pics/t8/skladacka_${id}_obrys.png"
done < "$svg/t8/skladacka.tsv"
# Game 8.4: each picture with one part missing, 300x300: its drawing holds the
# picture (class telo), the part (class dil) and the part's place, dashed or a bare
# doorway (class mezera); chybi_<id> is drawn without the part, its place white with a
# bold magenta dashed edge (t8_gap.css), a colour none of the pictures uses, so that a
# child sees at once where something is missing. The parts, 160x160, are each drawn
# alone (svg/t8/dil_<part>.svg) with the same shape and colours.
for id in hrnek dum auto kocka stul konvice oblicej ptacek; do
    cat "$svg/t8/t8_gap.css" > "$work/t8.css"
    rsvg-convert -s "$work/t8.css" "$svg/t8/chybi_$id.svg" -o "$work/t8.png"
    $IM "$work/t8.png" -define png:exclude-chunks=date,time "PNG32:$out/pics/t8/chybi_$id.png"
done
for part in ousko dvere kolo ocas noha hubicka nos zobak komin; do
    rsvg-convert "$svg/t8/dil_$part.svg" -o "$work/t8.png"
    $IM "$work/t8.png" -define png:exclude-chunks=date,time "PNG32:$out/pics/t8/dil_$part.png"
done
# --- end of theme 8 puzzles and parts ------------------------------------------------
