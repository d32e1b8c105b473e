#!/usr/bin/env bash
# Plays game 1 on the real program as a child would: on an X screen of its own with a window
# manager, with nothing but mouse clicks and keys, reading nothing but the screen, the --verbose
# log and the settings file. The first run wins the game and finds its green circle on the
# rating board and t11=1 in the settings; the second run, on the same settings, loses it and
# finds t11=0.
#
# usage: game1.sh PROGRAM
# Needs Xvfb, openbox, xdotool, xprop (x11-utils) and ImageMagick (import, convert).
set -euo pipefail

source "$(dirname "$0")/screen.sh"

# The spoken tasks of game 1 so far, and the number of the last one (1 to 8, as its clip names it).
task_lines() { grep -cE '^play \\sound\\s1\\g01[1-8]\.mp3$' "$log" || true; }
last_task() { grep -E '^play \\sound\\s1\\g01[1-8]\.mp3$' "$log" | tail -n1 | sed -E 's/.*g01([1-8])\.mp3$/\1/'; }
wait_tasks() { # COUNT SECONDS
    local deadline=$((SECONDS + $2))
    until [ "$(task_lines)" -ge "$1" ]; do
        [ $SECONDS -lt $deadline ] || fail "task $1 was never spoken"
        sleep 0.05
    done
}

# --- the places on the screen (pixels; 15 twips to a pixel) -----------------------------------
# The sixteen pictures of game 1 inside its play area at (600, 600), as the game's tables place
# them: kind (air dum kun car) and quarter (1 top left, 2 bottom left, 3 top right, 4 bottom right).
declare -A place
picture() { # kind quarter left top width height (twips inside the play area)
    place[$1$2]="$(((600 + $3 + $5 / 2) / 15)) $(((600 + $4 + $6 / 2) / 15))"
}
picture air 1 0 0 3750 1575;        picture air 2 120 6000 3750 1575
picture air 3 10320 0 3750 1575;    picture air 4 10200 5880 3750 1575
picture dum 1 0 1680 1860 1575;     picture dum 2 0 7680 1860 1575
picture dum 3 12360 1680 1860 1575; picture dum 4 12240 7680 1860 1575
picture kun 1 3600 1440 750 1125;   picture kun 2 3720 7920 750 1125
picture kun 3 11160 1800 750 1125;  picture kun 4 10920 7920 750 1125
picture car 1 2160 1560 1200 630;   picture car 2 2160 8400 1200 630
picture car 3 9600 2280 1200 630;   picture car 4 9360 8400 1200 630
# The right picture of each task, by the number of its clip g011 .. g018.
right=(x air1 dum1 kun2 dum2 car3 kun3 car4 air4)
# A wrong one: the same kind in the quarter across.
wrong=(x air4 dum4 kun3 dum3 car2 kun2 car1 air1)

theme1="305 292"; game1="884 319"   # menu: tema(1), info1
start="76 732"; board="900 732"     # game screen: the door, the exclamation mark
circle11="416,184"; circle12="448,184"  # rating board: row 1, games 1 and 2

open_game1() {
    click $theme1
    wait_screen "theme 1 chosen" 10 200,285=FFFF00
    click $game1
    # The preview opens over the theme buttons.
    wait_screen "the preview of game 1" 10 200,285=!FFFF00 300,300=!FFFF00 410,305=!FFFF00
    xdotool key Return
    wait_log "show form1" 1 10
    wait_screen "game 1's play area" 10 500,350=91FBFB 20,20=000000
    click $start
    wait_tasks 1 10
}


# --- first run: every task right --------------------------------------------------------------
started=$SECONDS
start_program "$work/run1.log"
open_game1
for n in 1 2 3 4 5 6 7 8; do
    task=$(last_task)
    say "task $n: clip g01$task, the right picture ${right[$task]}"
    click ${place[${right[$task]}]}
    # The child hears the next task before answering: a press within the double-click time of
    # the one that gave it is not judged.
    if [ $n -lt 8 ]; then wait_tasks $((n + 1)) 10; sleep 0.6; fi
done
wait_log 'play \sound\goodapl.mp3' 1 10
grep -qE '^save .*\bt11=1\b' "$log" || fail "the won game was not saved as t11=1"
# The play area has gone: the window is black with the smiling face in its middle.
wait_screen "the black window with the reward" 10 \
    60,60=000000 960,60=000000 60,640=000000 960,640=000000 474,180=FFD21F 380,220=FFD21F
markers_are GGGGGGGGYY
click $board
wait_log "show form12" 1 10
wait_screen "the first circle of row 1 green" 10 $circle11=00FF00 $circle12=FF0000
end_program
grep -qx 't11=1' "$settings" || fail "the settings file does not hold t11=1: $(grep t11 "$settings")"
say "won and stored in $((SECONDS - started)) s"

# --- second run, on the same settings: three of the first eight wrong, then right ones ---------
started=$SECONDS
start_program "$work/run2.log"
open_game1
for n in 1 2 3 4 5 6 7 8 9 10; do
    task=$(last_task)
    if [ $n -le 3 ]; then
        say "task $n: clip g01$task, a wrong picture ${wrong[$task]}"
        click ${place[${wrong[$task]}]}
        wait_log 'play \sound\false.mp3' $n 10
    else
        say "task $n: clip g01$task, the right picture ${right[$task]}"
        click ${place[${right[$task]}]}
    fi
    if [ $n -lt 10 ]; then wait_tasks $((n + 1)) 10; sleep 0.6; fi
done
wait_log 'play \sound\gznovu.mp3' 1 10
grep -qE '^save .*\bt11=0\b' "$log" || fail "the lost game was not saved as t11=0"
markers_are RRRGGGGGGG
click $board
wait_screen "the first circle of row 1 red" 10 $circle11=FF0000
end_program
grep -qx 't11=0' "$settings" || fail "the settings file does not hold t11=0: $(grep t11 "$settings")"
say "lost and stored in $((SECONDS - started)) s"
ok=1
