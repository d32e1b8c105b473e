#!/bin/bash
# Makes every clip listed in clips.tsv, and the spoken name of every picture
# in pupils.tsv, under media/ (MP3, mono, 22.05 kHz).
# Needs: festival festvox-czech-dita sox lame python3 (Debian packages).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../media}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sox dithers with random noise unless told to repeat itself (-R); the
# clips must come out the same at every build.
sox() { command sox -R "$@"; }

RATE=22050
VOICE=voice_czech_dita
# Every clip is brought to the same loudness (EBU R128 integrated loudness,
# LUFS), so the voice does not jump from clip to clip. The MP3 encoding at
# 48 kbit/s takes 0.4 to 0.7 LU off, so the clips come out at about -18 LUFS.
# No sample may come above the ceiling (dBFS): where the gain would lift a
# stray peak past it, a short look-ahead limiter takes that peak down
# (loudness.py).
LOUDNESS=-17.5
CEILING=-3

level() { # in.wav out.wav
    /usr/bin/python3 "$here/loudness.py" --level $LOUDNESS $CEILING "$1" "$2"
}

# Where the sound of a raw Festival WAV starts and ends, with a margin kept
# on either side: prints "from to" in seconds for sox's trim. The ends are
# where the sound first and last stays above 0.3 % of full scale for 20 ms;
# but the faint release of a k, p or t that opens or closes a word lies
# below that threshold (the k of "Klikni", 5 to 40 ms before the l; the k
# of "šnek" after the e), so LEAD s before and TAIL s after them are kept
# as well, faded in and out (fade h 0.02 in even()). One way for every
# spoken clip, sentences, praise and single words alike.
LEAD=0.06
TAIL=0.04
ends() { # raw.wav
    sox "$1" "$work/lead.wav" silence 1 0.02 0.3%
    sox "$1" "$work/tail.wav" reverse silence 1 0.02 0.3% reverse
    awk -v all="$(soxi -D "$1")" -v lead="$(soxi -D "$work/lead.wav")" \
        -v tail="$(soxi -D "$work/tail.wav")" -v before=$LEAD -v after=$TAIL \
        'BEGIN { f = all - lead - before; t = tail + after
                 printf "%.4f %.4f\n", (f < 0 ? 0 : f), (t > all ? all : t) }'
}

# Speak one Czech text (UTF-8) into a trimmed, evened, levelled mono WAV,
# at a tempo (1 = as Festival speaks it).
speak() { # text out.wav [tempo]
    printf '%s\n' "$1" | iconv -f utf-8 -t iso-8859-2 \
        | text2wave -eval "($VOICE)" -o "$work/raw.wav"
    even "$work/raw.wav" "${3:-1}"
    level "$work/even.wav" "$2"
}

# The ends of a raw WAV cut as ends() finds them, faded in and out, the
# tempo changed if asked, the loudness evened out a little (compressor),
# silence padded at both ends: $work/even.wav, mono at RATE.
even() { # raw.wav tempo
    local from to tempo=()
    read -r from to < <(ends "$1")
    [ "$2" = 1 ] || tempo=(tempo -s "$2")
    sox "$1" -c 1 -r $RATE "$work/even.wav" \
        trim "$from" "=$to" fade h 0.02 -0 0.02 \
        "${tempo[@]}" gain -10 \
        compand 0.01,0.20 -60,-60,-30,-18,-10,-9,0,-6 0 -90 0.01 \
        pad 0.05 0.10
}

# The name of a pupil's picture: one word, spoken as a sentence of its own
# ("Liška."). Alone, dita says a short word very quickly ("pes" in a quarter
# of a second), so Festival stretches its sounds by NAME_STRETCH. Its ends
# are cut, with their margins, and it is compressed as every spoken clip
# (even()), then levelled and made an MP3 as every clip.
# A clip of one word lasts under a second, so the few 400 ms blocks it is
# measured by and the encoder's padding move its loudness by up to 1.5 LU
# (the MP3 of "strom" came out at -19.1 LUFS); so the name is measured as
# MP3 and levelled again by what it missed, up to four times, until it is
# within 0.1 LU of NAME_LOUDNESS, the middle of the other clips. Where the
# limiter holds a word's peaks down ("strom", peaks 16 dB above its
# loudness) it stays a little below that; check.sh judges the result.
NAME_STRETCH=1.3
NAME_LOUDNESS=-17.95
say_name() { # word out.mp3
    printf '%s.\n' "$1" | iconv -f utf-8 -t iso-8859-2 \
        | text2wave -eval "($VOICE)" -eval "(Parameter.set 'Duration_Stretch $NAME_STRETCH)" \
            -o "$work/raw.wav"
    local target=$LOUDNESS pass got
    even "$work/raw.wav" 1
    for pass in 1 2 3 4; do
        /usr/bin/python3 "$here/loudness.py" --level "$target" $CEILING "$work/even.wav" "$work/name.wav"
        to_mp3 "$work/name.wav" "$2"
        got=$(/usr/bin/python3 "$here/loudness.py" "$2" | cut -d' ' -f1)
        awk -v g="$got" -v a=$NAME_LOUDNESS 'BEGIN { d = a - g; exit !(d < 0.1 && d > -0.1) }' && return
        target=$(awk -v t="$target" -v g="$got" -v a=$NAME_LOUDNESS 'BEGIN { printf "%.2f", t + a - g }')
    done
}

# A bright rising "ta-da" with light applause behind it.
cheer() { # out.wav
    sox -n -r $RATE -c 1 "$work/chime.wav" synth 1.4 \
        pluck C5 pluck E5 pluck G5 pluck C6 \
        delay 0 0.11 0.22 0.33 remix - fade 0 1.4 0.9 norm -4
    RANDOM=7    # fixed seed: the applause is the same at every build
    local claps=() i r t
    for i in $(seq 1 36); do
        r=$((RANDOM % 900))     # drawn here, not in a subshell, which reseeds
        t=$(printf '0.%03d' "$r")
        sox -n -r $RATE -c 1 "$work/clap$i.wav" synth 0.035 whitenoise \
            sinc 700-4000 fade 0 0.035 0.03 gain -$((RANDOM % 9 + 3)) pad "$t"
        claps+=("$work/clap$i.wav")
    done
    sox -m "${claps[@]}" "$work/claps.wav" fade 0 0 0.3 norm -12
    sox -m "$work/chime.wav" "$work/claps.wav" "$1" norm -3
}

# A short, soft falling two-note tone for a wrong answer.
soft_no() { # out.wav
    sox -n -r $RATE -c 1 "$work/n1.wav" synth 0.20 sine 494 sine 988 remix 1v0.85,2v0.15 fade h 0.02 0.20 0.12
    sox -n -r $RATE -c 1 "$work/n2.wav" synth 0.34 sine 392 sine 784 remix 1v0.85,2v0.15 fade h 0.02 0.34 0.24
    sox "$work/n1.wav" "$work/n2.wav" "$1" norm -11
}

# A short, soft rising two-note chime for a right answer (G5, then C6 a tenth
# of a second later, each a sine with a little of its overtones, fading out
# gently), 0.34 s: heard after every right answer, so nothing sharp; a
# struck, fast-dying note would need peaks near the ceiling to be as loud.
soft_yes() { # out.wav
    sox -n -r $RATE -c 1 "$work/y1.wav" synth 0.30 sine 784 sine 1568 sine 2352 \
        remix 1v0.80,2v0.15,3v0.05 fade q 0.01 fade q 0 0.30 0.26
    sox -n -r $RATE -c 1 "$work/y2.wav" synth 0.24 sine 1047 sine 2094 sine 3141 \
        remix 1v0.80,2v0.15,3v0.05 fade q 0.01 fade q 0 0.24 0.20 pad 0.10
    sox -m "$work/y1.wav" "$work/y2.wav" "$1" norm -11
}

# A clip shorter than a loudness block (0.4 s) has no loudness of its own;
# it is measured as the one block that holds it, padded with silence, and
# levelled by that measure, as MP3, until it is within 0.1 LU of the other
# clips (the encoder's loss is larger on so short a sound); the padding is
# cut off again.
level_short() { # in.wav out.mp3
    local length target=$LOUDNESS pass got
    length=$(soxi -D "$1")
    sox "$1" "$work/short.wav" pad 0 0.45
    for pass in 1 2 3 4; do
        /usr/bin/python3 "$here/loudness.py" --level "$target" $CEILING "$work/short.wav" "$work/shortl.wav"
        sox "$work/shortl.wav" "$work/shortt.wav" trim 0 "$length"
        to_mp3 "$work/shortt.wav" "$2"
        sox "$2" "$work/shortm.wav" pad 0 0.45
        got=$(/usr/bin/python3 "$here/loudness.py" "$work/shortm.wav" | cut -d' ' -f1)
        awk -v g="$got" -v a=$NAME_LOUDNESS 'BEGIN { d = a - g; exit !(d < 0.1 && d > -0.1) }' && return
        target=$(awk -v t="$target" -v g="$got" -v a=$NAME_LOUDNESS 'BEGIN { printf "%.2f", t + a - g }')
    done
}

to_mp3() { # in.wav out.mp3
    mkdir -p "$(dirname "$2")"
    lame --quiet -m m --resample 22.05 -b 48 "$1" "$2"
}

made=()
while IFS=$'\t' read -r file kind text speed; do
    case "$file" in ''|'#'*) continue ;; esac
    wav="$work/clip.wav"
    case "$kind" in
        speech) speak "$text" "$wav" "${speed:-1}" ;;
        praise) speak "$text" "$work/words.wav"; cheer "$work/cheer.wav"
                sox "$work/words.wav" "$work/cheer.wav" "$work/both.wav"
                level "$work/both.wav" "$wav" ;;
        effect) case "$text" in
                    *falling*) soft_no "$work/tone.wav"; level "$work/tone.wav" "$wav" ;;
                    *rising*) soft_yes "$work/tone.wav"; level_short "$work/tone.wav" "$out/$file"; wav= ;;
                    *) echo "unknown effect $text for $file" >&2; exit 1 ;;
                esac ;;
        *) echo "unknown kind $kind for $file" >&2; exit 1 ;;
    esac
    [ -z "$wav" ] || to_mp3 "$wav" "$out/$file"
    made+=("$file")
    printf '%-26s %5.2f s\n' "$file" "$(soxi -D "$out/$file")"
done < "$here/clips.tsv"

while IFS=$'\t' read -r id name; do
    case "$id" in ''|'#'*) continue ;; esac
    say_name "$name" "$out/sound/pupils/$id.mp3"
    made+=("sound/pupils/$id.mp3")
    printf '%-26s %5.2f s\n' "sound/pupils/$id.mp3" "$(soxi -D "$out/sound/pupils/$id.mp3")"
done < "$here/pupils.tsv"

# How long each clip lasts, in milliseconds as the decoder gives it, so the
# program can hold the child's clicks while a task is still being spoken.
for file in "${made[@]}"; do
    printf '%s\t%d\n' "$file" "$(awk -v d="$(soxi -D "$out/$file")" 'BEGIN { printf "%.0f", d * 1000 }')"
done | LC_ALL=C sort > "$out/sound/durations.tsv"

# The help tour moves its arrow on after a fixed time; a clip that is still
# talking then would run into the next one. The last 0.15 s of a clip are
# silence (end pad and the encoder's padding) and may overlap.
fail=0
for pair in spustit:1.8 napov:3.9 opak:1.8 hraznovu:1.8 vybrat:1.8 hodno:3.0 konec:1.5; do
    name=${pair%%:*} limit=${pair#*:}
    d=$(soxi -D "$out/sound/read/$name.mp3")
    if awk -v d="$d" -v l="$limit" 'BEGIN{exit !(d - 0.15 > l)}'; then
        echo "help clip $name.mp3 is $d s, longer than its $limit s" >&2; fail=1
    fi
done
# An introduction must not keep the child waiting, nor a task be longer than
# a child holds it in mind.
while IFS=$'\t' read -r file ms; do
    case "$file" in
        sound/s*/uvod*.mp3) limit=10000 ;;
        sound/s[2-9]/g*|sound/s10/g*) limit=5000 ;;
        *) continue ;;
    esac
    [ "$ms" -le $limit ] || { echo "clip $file lasts $ms ms, longer than $limit ms" >&2; fail=1; }
done < "$out/sound/durations.tsv"
exit $fail
