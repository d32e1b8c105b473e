#!/usr/bin/env bash
# A class of three plays on the real program, each signed in by a picture: Anička wins 5.1,
# Petr loses it answering wrong every time, Eva answers one wrong and one right and leaves.
# The teacher's view then shows exactly that: theme 5 played three times and won once, and
# each pupil's 5.1 dot green, red and grey; the exported answers hold each click the script
# made, right or wrong.
#
# usage: record.sh PROGRAM
# Needs Xvfb, openbox, xdotool, xprop (x11-utils) and ImageMagick (import, convert).
set -euo pipefail

source "$(dirname "$0")/screen.sh"

start="76 732"; back="852 732"
count() { grep -c "^$1" "$log" || true; }
last() { grep "^$1" "$log" | tail -n1; }
wait_more() {
    local deadline=$((SECONDS + $3))
    until [ "$(count "$1")" -gt "$2" ]; do
        [ $SECONDS -lt $deadline ] || fail "the log shows no new \"$1\""
        sleep 0.05
    done
}
point() { click "${1%,*}" "${1#*,}"; }
class() { XDG_CONFIG_HOME=$config "$program" "$@" >>"$work/class.log" 2>&1 || fail "tulimora $* failed: $(cat "$work/class.log")"; }

class --add-pupil Anička --picture fox
class --add-pupil Petr --picture cat
class --add-pupil Eva --picture owl
class --set-teacher-pin 2468

# Signs pupil N (0, 1, 2) in, opens 5.1 and presses Start.
play_51() {
    start_program "$work/run$1.log"
    wait_log "show frmSignIn" 1 10
    sleep 0.5
    click $((392 + 120 * $1)) 152
    wait_log "hide frmSignIn" 1 10
    sleep 0.5
    click 305 484
    sleep 0.3
    click 884 319
    sleep 0.3
    xdotool key Return
    wait_log "show form5" 1 10
    boards=$(count board)
    click $start
}
# Answers the next task: right or wrong.
answer() {
    wait_more board "$boards" 15
    boards=$(count board)
    local line; line=$(last board)
    sleep 0.6
    if [ "$1" = right ]; then point "$(echo "$line" | sed 's/^board //; s/ |.*//')"
    else point "$(echo "$line" | sed 's/.*| //; s/ .*//')"; fi
}

play_51 0
for n in 1 2 3 4 5 6 7 8; do answer right; done
wait_log 'play \sound\goodapl.mp3' 1 10
click $back; wait_log "hide form5" 1 10; end_program

play_51 1
for n in 1 2 3 4 5 6 7 8 9 10; do answer wrong; sleep 2; done
wait_log 'play \sound\gznovu.mp3' 1 15
click $back; wait_log "hide form5" 1 10; end_program

play_51 2
answer wrong; sleep 2.2; answer right; sleep 1
click $back; wait_log "hide form5" 1 10; end_program

# The teacher's view.
log=$work/teacher.log
XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy "$program" --teacher --verbose 2>"$log" &
program_pid=$!
wait_log "show frmTeacher" 1 20
sleep 1
xdotool type --delay 80 2468; xdotool key Return
sleep 1
click 748 34
wait_log "show frmRecord" 1 10
# Theme 5: three plays (the longest bar, blue) of which one won (green, a third of it).
wait_screen "theme 5 played three times, won once" 10 500,238=00C000 700,238=4080FF 560,238=00C000 600,238=4080FF
cp "$shot" "$work/class-view.png"
dot() { wait_screen "$1's game 5.1 as $2" 10 446,246="$2"; }
click 62 108; dot Anička 00C000; cp "$shot" "$work/pupil-view.png"
click 158 108; dot Petr FF3030
click 62 138; dot Eva A0A0A0
[ -n "${KEEP_SHOTS:-}" ] && cp "$work/class-view.png" "$work/pupil-view.png" "$KEEP_SHOTS/"
click 950 30; sleep 0.5
stop "$program_pid"; program_pid=''

# The answers as the script gave them: 8 right; 10 wrong; 1 wrong and 1 right.
class --export-answers "$work/answers.csv"
rows() { grep -c "^$1;.*;$2;[0-9,]*"$'\r'"\$" "$work/answers.csv" || true; }
[ "$(rows 1 ano)" = 8 ] && [ "$(rows 1 ne)" = 0 ] || fail "Anička's answers: $(rows 1 ano) right, $(rows 1 ne) wrong"
[ "$(rows 2 ano)" = 0 ] && [ "$(rows 2 ne)" = 10 ] || fail "Petr's answers: $(rows 2 ano) right, $(rows 2 ne) wrong"
[ "$(rows 3 ano)" = 1 ] && [ "$(rows 3 ne)" = 1 ] || fail "Eva's answers: $(rows 3 ano) right, $(rows 3 ne) wrong"
say "a class of three played 5.1 and the teacher's view shows it, in $SECONDS s"
ok=1
