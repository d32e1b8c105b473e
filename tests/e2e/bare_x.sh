#!/usr/bin/env bash
# Full screen on an X display where no window manager runs, as a kiosk session starts the
# program: on a 1024 x 768 screen, on a 1280 x 1024 one, and on a 1280 x 1024 one that also
# offers a 1024 x 768 mode, which the program switches to and back. Each time the window must
# cover the whole screen with the menu (letterboxed where the screen is not 4:3), a click must
# land where it is aimed, and Esc must reach the program, which saves and ends.
#
# usage: bare_x.sh PROGRAM
# Needs Xvfb, xdotool, xprop, xwininfo (x11-utils), xrandr (x11-xserver-utils) and ImageMagick.
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/tulimora-bare-x.XXXXXX")
xvfb_pid='' program_pid='' ok=0

tag=bare-x shot=$work/screen.png
source "$(dirname "$0")/common.sh"

cleanup() {
    trap - EXIT INT TERM
    stop "$program_pid"
    stop "$xvfb_pid"
    if [ "$ok" = 1 ]; then rm -rf "$work"; else say "FAILED; logs and screenshots are kept in $work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

for tool in Xvfb xdotool xprop xwininfo xrandr; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

run() { # WIDTH HEIGHT [extra mode]
    local w=$1 h=$2 mode=${3:-} case=$1x$2${3:+-with-$3}
    say "screen $case"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${w}x${h}x24" -nolisten tcp -noreset >"$work/xvfb-$case.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=:$(head -n1 "$work/display")
    : >"$work/display"
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then fail "a window manager runs"; fi
    local sw=$w sh=$h
    if [ -n "$mode" ]; then
        sw=${mode%x*} sh=${mode#*x}
        # The timings of a 60 Hz mode; Xvfb only needs them to be well-formed.
        xrandr --newmode "$mode" 63.50 "$sw" $((sw + 48)) $((sw + 152)) $((sw + 304)) \
            "$sh" $((sh + 3)) $((sh + 7)) $((sh + 30)) -hsync +vsync
        xrandr --addmode screen "$mode"
    fi

    local config=$work/config-$case log=$work/run-$case.log
    XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy "$program" --verbose 2>"$log" &
    program_pid=$!
    for _ in $(seq 200); do grep -qx "show frmUvod" "$log" && break; sleep 0.1; done
    grep -qx "show frmUvod" "$log" || fail "the menu was never shown"

    # The window covers the screen in the mode the program runs in.
    local id geometry
    id=$(xdotool search --name '^Tulimora$' | head -n1)
    [ -n "$id" ] || fail "no window named Tulimora"
    for _ in $(seq 50); do
        geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                   /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
        [ "$geometry" = "${sw}x${sh}+0+0" ] && break
        sleep 0.1
    done
    [ "$geometry" = "${sw}x${sh}+0+0" ] || fail "the window is $geometry on a ${sw}x${sh} screen"

    # The canvas, 4:3, as large as the screen allows and in its middle; black bars beside it.
    local cw=$sw ch=$((sw * 3 / 4)) cx=0 cy
    if [ $((sw * 3)) -gt $((sh * 4)) ]; then ch=$sh cw=$((sh * 4 / 3)); fi
    cx=$(((sw - cw) / 2)) cy=$(((sh - ch) / 2))
    at() { echo "$((cx + $1 * cw / 1024)),$((cy + $2 * ch / 768))"; }  # a canvas point on the screen
    local corners=("$(at 3 3)=216009" "$(at 1020 764)=216009" "$(at 512 60)=216009")
    [ $cy -gt 0 ] && corners+=("$((sw / 2)),$((cy / 2))=000000" "$((sw / 2)),$((sh - cy / 2))=000000")
    wait_screen "the whole menu" 10 "${corners[@]}"

    # A click where theme 1's button is seen chooses it: the mouse meets the canvas where it is
    # drawn. Esc then ends the program, which sets the mode back.
    local p
    p=$(at 305 292)
    click "${p%,*}" "${p#*,}"
    wait_screen "theme 1 chosen" 10 "$(at 200 285)=FFFF00"
    xdotool key Escape
    for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null && fail "Esc did not end the program"
    wait "$program_pid" || fail "the program ended with status $?"
    program_pid=''
    grep -q '^save t11=' "$log" || fail "the ratings were not saved"
    [ "$(xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')" = "${w}x${h}" ] \
        || fail "the screen was not set back to ${w}x${h}"
    stop "$xvfb_pid"
    xvfb_pid=''
}

run 1024 768
run 1280 1024
run 1280 1024 1024x768
ok=1
say "the window filled every bare screen"
