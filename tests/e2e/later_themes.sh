#!/usr/bin/env bash
# Plays three games of the later themes on the real program as a child would, on an X screen of
# its own, finding the cards by the board the --verbose log writes: 5.1 (a sample and four cards)
# won; the pexeso 6.1 with one miss, then every pair, won; and the socks 5.3, a drag dropped on
# empty ground (it glides home and costs nothing) and one dropped on its twin; the listening game
# 9.1, where a click while the task is said is not taken; and 10.2, where a syllable card clicked
# says itself and the cards dragged into their slots build the word. The settings file then
# holds t51=1 and t61=1.
#
# usage: later_themes.sh PROGRAM
# Needs Xvfb, openbox, xdotool, xprop (x11-utils) and ImageMagick (import, convert).
set -euo pipefail

source "$(dirname "$0")/screen.sh"

start="76 732"; back="852 732"  # the door and the back arrow of a game screen
count() { grep -c "^$1" "$log" || true; }
last() { grep "^$1" "$log" | tail -n1; }
# Waits until the log has more than COUNT lines starting with WHAT: wait_more WHAT COUNT SECONDS
wait_more() {
    local deadline=$((SECONDS + $3))
    until [ "$(count "$1")" -gt "$2" ]; do
        [ $SECONDS -lt $deadline ] || fail "the log shows no new \"$1\""
        sleep 0.05
    done
}
point() { click "${1%,*}" "${1#*,}"; }
# Presses at one point, moves there in steps with the button held, releases.
drag() {
    move_to "$1" "$2"
    xdotool mousedown 1
    for j in 1 2 3 4 5 6 7 8; do xdotool mousemove $(($1 + ($3 - $1) * j / 8)) $(($2 + ($4 - $2) * j / 8)); sleep 0.03; done
    xdotool mouseup 1
}
open_game() { # the theme's button, the game's, then the door
    click $1 $2
    sleep 0.3
    click 884 $((319 + 32 * ($3 - 1)))
    sleep 0.3
    xdotool key Return
    wait_log "show form$4" 1 10
}

start_program "$work/run.log"

# --- 5.1: the right card of eight boards -----------------------------------------------------
open_game 305 484 1 5
boards=$(count board)
click $start
for n in 1 2 3 4 5 6 7 8; do
    wait_more board "$boards" 10
    boards=$(count board)
    right=$(last board | sed 's/^board //; s/ |.*//')
    say "5.1 task $n: the right card at $right"
    sleep 0.6
    point "$right"
done
wait_log 'play \sound\goodapl.mp3' 1 10
grep -qE '^save .*\bt51=1\b' "$log" || fail "5.1 won was not saved as t51=1"
markers_are GGGGGGGGYY
click $back
wait_log "hide form5" 1 10

# --- 6.1: one miss, then the six pairs ---------------------------------------------------------
open_game 673 292 1 6
pairs=$(count pairs)
click $start
wait_more pairs "$pairs" 10
cards=($(last pairs | cut -d' ' -f2-))
say "6.1 the cards of each pair: ${cards[*]}"
point "${cards[0]}"; sleep 0.3; point "${cards[2]}"
sleep 1.5
markers_are YYYYYY
for p in 0 1 2 3 4 5; do
    point "${cards[$((2 * p))]}"; sleep 0.3; point "${cards[$((2 * p + 1))]}"; sleep 0.4
done
wait_log 'play \sound\goodapl.mp3' 2 10
grep -qE '^save .*\bt61=1\b' "$log" || fail "the pexeso won was not saved as t61=1"
click $back
wait_log "hide form6" 1 10

# --- 5.3: a drop on empty ground, then on the twin ----------------------------------------------
open_game 305 484 3 5
pieces=$(count pieces)
click $start
wait_more pieces "$pieces" 10
sleep 0.6
move=$(last pieces | awk '{print $2}')
from=${move%>*} to=${move#*>}
say "5.3 the sock at $from, its twin at $to"
drag "${from%,*}" "${from#*,}" $((${from%,*} + 250)) $((${from#*,} - 60))
sleep 1
markers_are YYYYYYYYYY
grep -q '^play \\sound\\false.mp3$' "$log" && fail "a drop on empty ground was judged"
drag "${from%,*}" "${from#*,}" "${to%,*}" "${to#*,}"
markers_are GYYYYYYYYY

click $back
wait_log "hide form5" 2 10

# --- 9.1: a listening task takes no click until it has been said ---------------------------------
open_game 673 436 1 9
boards=$(count board)
click $start
wait_more board "$boards" 10
right=$(last board | sed 's/^board //; s/ |.*//')
say "9.1 the right picture at $right, clicked while the task is said"
rights=$(count 'play \\sound\\spravne.mp3')
point "$right"
sleep 0.5
[ "$(count 'play \\sound\\spravne.mp3')" -eq "$rights" ] || fail "9.1 took an answer while its task was said"
markers_are YYYYYYYYYY
sleep 4
point "$right"
wait_more 'play \\sound\\spravne.mp3' "$rights" 5
markers_are GYYYYYYYYY
click $back
wait_log "hide form9" 1 10

# --- 10.2: a syllable card clicked says itself; the cards dragged into their slots ---------------
open_game 673 484 2 10
pieces=$(count pieces)
click $start
wait_more pieces "$pieces" 10
sleep 2.5
moves=($(last pieces | cut -d' ' -f2-))
first=${moves[0]%>*}
say "10.2 the cards and their slots: ${moves[*]}"
syllables=$(count 'play \\sound\\slabiky')
point "$first"
wait_more 'play \\sound\\slabiky' "$syllables" 5
markers_are YYYYYYYYYY
for m in "${moves[@]}"; do
    from=${m%>*} to=${m#*>}
    [ "$from" = "$to" ] && continue  # a card that belongs in no slot stays
    drag "${from%,*}" "${from#*,}" "${to%,*}" "${to#*,}"
    sleep 0.4
done
markers_are GYYYYYYYYY

end_program
grep -qx 't51=1' "$settings" || fail "the settings file does not hold t51=1"
grep -qx 't61=1' "$settings" || fail "the settings file does not hold t61=1"
say "played 5.1, 6.1, 5.3, 9.1 and 10.2 in $SECONDS s"
ok=1
