#!/bin/sh
# Remakes the sound effects under game/Resources/Sounds/SE/ with sox: short, soft tones with quick
# fades, normalised below full scale so that no effect clips. Needs sox and bc (neither the build nor
# the tests run it). Run from the repository root.
set -eu
out=game/Resources/Sounds/SE
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

rate="-r 44100 -c 1 -b 16"

# note FILE SECONDS FREQ [TYPE]: one plucked or sine note with a soft start and a decaying end.
note() {
    sox -n $rate "$1" synth "$2" "${4:-pluck}" "$3" fade q 0.004 "$2" "$(echo "$2 * 0.7" | bc -l)"
}

# arpeggio NAME STEP NOTE_SECONDS FREQ...: notes STEP seconds apart, each ringing NOTE_SECONDS.
arpeggio() {
    name=$1 step=$2 length=$3
    shift 3
    i=0 parts=""
    for f in "$@"; do
        note "$tmp/$name-$i.wav" "$length" "$f"
        sox "$tmp/$name-$i.wav" "$tmp/$name-$i-d.wav" pad "$(echo "$i * $step" | bc -l)"
        parts="$parts $tmp/$name-$i-d.wav"
        i=$((i + 1))
    done
    if [ "$i" -gt 1 ]; then sox -m $parts "$tmp/$name.wav"; else cp $parts "$tmp/$name.wav"; fi
}

# finish NAME PEAK_DB: normalises the peak to PEAK_DB (steady tones lower than plucked ones, so that
# every effect sounds about as loud) and writes the effect as Ogg Vorbis.
finish() {
    sox "$tmp/$1.wav" -C 5 "$out/$1.ogg" norm "$2"
}

sox -n $rate "$tmp/se_botan.wav" synth 0.09 sine 1320-990 fade q 0.003 0.09 0.07
finish se_botan -6

sox -n $rate "$tmp/se_kesu.wav" synth 0.2 pinknoise band 2600 1600 fade q 0.03 0.2 0.14
finish se_kesu -6

arpeggio se_maru 0.07 0.3 1046.5 1568
finish se_maru -3

sox -n $rate "$tmp/m1.wav" synth 0.13 square 233 lowpass 900 fade q 0.005 0.13 0.05
sox -n $rate "$tmp/m2.wav" synth 0.24 square 185 lowpass 700 fade q 0.005 0.24 0.18
sox "$tmp/m1.wav" "$tmp/m2.wav" "$tmp/se_mistake.wav"
finish se_mistake -9

sox -n $rate "$tmp/se_pass.wav" synth 0.28 sine 660-500 fade q 0.01 0.28 0.2
finish se_pass -6

arpeggio se_seikai 0.07 0.4 784 1046.5 1318.5
finish se_seikai -3

sox -n $rate "$tmp/s1.wav" synth 0.2 sine 160-55 fade q 0.002 0.2 0.16
sox -n $rate "$tmp/s2.wav" synth 0.06 brownnoise fade q 0.002 0.06 0.05
sox -m "$tmp/s1.wav" "$tmp/s2.wav" "$tmp/se_stamp.wav"
finish se_stamp -4

sox -n $rate "$tmp/se_toujyou.wav" synth 0.18 sine 520-880 fade q 0.01 0.18 0.1
finish se_toujyou -6

arpeggio jingle_normal 0.12 0.6 523.3 659.3 784 1046.5
finish jingle_normal -3

arpeggio jn_run 0.1 0.5 523.3 659.3 784 1046.5 1318.5
arpeggio jn_chord 0 1.1 1046.5 1318.5 1568
sox "$tmp/jn_chord.wav" "$tmp/jn_chord_d.wav" pad 0.5
sox -m "$tmp/jn_run.wav" "$tmp/jn_chord_d.wav" "$tmp/jingle_perfect.wav"
finish jingle_perfect -3

arpeggio js_run 0.11 0.45 587.3 740 880
arpeggio js_chord 0 0.9 587.3 740 880 1174.7
sox "$tmp/js_chord.wav" "$tmp/js_chord_d.wav" pad 0.35
sox -m "$tmp/js_run.wav" "$tmp/js_chord_d.wav" "$tmp/jingle_success.wav"
finish jingle_success -3
