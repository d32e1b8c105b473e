#!/usr/bin/env bash
# The teacher's own voice on the real program: on the teacher's screen a take of 9.2's task of
# the lone sound m is recorded from a prepared sound fed to SDL's disk driver as the microphone,
# and kept; in 9.2 the log then shows the take played for that task, and the listening lock
# lasts the take's six seconds rather than the shipped clip's five. Given back to the synthetic
# voice, the shipped clip plays again.
#
# usage: own_voice.sh PROGRAM
# Needs Xvfb, openbox, xdotool, xprop (x11-utils), ImageMagick and python3.
set -euo pipefail

source "$(dirname "$0")/screen.sh"

clip='\sound\s9\g2_01.mp3'
take_s=6.2  # the take as kept: six seconds of voice and a margin at each end
pin=4801

# The microphone: 0.4 s of a quiet room, 6 s of a voice (a tone that swells and fades like
# speech), then silence, as raw mono floats at 44.1 kHz.
python3 - "$work/mic.raw" <<'PY'
import math, struct, sys
rate = 44100
room = [0.0004 * math.sin(i * 0.37) for i in range(int(0.4 * rate))]
voice = [0.25 * math.sin(2 * math.pi * 180 * i / rate) * (0.6 + 0.4 * math.sin(2 * math.pi * 3 * i / rate))
         for i in range(6 * rate)]
open(sys.argv[1], "wb").write(struct.pack("<%df" % (len(room) + len(voice)), *(room + voice)))
PY

run() { # log, arguments...: the program on the disk driver, heard by no one
    log=$1
    shift
    : >"$log"
    XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" \
        SDL_DISKAUDIOFILEIN="$work/mic.raw" "$program" --verbose "$@" 2>"$log" &
    program_pid=$!
}
finish() {
    stop "$program_pid"
    program_pid=''
}

XDG_CONFIG_HOME=$config "$program" --set-teacher-pin $pin >/dev/null
# The clip's place in the teacher's list: the list the command line prints, in the same order.
index=$(( $(XDG_CONFIG_HOME=$config "$program" --list-voice | cut -f3 | grep -nxF "$clip" | cut -d: -f1) - 1 ))
[ "$index" -ge 0 ] || fail "--list-voice does not list $clip"
page=$((index / 15)) row=$((index % 15))

# Opens the voice screen behind the PIN and chooses the clip.
open_voice_screen() {
    run "$1" --teacher
    wait_log "show frmTeacher" 1 20
    sleep 0.5
    xdotool type --delay 80 "$pin"
    click 628 388               # OK
    sleep 0.5
    click 572 34                # Vlastní hlas
    wait_log "show frmVoice" 1 10
    for _ in $(seq "$page"); do click 408 558; sleep 0.1; done
    click 500 $(((840 + row * 480 + 225) / 15))
    sleep 0.3
}

# Plays 9.2 until its task of the lone sound m is asked; gives how the lock went.
play_until_m() {
    run "$1"
    wait_log "show frmUvod" 1 20
    sleep 0.5
    click 673 436; sleep 0.3; click 884 351; sleep 0.3
    xdotool key Return
    wait_log "show form9" 1 10
    click 76 732
    local boards=0
    for _ in $(seq 8); do
        local deadline=$((SECONDS + 15))
        until [ "$(grep -c '^board' "$log" || true)" -gt "$boards" ]; do
            [ $SECONDS -lt $deadline ] || fail "9.2 laid no new board"
            sleep 0.05
        done
        boards=$(grep -c '^board' "$log" || true)
        local right
        right=$(grep '^board' "$log" | tail -n1 | sed 's/^board //; s/ |.*//')
        local rights
        rights=$(grep -c '^play \\sound\\spravne.mp3' "$log" || true)
        if grep '^play \\sound\\s9\\g2_0' "$log" | tail -n1 | grep -qF "$clip"; then
            # Past the shipped clip's length, inside the take's.
            sleep 5.3
            click "${right%,*}" "${right#*,}"
            sleep 0.4
            taken_early=$(( $(grep -c '^play \\sound\\spravne.mp3' "$log" || true) - rights ))
            sleep 1.6
            click "${right%,*}" "${right#*,}"
            sleep 0.6
            taken_late=$(( $(grep -c '^play \\sound\\spravne.mp3' "$log" || true) - rights ))
            finish
            return
        fi
        sleep 5.5
        click "${right%,*}" "${right#*,}"
    done
    fail "9.2 never asked for the lone sound m"
}

# --- recording the take on the teacher's screen ---------------------------------------------------
open_voice_screen "$work/run-record.log"
click 100 640                   # Nahrát
wait_log "record $clip" 1 5
deadline=$((SECONDS + 30))
until grep -qF "recorded $clip " "$log"; do
    [ $SECONDS -lt $deadline ] || fail "the take never ended by itself"
    sleep 0.2
done
grep -F "recorded $clip " "$log" | grep -q ' refused$' && fail "the take was refused"
import -window root "$shot"
click 452 640                   # Ponechat
wait_log "keep $clip" 1 5
finish
kept=$(find "$config" -path '*voice/sound/s9/g2_01.ogg')
[ -n "$kept" ] || fail "no take was kept in the voice folder"
say "kept $kept"

# --- the take in the game ---------------------------------------------------------------------------
play_until_m "$work/run-game.log"
grep -qF "play $clip own voice $kept" "$log" || fail "9.2 did not play the take"
[ "$taken_early" = 0 ] || fail "an answer was taken while the take was still being said"
[ "$taken_late" = 1 ] || fail "no answer was taken once the take had been said"
say "9.2 played the take and held the answers for its $take_s s"

# --- back to the synthetic voice --------------------------------------------------------------------
open_voice_screen "$work/run-remove.log"
click 684 640                   # Zpět na syntetický hlas
wait_log "synthetic $clip" 1 5
finish
[ ! -e "$kept" ] || fail "the take is still there"
play_until_m "$work/run-again.log"
grep -qxF "play $clip" "$log" || fail "the shipped clip did not play again"
ok=1
say "passed in $SECONDS s"
