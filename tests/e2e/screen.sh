# The X screen of the end-to-end tests and the means of reading it, sourced by each test:
# an X screen of its own with a window manager, the program's --verbose log, clicks, the
# colours of the screen and of the markers, one run of the program and its end.
# The sourcing script sets nothing; it is given the program as $1.
program=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/tulimora-e2e.XXXXXX")
config=$work/config
mkdir -p "$config" "$work/home"

xvfb_pid='' openbox_pid='' program_pid='' watchdog_pid=''
ok=0
tag=e2e shot=$work/screen.png
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

cleanup() {
    trap - EXIT INT TERM
    stop "$program_pid"
    stop "$openbox_pid"
    stop "$xvfb_pid"
    [ -n "$watchdog_pid" ] && kill "$watchdog_pid" 2>/dev/null
    if [ "$ok" = 1 ]; then
        rm -rf "$work"
    else
        say "FAILED; the logs and the last screenshot are kept in $work"
        for f in "$work"/run*.log; do [ -f "$f" ] && { echo "--- $f (last lines)"; tail -n 25 "$f"; }; done
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

for tool in Xvfb openbox xdotool xprop import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# The test ends itself, and everything it started, well before CTest would kill it. The watchdog
# waits in bash itself, on a pipe that never speaks, so ending it leaves no sleeping child.
mkfifo "$work/watchdog"
( read -rt 200 <>"$work/watchdog" || kill -TERM $$ 2>/dev/null ) &
watchdog_pid=$!

# --- an X screen of its own: Xvfb picks a free display and writes its number when ready -----
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=:$(head -n1 "$work/display")
say "X display $DISPLAY"

# A full-screen window is only sized to the screen under a window manager.
HOME=$work/home XDG_CONFIG_HOME=$work/home openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"

# --- reading the log -------------------------------------------------------------------------
log=''
lines() { grep -cF -x -e "$1" "$log" || true; }
# Waits until the log holds a line COUNT times or more: wait_log LINE COUNT SECONDS
wait_log() {
    local deadline=$((SECONDS + $3))
    until [ "$(lines "$1")" -ge "$2" ]; do
        [ $SECONDS -lt $deadline ] || fail "the log never shows \"$1\" (${2} times)"
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended before the log showed \"$1\""
        sleep 0.1
    done
}


# A point of each marker above its middle, clear of the tick or cross drawn over it.
marker() { echo "$(((600 + 300 * $1 + 240 + 127) / 15)),679"; }
markers_are() { # colours of markers 1 to 10 as letters G R Y
    local args=() i=1 c
    for c in $(echo "$1" | grep -o .); do
        case $c in G) args+=("$(marker $i)=00FF00") ;; R) args+=("$(marker $i)=FF0000") ;; Y) args+=("$(marker $i)=FFFF00") ;; esac
        i=$((i + 1))
    done
    wait_screen "the markers $1" 10 "${args[@]}"
}
# --- one run of the program -------------------------------------------------------------------
start_program() { # log file
    log=$1
    : >"$log"
    XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy "$program" --verbose 2>"$log" &
    program_pid=$!
    wait_log "show frmUvod" 1 20
    wait_screen "the menu" 20 5,5=216009 1018,760=216009 512,60=216009
}

end_program() {
    xdotool key Escape
    local deadline=$((SECONDS + 20))
    while kill -0 "$program_pid" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "Esc did not end the program"
        sleep 0.1
    done
    local status=0
    wait "$program_pid" || status=$?
    program_pid=''
    [ "$status" = 0 ] || fail "the program ended with status $status"
}

settings=$config/Tulimora/settings.ini
