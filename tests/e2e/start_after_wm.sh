#!/usr/bin/env bash
# The start as a lab's login session makes it: the window manager and the program started
# right after each other, on a busy machine, many times. Openbox, starting, often lets the
# request to map the window go unanswered; the program asks again. Each run must end its start
# one way or the other within a bound: the menu is shown, or the program gives up with exit code 75
# and says why, so that the login script can start it again. SIGTERM ends it wherever the
# start is.
#
# usage: start_after_wm.sh PROGRAM [RUNS]
# Needs Xvfb, openbox and xdotool. With TULIMORA_KEEP_HANGS=1, a run whose start does not end
# in time is left for a debugger and named.
set -euo pipefail

program=$(realpath "$1")
runs=${2:-20}
work=$(mktemp -d "${TMPDIR:-/tmp}/tulimora-start-wm.XXXXXX")
xvfb_pid='' wm_pid='' program_pid='' load_pids=() ok=0
# The start's own bound, shortened from the program's default so that many runs fit; the
# script waits a little longer than that for the program to end or show the menu.
bound=12 patience=20

tag=start-after-wm shot=$work/screen.png
source "$(dirname "$0")/common.sh"

cleanup() {
    trap - EXIT INT TERM
    stop "$program_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    for pid in "${load_pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    if [ "$ok" = 1 ]; then rm -rf "$work"; else say "FAILED; logs are kept in $work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# A busy machine: one spinning process per processor, at the lowest priority so that the
# other work of the machine goes on.
for _ in $(seq "$(nproc)"); do nice -n 19 sh -c 'while :; do :; done' & load_pids+=($!); done

shown=0 gave_up=0 termed=0 asked=0
for run in $(seq "$runs"); do
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=:$(head -n1 "$work/display")
    : >"$work/display"

    log=$work/run-$run.log
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    # Half the runs a moment after the manager, half at the same time.
    [ $((run % 2)) = 0 ] && sleep 0.$((RANDOM % 6))
    XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy TULIMORA_START_SECONDS=$bound \
        "$program" --verbose 2>"$log" &
    program_pid=$!

    # Every third run is ended by SIGTERM at some moment of its start: it must end.
    if [ $((run % 3)) = 0 ]; then
        sleep 0.$((RANDOM % 10))
        kill -TERM "$program_pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$program_pid" 2>/dev/null && fail "run $run: SIGTERM did not end the starting program"
        wait "$program_pid" 2>/dev/null || true
        program_pid=''
        termed=$((termed + 1))
        stop "$wm_pid"; wm_pid=''
        stop "$xvfb_pid"; xvfb_pid=''
        continue
    fi

    state=''
    for _ in $(seq $((patience * 10))); do
        if grep -qx "show frmUvod" "$log"; then state=shown; break; fi
        if ! kill -0 "$program_pid" 2>/dev/null; then
            status=0
            wait "$program_pid" || status=$?
            program_pid=''
            state="ended $status"
            break
        fi
        sleep 0.1
    done
    case $state in
        shown)
            shown=$((shown + 1))
            grep -q "it is asked again" "$log" && asked=$((asked + 1)) ;;
        'ended 75')
            grep -q "the window did not appear" "$log" || fail "run $run: exit 75 without saying why"
            gave_up=$((gave_up + 1)) ;;
        '')
            if [ "${TULIMORA_KEEP_HANGS:-}" = 1 ]; then
                local_pid=$program_pid
                program_pid='' wm_pid='' xvfb_pid=''
                fail "run $run: the start hangs in process $local_pid; left running for a debugger"
            fi
            fail "run $run: neither a menu nor an end after $patience s" ;;
        *) fail "run $run: the start ended with status ${state#ended }: $(tail -n3 "$log")" ;;
    esac

    # SIGTERM ends the program, whether it is up or still starting.
    if [ -n "$program_pid" ]; then
        kill -TERM "$program_pid"
        for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$program_pid" 2>/dev/null && fail "run $run: SIGTERM did not end the program"
        wait "$program_pid" 2>/dev/null || true
        program_pid=''
    fi
    stop "$wm_pid"; wm_pid=''
    stop "$xvfb_pid"; xvfb_pid=''
done
# Asked again, the window manager shows the window: no start has to be given up.
[ "$gave_up" = 0 ] || fail "$gave_up of $runs starts gave up: the window was never shown"
ok=1
say "$runs starts after the window manager: $shown showed the menu ($asked once the window was asked for again), $gave_up gave up with exit code 75, $termed ended by SIGTERM while starting"
