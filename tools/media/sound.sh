#!/bin/bash
# Makes every clip listed in clips.tsv, the spoken name of every picture in
# pupils.tsv, and for every word of words.tsv the word alone and the word
# said syllable by syllable, under media/ (MP3, mono, 22.05 kHz).
# Makes only what is missing or made by another recipe than now: each clip's
# recipe (its text, the functions that make it, the settings) is kept as a
# key in media/sound/made.tsv, and a clip whose file is there and whose key
# has not changed is left as it is.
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

# A soft low tone gliding down a fourth (A4 to E4), 0.26 s, for a piece let go
# over no place as it glides back home: no judgement, so neither the chime's
# rise nor the wrong answer's two notes; a sine with a little of its octave.
soft_back() { # out.wav
    sox -n -r $RATE -c 1 "$1" synth 0.26 sine 440-330 sine 880-660 remix 1v0.85,2v0.15 \
        fade q 0.02 0.26 0.18 norm -14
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


# --- lone speech sounds, syllables, words --------------------------------------

# The lone speech sounds a clip's text may hold, written {m}: the voice's
# phone and how long it is held (s). Festival reads a lone letter as its
# name ("m" is [em], "a" a long [á]), so the sound is made from the phone
# itself (Utterance Segments). Only sounds that can be held alone are here:
# short vowels, and the nasals, liquids, j and the voiceless fricatives; a
# stop has nothing to hold, and the voice ends v, z, ž, ř, h short. The s is
# held a little longer: its quiet onset and release leave it 0.1 s shorter
# to the ear than the others.
declare -A PHONE=([a]=a [e]=e [i]=i [o]=o [u]=u [m]=m [n]=n [nj]=n~ [l]=l
                  [r]=r [j]=j [s]=s [sh]=s~ [f]=f [ch]=ch)
declare -A HOLD=([a]=0.22 [e]=0.22 [i]=0.22 [o]=0.22 [u]=0.22 [m]=0.6 [n]=0.6
                 [nj]=0.6 [l]=0.6 [r]=0.6 [j]=0.6 [s]=0.7 [sh]=0.6 [f]=0.6 [ch]=0.6)
# The pause between the parts of a clip: text, lone sound, syllable (s).
GAP=0.25

# The ends of a raw WAV cut as ends() finds them, faded in and out, mono at
# RATE, 6 dB down (the voice comes near full scale, and the change of rate
# would clip its peaks); levelled after.
trim_ends() { # raw.wav out.wav
    local from to
    read -r from to < <(ends "$1")
    sox "$1" -c 1 -r $RATE "$2" trim "$from" "=$to" fade h 0.02 -0 0.02 gain -6
}

# The lone sound {id} from its phone, held as HOLD says, its ends cut with
# their margins. f and ch come out of the voice some 20 dB quieter than m,
# so the raw sound is brought near full scale first and ends() finds where
# each sound starts and stops alike. Nothing above 8 kHz is kept: the voice's
# f has most of its energy at 9 to 10 kHz, which the MP3 encoder at 48 kbit/s
# keeps or drops from one level to the next (its loudness as MP3 jumped by
# 1.2 LU for 0.2 dB more gain), so it could not be levelled; below 8 kHz it
# loses 0.1 LU in the encoder at any level.
lone() { # id out.wav
    local phone=${PHONE[$1]:-} hold=${HOLD[$1]:-}
    if [ -z "$phone" ]; then
        echo "no lone sound {$1}: there are only {${!PHONE[*]}}" >&2; exit 1
    fi
    cat > "$work/lone.scm" <<SCM
($VOICE)
(utt.save.wave (utt.synth (Utterance Segments ((# 0.15 (0 110)) ($phone $hold (0 118) ($hold 108)) (# 0.15 (0 100)))))
               "$work/raw.wav" 'riff)
SCM
    festival -b "$work/lone.scm"
    sox "$work/raw.wav" "$work/loud.wav" sinc -8000 gain -n -3
    trim_ends "$work/loud.wav" "$2"
}

# A part brought to LOUDNESS before it is joined to the others (a lone [m]
# comes out of the voice far quieter than a sentence). A part shorter than a
# loudness block (a vowel) is measured with silence after it, then cut back.
level_part() { # in.wav out.wav
    local length
    length=$(soxi -D "$1")
    sox "$1" "$work/part.wav" pad 0 0.45
    level "$work/part.wav" "$work/partl.wav"
    sox "$work/partl.wav" "$2" trim 0 "$length"
}

# A clip levelled and made an MP3, then measured as check.sh measures it (a
# clip under 0.45 s with silence after it) and levelled again by what it
# missed, up to eight times, until it is within 0.1 LU of NAME_LOUDNESS: a
# clip of a second or less moves by up to 1.5 LU in the encoder. Where the
# limiter holds the peaks of a clip down (the k and t of "Ra, ke, ta."), a
# dB more asked brings it only a third of a dB, so from the second pass the
# step is scaled by what the last step brought (at most 3 times).
level_mp3() { # in.wav out.mp3
    local length target=$LOUDNESS pass got last_target= last_got= step
    length=$(soxi -D "$1")
    sox "$1" "$work/lm.wav" pad 0 0.45
    for pass in 1 2 3 4 5 6 7 8; do
        /usr/bin/python3 "$here/loudness.py" --level "$target" $CEILING "$work/lm.wav" "$work/lml.wav"
        sox "$work/lml.wav" "$work/lmt.wav" trim 0 "$length"
        to_mp3 "$work/lmt.wav" "$2"
        if awk -v d="$(soxi -D "$2")" 'BEGIN { exit !(d < 0.45) }'; then
            sox "$2" "$work/lmm.wav" pad 0 0.45
        else
            sox "$2" "$work/lmm.wav"
        fi
        got=$(/usr/bin/python3 "$here/loudness.py" "$work/lmm.wav" | cut -d' ' -f1)
        awk -v g="$got" -v a=$NAME_LOUDNESS 'BEGIN { d = a - g; exit !(d < 0.1 && d > -0.1) }' && return
        step=$(awk -v t="$target" -v g="$got" -v lt="$last_target" -v lg="$last_got" -v a=$NAME_LOUDNESS '
                   BEGIN { s = 1
                           if (lt != "" && t != lt) { s = (g - lg) / (t - lt); s = s > 1 ? 1 : (s < 1/3 ? 1/3 : s) }
                           printf "%.2f", (a - g) / s }')
        last_target=$target last_got=$got
        target=$(awk -v t="$target" -v s="$step" 'BEGIN { printf "%.2f", t + s }')
    done
}

# Parts joined with GAP s of silence between them, its ends cut, evened
# (even(), at a tempo), levelled as MP3. Each part is a WAV at RATE, levelled.
join_parts() { # out.mp3 tempo part.wav...
    local out=$1 tempo=$2 list=() p
    shift 2
    sox -n -r $RATE -c 1 "$work/gap.wav" trim 0 $GAP
    for p in "$@"; do
        [ ${#list[@]} = 0 ] || list+=("$work/gap.wav")
        list+=("$p")
    done
    if [ ${#list[@]} = 1 ]; then cp "${list[0]}" "$work/joined.wav"
    else sox "${list[@]}" "$work/joined.wav"; fi
    even "$work/joined.wav" "$tempo"
    level_mp3 "$work/even.wav" "$out"
}

# A text with lone sounds in it ("… začíná hláskou {m}?", "{a}, ananas.",
# "{a}"): the text between the sounds spoken as any text, without the
# punctuation that opens it, a part of punctuation alone (the "?") left
# out; each sound made by lone(); each part levelled, then all joined. A
# task may last 5 s: a clip that comes out longer than 4.9 s is joined
# again at the tempo that brings it to that (the longest, "Ruka, balon,
# sova. Který obrázek začíná hláskou {s}?", 7 % faster).
speak_sounds() { # text out.mp3 tempo
    local rest=$1 before id n=0 parts=() longest=4.9 length
    while :; do
        before=${rest%%'{'*}
        before=${before#"${before%%[![:space:][:punct:]]*}"}
        if [[ $before =~ [^[:space:][:punct:]] ]]; then
            n=$((n + 1))
            printf '%s\n' "$before" | iconv -f utf-8 -t iso-8859-2 \
                | text2wave -eval "($VOICE)" -o "$work/raw.wav"
            trim_ends "$work/raw.wav" "$work/cut.wav"
            level_part "$work/cut.wav" "$work/part$n.wav"
            parts+=("$work/part$n.wav")
        fi
        [[ $rest == *'{'* ]] || break
        rest=${rest#*'{'}
        [[ $rest == *'}'* ]] || { echo "a { without its } in: $1" >&2; exit 1; }
        id=${rest%%'}'*} rest=${rest#*'}'}
        n=$((n + 1))
        lone "$id" "$work/cut.wav"
        level_part "$work/cut.wav" "$work/part$n.wav"
        parts+=("$work/part$n.wav")
    done
    join_parts "$2" "$3" "${parts[@]}"
    length=$(soxi -D "$2")
    if awk -v l="$length" -v m=$longest 'BEGIN { exit !(l > m) }'; then
        join_parts "$2" "$(awk -v l="$length" -v m=$longest -v t="$3" 'BEGIN { printf "%.3f", t * l / m + 0.005 }')" "${parts[@]}"
    fi
}

# A word said syllable by syllable, "Ži, ra, fa.": each syllable spoken
# alone, as a word is (NAME_STRETCH), and joined with GAP s between them.
# Spoken in one sentence the voice runs them together (10 ms between "bot"
# and "ni" of "Cho, bot, ni, ce."). A syllable that is a lone short vowel
# (the "A" of "A, na, nas.") would come out long, as the letter's name [á],
# so it is made by lone() as the {a} of a task. The clip plays in the 2.5 s
# pause after a wrong answer: one longer than SYLLABLES_MAX s is joined
# again at the tempo that brings it to that length.
SYLLABLES_MAX=2.15
say_syllables() { # text out.mp3
    local syllables=() s n=0 parts=() low length
    IFS=',' read -r -a syllables <<< "${1%.}"
    for s in "${syllables[@]}"; do
        s=${s# }
        n=$((n + 1))
        low=$(printf '%s' "$s" | tr 'AEIOU' 'aeiou')
        case "$low" in
            a|e|i|o|u) lone "$low" "$work/cut.wav" ;;
            *) printf '%s.\n' "$s" | iconv -f utf-8 -t iso-8859-2 \
                   | text2wave -eval "($VOICE)" -eval "(Parameter.set 'Duration_Stretch $NAME_STRETCH)" \
                       -o "$work/raw.wav"
               trim_ends "$work/raw.wav" "$work/cut.wav" ;;
        esac
        level_part "$work/cut.wav" "$work/syllable$n.wav"
        parts+=("$work/syllable$n.wav")
    done
    join_parts "$2" 1 "${parts[@]}"
    length=$(soxi -D "$2")
    if awk -v l="$length" -v m=$SYLLABLES_MAX 'BEGIN { exit !(l > m) }'; then
        join_parts "$2" "$(awk -v l="$length" -v m=$SYLLABLES_MAX 'BEGIN { printf "%.3f", l / m + 0.005 }')" "${parts[@]}"
    fi
}

# The text of a word said by its syllables: ži-ra-fa gives "Ži, ra, fa.".
syllables_text() { # syllables joined by -
    /usr/bin/python3 -c 'import sys; t = sys.argv[1].replace("-", ", "); print(t[0].upper() + t[1:] + ".")' "$1"
}

# --- the recipes, one a kind of clip -------------------------------------------

make_speech() { # text out.mp3 tempo
    speak "$1" "$work/clip.wav" "$3"
    to_mp3 "$work/clip.wav" "$2"
}
# A sentence of themes 8 to 10, levelled as MP3 (level_mp3): the single
# levelling of make_speech leaves the MP3 anywhere from -17.7 to -18.4
# LUFS, and the many short clips of these themes take up most of what
# check.sh allows the clips to spread.
make_task() { # text out.mp3 tempo
    speak "$1" "$work/clip.wav" "$3"
    level_mp3 "$work/clip.wav" "$2"
}
make_praise() { # text out.mp3
    speak "$1" "$work/words.wav"
    cheer "$work/cheer.wav"
    sox "$work/words.wav" "$work/cheer.wav" "$work/both.wav"
    level "$work/both.wav" "$work/clip.wav"
    to_mp3 "$work/clip.wav" "$2"
}
make_no() { # text out.mp3
    soft_no "$work/tone.wav"
    level "$work/tone.wav" "$work/clip.wav"
    to_mp3 "$work/clip.wav" "$2"
}
make_yes() { # text out.mp3
    soft_yes "$work/tone.wav"
    level_short "$work/tone.wav" "$2"
}
make_back() { # text out.mp3
    soft_back "$work/tone.wav"
    level_short "$work/tone.wav" "$2"
}
make_sounds() { # text out.mp3 tempo
    speak_sounds "$1" "$2" "$3"
}
make_word() { # word out.mp3
    say_name "$1" "$2"
}
# A syllable alone ("ko"): spoken as a word alone, levelled as MP3 as
# check.sh measures it (the shortest, "ke", lasts 0.44 s).
make_syllable() { # syllable out.mp3
    printf '%s.\n' "$1" | iconv -f utf-8 -t iso-8859-2 \
        | text2wave -eval "($VOICE)" -eval "(Parameter.set 'Duration_Stretch $NAME_STRETCH)" \
            -o "$work/raw.wav"
    even "$work/raw.wav" 1
    level_mp3 "$work/even.wav" "$2"
}
make_syllables() { # text out.mp3
    say_syllables "$1" "$2"
}

# Which recipe makes a row of clips.tsv. A text with {..} holds lone
# sounds; a text of one word without a sentence's stop or space (the
# syllables "ko", "ry") is a syllable alone; a sentence of themes 8 to 10
# is levelled as MP3.
recipe() { # kind text file
    case "$1" in
        speech) if [[ $2 == *'{'* ]]; then echo make_sounds
                elif [[ $2 =~ ^[^[:space:][:punct:]]+$ ]]; then echo make_syllable
                elif [[ $3 == sound/s[89]/* || $3 == sound/s10/* ]]; then echo make_task
                else echo make_speech; fi ;;
        praise) echo make_praise ;;
        effect) case "$2" in
                    *falling*) echo make_no ;;
                    *rising*) echo make_yes ;;
                    *gliding*) echo make_back ;;
                    *) echo "unknown effect $2" >&2; return 1 ;;
                esac ;;
        *) echo "unknown kind $1" >&2; return 1 ;;
    esac
}

# The text of the given functions and of every function they call, each
# once: what a recipe is made of.
bodies() { # function...
    local -A seen=()
    local todo=("$@") f g
    while [ ${#todo[@]} -gt 0 ]; do
        f=${todo[0]} todo=("${todo[@]:1}")
        [ -z "${seen[$f]:-}" ] || continue
        seen[$f]=1
        declare -f "$f"
        for g in $FUNCTIONS; do
            declare -f "$f" | grep -qw -- "$g" && todo+=("$g")
        done
    done
}
FUNCTIONS=$(declare -F | awk '{ print $3 }')
# What every clip depends on besides its recipe: the settings, the leveller.
COMMON=$(declare -p RATE VOICE LOUDNESS CEILING LEAD TAIL NAME_STRETCH NAME_LOUDNESS \
             PHONE HOLD GAP SYLLABLES_MAX; sha1sum < "$here/loudness.py")
declare -A RECIPE=()
key() { # recipe args...   (RECIPE[recipe] set)
    printf '%s\n' "${RECIPE[$1]}" "$COMMON" "$@" | sha1sum | cut -c1-16
}

# The keys the clips present were made with.
declare -A was=()
if [ -f "$out/sound/made.tsv" ]; then
    while IFS=$'\t' read -r file k; do was[$file]=$k; done < "$out/sound/made.tsv"
fi
declare -A now=()
made=()
built=0
# Makes one clip unless it is there, made by the same recipe.
clip() { # file recipe args...
    local file=$1 k
    shift
    [ -n "${RECIPE[$1]:-}" ] || RECIPE[$1]=$(bodies "$1" | sha1sum | cut -c1-40)
    k=$(key "$@")
    if [ ! -f "$out/$file" ] || [ "${was[$file]:-}" != "$k" ]; then
        "$1" "${@:2:1}" "$out/$file" "${@:3}"
        built=$((built + 1))
        printf '%-26s %5.2f s\n' "$file" "$(soxi -D "$out/$file")"
    fi
    now[$file]=$k
    made+=("$file")
}

while IFS=$'\t' read -r file kind text speed _; do
    case "$file" in ''|'#'*) continue ;; esac
    r=$(recipe "$kind" "$text" "$file") || { echo "in the row of $file" >&2; exit 1; }
    case "$r" in
        make_speech|make_task|make_sounds) clip "$file" "$r" "$text" "${speed:-1}" ;;
        *) clip "$file" "$r" "$text" ;;
    esac
done < "$here/clips.tsv"

while IFS=$'\t' read -r id name; do
    case "$id" in ''|'#'*) continue ;; esac
    clip "sound/pupils/$id.mp3" make_word "$name"
done < "$here/pupils.tsv"

while IFS=$'\t' read -r id word syllables rest; do
    case "$id" in ''|'#'*) continue ;; esac
    clip "sound/slova/$id.mp3" make_word "$word"
    clip "sound/deleni/$id.mp3" make_syllables "$(syllables_text "$syllables")"
done < "$here/words.tsv"

for file in "${made[@]}"; do printf '%s\t%s\n' "$file" "${now[$file]}"; done \
    | LC_ALL=C sort > "$out/sound/made.tsv"
echo "made $built clips, ${#made[@]} in all"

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
# a child holds it in mind; a word said by its syllables plays in the 2.5 s
# pause after a wrong answer.
while IFS=$'\t' read -r file ms; do
    case "$file" in
        sound/s*/uvod*.mp3) limit=10000 ;;
        sound/s[2-9]/g*|sound/s10/g*) limit=5000 ;;
        sound/deleni/*) limit=2200 ;;
        *) continue ;;
    esac
    [ "$ms" -le $limit ] || { echo "clip $file lasts $ms ms, longer than $limit ms" >&2; fail=1; }
done < "$out/sound/durations.tsv"
exit $fail
