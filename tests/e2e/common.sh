# What the end-to-end tests share, sourced by each: their messages, ending what they started,
# clicks, and reading colours off the X screen. The sourcing script sets $tag (its messages'
# prefix) and $shot (where a screenshot is taken).
say() { echo "$tag: $*"; }
fail() { say "$*"; exit 1; }

stop() { # pid: asks it to end, then makes it
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Clicks at X,Y with the first button.
# Moves the pointer to X,Y and waits until it is there; xdotool's --sync would wait some 15 s
# for a move to where the pointer already is.
move_to() {
    eval "$(xdotool getmouselocation --shell)"
    [ "$X,$Y" = "$1,$2" ] || xdotool mousemove --sync "$1" "$2"
}
click() { move_to "$1" "$2"; xdotool click 1; }

# ImageMagick's own, not a stand-in that may come first on PATH.
IM_CONVERT=/usr/bin/convert
IM_IMPORT=/usr/bin/import

# Colours (RRGGBB) of the screen at the points given as X,Y.
pixels() {
    "$IM_IMPORT" -window root "$shot" 2>/dev/null || return 1
    local format=''
    for p in "$@"; do format+="%[hex:p{$p}] "; done
    "$IM_CONVERT" "$shot" -format "$format" info: | tr ' ' '\n' | cut -c1-6 | tr '\n' ' '
}

# Waits until every point shows its colour (!RRGGBB: any other colour):
# wait_screen WHAT SECONDS X,Y=RRGGBB ...
wait_screen() {
    local what=$1 seconds=$2
    shift 2
    local points=() want=() got=''
    for pw in "$@"; do points+=("${pw%%=*}"); want+=("${pw##*=}"); done
    local deadline=$((SECONDS + seconds))
    while :; do
        got=$(pixels "${points[@]}" || true)
        local seen=($got) i all=1
        for i in "${!want[@]}"; do
            case ${want[$i]} in
                !*) [ "${seen[$i]:-}" != "${want[$i]#!}" ] || all=0 ;;
                *) [ "${seen[$i]:-}" = "${want[$i]}" ] || all=0 ;;
            esac
        done
        [ $all = 1 ] && return 0
        [ $SECONDS -lt $deadline ] || fail "the screen does not show $what: at ${points[*]} it shows $got, not ${want[*]}"
        sleep 0.2
    done
}
