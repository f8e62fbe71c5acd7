#!/usr/bin/env bash
# The building's everyday sounds: steps, blows, doors, the lift, water, animals, voices.
set -euo pipefail
source "$(dirname "$0")/sound_lib.sh"

synth footstep 0.12 brownnoise -- lowpass 600 fade 0 0.12 0.1
synth punch_swing 0.25 pinknoise -- highpass 800 fade q 0.05 0.25 0.15 gain -6
synth punch_hit 0.2 brownnoise -- lowpass 300 overdrive 10 fade 0 0.2 0.15
synth body_fall 0.6 brownnoise -- lowpass 150 fade 0 0.6 0.5
synth vase_break 0.7 whitenoise -- highpass 2500 tremolo 40 90 fade 0 0.7 0.6
synth glass_break 0.5 whitenoise -- highpass 4000 tremolo 60 90 fade 0 0.5 0.45
synth door_open 0.8 sine 90-140 -- tremolo 12 60 overdrive 5 fade 0.05 0.8 0.3
synth door_close 0.35 brownnoise -- lowpass 250 fade 0 0.35 0.3
synth door_creak 1.0 sawtooth 180-260 -- tremolo 25 80 lowpass 1500 fade 0.1 1.0 0.3
synth door_bell 1.2 sine 660 sine 880 -- fade 0 1.2 1.0
synth knock 0.15 brownnoise -- lowpass 400 fade 0 0.15 0.12
join knock_knock knock knock knock
synth button_click 0.05 square 1800 -- fade 0 0.05 0.04
synth lift_hum 3 sine 55 brownnoise -- lowpass 200 gain -8
synth lift_ding 1.0 sine 1046 -- fade 0 1.0 0.9
synth lift_doors 1.5 pinknoise -- lowpass 900 tremolo 4 30 fade 0.2 1.5 0.4
synth flush 2.5 whitenoise -- lowpass 1200 tremolo 3 50 fade 0.1 2.5 1.5
synth pee 3 pinknoise -- bandpass 2500 600 tremolo 9 30 fade 0.2 3 0.5
synth water_running 3 pinknoise -- bandpass 1800 1200 tremolo 7 20
synth valve_squeak 0.6 sine 1200-1600 -- tremolo 30 70 fade 0 0.6 0.2
synth tv_noise 3 whitenoise -- lowpass 5000 gain -10
synth drum_hit 0.3 sine 120-50 -- fade 0 0.3 0.25 overdrive 8
synth phone_ring 2 sine 440 sine 480 -- tremolo 20 100 fade 0 2 0.1
synth explosion 2.5 brownnoise -- lowpass 400 overdrive 20 reverb 60 fade 0 2.5 2.2
synth alarm_beep 0.4 square 880 -- fade 0 0.4 0.05 gain -6
synth countdown_beep 0.15 sine 1500 -- fade 0 0.15 0.05
synth achievement 0.9 pluck C5 pluck E5 pluck G5 -- delay 0 0.15 0.3 fade 0 0.9 0.4
synth combo 0.4 pluck G5 pluck C6 -- delay 0 0.1 fade 0 0.4 0.2
synth score_blip 0.12 square 1320 -- fade 0 0.12 0.08 gain -6
synth fuel_warning 0.6 square 440 square 330 -- delay 0 0.3 fade 0 0.6 0.1 gain -6
synth snoring 3 brownnoise -- lowpass 300 tremolo 0.4 95
synth eating 1.5 brownnoise -- lowpass 1500 tremolo 6 90 fade 0 1.5 0.3
synth dog_eating 1.5 brownnoise -- lowpass 900 tremolo 4 90 fade 0 1.5 0.3
synth cat_eating 1.5 pinknoise -- lowpass 2500 tremolo 7 90 fade 0 1.5 0.3

# A loud flat's music: kick, hat and a bass line, two seconds that loop.
synth _kick 0.5 sine 110-40 -- fade 0 0.5 0.45
synth _hat 0.25 whitenoise -- highpass 7000 fade 0 0.25 0.2 gain -12
synth _bass 0.5 square 55 -- lowpass 400 fade 0 0.5 0.1 gain -4
sox -q -R -m "$OUT/_kick.wav" "$OUT/_bass.wav" "$OUT/_beat1.wav"
sox -q -R -m "$OUT/_hat.wav" "$OUT/_bass.wav" "$OUT/_beat2.wav"
join music_loop _beat1 _beat2 _beat1 _beat2
rm -f "$OUT"/_*.wav

# Animals and people: espeak-ng, bent with sox until they sound right.
say dog_bark "wuf" -p 20 -s 300 -- pitch -600 overdrive 15 lowpass 2500
join dog_barking dog_bark dog_bark dog_bark
say cat_meow "meeaaoow" -p 90 -s 120 -- pitch 500 tremolo 6 30
say cat_happy "prrrrr mrrrow" -p 80 -s 140 -- pitch 300
say cat_scream "reeeeaaaaaww" -p 99 -s 220 -- pitch 900 overdrive 10
say zombie_groan "uuuuuuhhhhhhhhhh" -p 0 -s 80 -- pitch -700 reverb 50 tremolo 3 40
say yell "HEY! SHUT UP!" -a 200 -s 160 -- overdrive 5 gain 2
say voices_murmur "blah blah hm blah yes no blah well" -a 60 -s 190 -- reverb 40 gain -6
say be_quiet "Be quiet!" -s 150
say whos_there "Who's there?" -s 150 -p 70
say go_away "Go away!" -s 150 -p 30
say open_door "Coming, coming!" -s 150 -p 60
