#!/bin/sh
# Builds the game's sound cues in musik/ with sox (Debian package "sox"): the
# four of every game, and the five short sounds per outcome that a player may
# turn on in "Einstellungen".
# Every cue is synthesised here, so the WAVs can be rebuilt at any time:
#   tools/make-cues.sh            writes musik/*.wav
#   tools/make-cues.sh OUTDIR     writes them to OUTDIR instead
# Output: mono, 22050 Hz, 16-bit PCM. Noise is seeded (-R), so a rebuild
# gives the same files.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../musik"}
mkdir -p "$out"

command -v sox >/dev/null || { echo "make-cues: sox is needed (apt-get install sox)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Plain 16-bit PCM, mono, 22050 Hz for every file written here.
fmt="-r 22050 -c 1 -b 16 -e signed-integer"
make() { sox -R -V1 "$@"; }

# highlite: a soft, short blip when a square is clicked (60 ms): a falling
# sine with a quick attack and a fast decay.
make -n $fmt "$out/highlite.wav" \
    synth 0.06 sine 1600-700 \
    fade q 0.002 0.06 0.05 gain -n -12

# Einschlag: the thump of a mine going off (0.6 s): a low falling sine for
# the body of the blow mixed with brown noise for the rumble, low-passed and
# dying away.
make -n $fmt "$work/rumble.wav" synth 0.6 brownnoise lowpass 900 gain -n -6
make -n $fmt "$work/body.wav" synth 0.6 sine 110-32 gain -n -3
make -m "$work/rumble.wav" "$work/body.wav" $fmt "$out/Einschlag.wav" \
    fade q 0.004 0.6 0.55 fade l 0 0.6 0.45 overdrive 6 lowpass 1500 gain -n -2

# Hinweis: a little success chime (0.6 s): C6, E6 and G6 struck one after
# another, each a sine with a soft octave over it, ringing out together.
note() {  # note FILE FREQ START
    length=$(awk "BEGIN { print 0.6 - $3 }")
    make -n $fmt "$1" synth "$length" sine "$2" synth sine mix "$(awk "BEGIN { print $2 * 2 }")" \
        fade q 0.005 "$length" "$(awk "BEGIN { print $length - 0.02 }")" fade l 0 "$length" "$length" \
        pad "$3" gain -n -6
}
note "$work/c.wav" 1046.5 0
note "$work/e.wav" 1318.5 0.11
note "$work/g.wav" 1568.0 0.22
make -m "$work/c.wav" "$work/e.wav" "$work/g.wav" $fmt "$out/Hinweis.wav" gain -n -3

# treffer: a bright bell for a new game (0.4 s): a bell's inharmonic
# partials (1, 2.76, 5.4 times the ground tone), struck hard; the higher a
# partial, the sooner it dies away.
partial() {  # partial FILE FREQ LEVEL RING
    rest=$(awk "BEGIN { print 0.4 - $4 }")
    make -n $fmt "$1" synth "$4" sine "$2" fade q 0.002 "$4" "$(awk "BEGIN { print $4 - 0.01 }")" \
        fade l 0 "$4" "$4" pad 0 "$rest" gain -n "$3"
}
partial "$work/p1.wav" 880 -3 0.4
partial "$work/p2.wav" 2428.8 -10 0.25
partial "$work/p3.wav" 4752 -18 0.12
make -m "$work/p1.wav" "$work/p2.wav" "$work/p3.wav" $fmt "$out/treffer.wav" gain -n -3

# The sounds per outcome, each short (under 0.15 s) and unlike the others
# in pitch and shape, so that each tells its outcome at once after the
# click's "highlite":
# Zahl: an opened number, a single mid tick (70 ms) of a square wave, soft.
make -n $fmt "$out/Zahl.wav" \
    synth 0.07 square 660 lowpass 2500 fade q 0.003 0.07 0.05 gain -n -16
# Leer: an empty square, a hollow low pop (90 ms): a sine sliding up.
make -n $fmt "$out/Leer.wav" \
    synth 0.09 sine 300-520 fade q 0.004 0.09 0.07 gain -n -12
# Flut: a flood, a quick rising run of three sine notes (140 ms in all).
make -n $fmt "$work/f1.wav" synth 0.05 sine 523.3 fade q 0.003 0.05 0.04 gain -n -12
make -n $fmt "$work/f2.wav" synth 0.05 sine 784 fade q 0.003 0.05 0.04 gain -n -12
make -n $fmt "$work/f3.wav" synth 0.05 sine 1046.5 fade q 0.003 0.05 0.04 gain -n -12
make "$work/f1.wav" "$work/f2.wav" "$work/f3.wav" $fmt "$out/Flut.wav" trim 0 0.14
# Fahne: a flag, a short high double click (100 ms) of filtered noise.
make -n $fmt "$work/click.wav" synth 0.03 whitenoise highpass 3000 fade q 0.001 0.03 0.025 \
    pad 0 0.02 gain -n -14
make "$work/click.wav" "$work/click.wav" $fmt "$out/Fahne.wav"
# Rand: the edge, a dull low bump (80 ms): a falling low sine, muffled.
make -n $fmt "$out/Rand.wav" \
    synth 0.08 sine 180-90 lowpass 600 fade q 0.002 0.08 0.06 gain -n -8

for cue in highlite Einschlag Hinweis treffer Zahl Leer Flut Fahne Rand; do
    printf '%-10s %s s, %s bytes\n' "$cue" \
        "$(soxi -D "$out/$cue.wav")" "$(wc -c <"$out/$cue.wav")"
done
