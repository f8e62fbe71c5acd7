#!/usr/bin/env bash
# The noise devices, the yell and the machinery: the rock music of the drum
# kit's room, the player's shouts, the door neighbour's answer, the girl's
# room, the hammer, the notes, the ladder's rungs and the valve's water stop.
set -euo pipefail
source "$(dirname "$0")/sound_lib.sh"

# Rock: a driving kick-snare with a distorted power chord, two seconds that loop.
synth _rk 0.25 sine 120-45 -- fade 0 0.25 0.2
synth _rs 0.25 whitenoise -- bandpass 1800 900 fade 0 0.25 0.18 gain -4
synth _rg 0.5 square 82.4 square 123.5 -- overdrive 30 lowpass 2200 gain -8
sox -q -R "$OUT/_rk.wav" "$OUT/_rs.wav" "$OUT/_rbar.wav"
sox -q -R -m "$OUT/_rbar.wav" "$OUT/_rg.wav" "$OUT/_rbeat.wav"
join rock_music _rbeat _rbeat _rbeat _rbeat
synth drum_crash 0.6 whitenoise -- highpass 3000 fade 0 0.6 0.55 gain -2

# The player's shouts: one is picked at random for each yell.
say yell_quiet "QUIET!" -a 200 -s 140 -- overdrive 5 gain 2
say yell_sleep "I am trying to sleep!" -a 200 -s 170 -- overdrive 4 gain 2

# Behind the bell door: the neighbour's grumble, heard through the door.
say neighbor_grumble "What now? Go away, it is the middle of the night!" -s 150 -p 30 -- gain -2

# The girl's room: a thin voice humming a tune.
say girl_humming "la la laa, la la laa, la laa" -p 95 -s 110 -- pitch 400 tremolo 5 20 reverb 30

# The hammer's blow on the wall, and a soft rustle for the music notes.
synth hammer_hit 0.35 brownnoise sine 180-60 -- lowpass 1200 fade 0 0.35 0.3 overdrive 6
synth notes_rustle 0.4 pinknoise -- highpass 2500 fade 0.05 0.4 0.3 gain -8

# The ladder's metal rungs: two clangs so the steps do not all sound alike.
synth ladder_step1 0.25 sine 620 sine 1240 brownnoise -- fade 0 0.25 0.22 lowpass 3000 gain -4
synth ladder_step2 0.25 sine 560 sine 1120 brownnoise -- fade 0 0.25 0.22 lowpass 2800 gain -4

# The water in the pipes dying away when the valve shuts.
synth water_stop 1.2 pinknoise -- bandpass 1200 900 fade 0 1.2 1.1 gain -6

rm -f "$OUT"/_r*.wav
