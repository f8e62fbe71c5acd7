#!/usr/bin/env bash
# The cat's and the dogs' voices: meows, the scream of a struck cat,
# two dogs' barking (a deep lead dog and a yappy second one), a dog's yelp
# when it is knocked out, and the chewing of a fed animal.
set -euo pipefail
source "$(dirname "$0")/sound_lib.sh"

# Three different meows, so the cat does not sound like a loop.
say cat_meow_1 "meeaaoow" -p 95 -s 130 -- pitch 600 tremolo 5 25 fade 0 0 0.15
say cat_meow_2 "mrrraow" -p 85 -s 150 -- pitch 450 tremolo 7 30 fade 0 0 0.1
say cat_meow_3 "miaaaauuu" -p 99 -s 110 -- pitch 700 tremolo 4 20 fade 0 0 0.2
say cat_screech "reeeeaaaaaaww" -p 99 -s 240 -- pitch 1000 overdrive 14 tremolo 30 40 fade 0 0 0.1
synth cat_chewing 1.6 pinknoise -- lowpass 2800 tremolo 8 95 fade 0 1.6 0.3

# A bark, and loops of barks with breaths between them for the emitters.
say _woof_deep "wuf" -p 10 -s 320 -- pitch -800 overdrive 18 lowpass 1800
say _woof_high "yap" -p 60 -s 360 -- pitch -200 overdrive 10 lowpass 3500
synth _breath 0.35 brownnoise -- lowpass 300 gain -30
synth _pause 0.7 brownnoise -- gain -60
join dog_lead_barking _woof_deep _breath _woof_deep _pause _woof_deep _breath _woof_deep _woof_deep _pause
join dog_small_barking _woof_high _woof_high _breath _woof_high _pause _woof_high _woof_high _woof_high _pause
say dog_yelp "aiiiii" -p 90 -s 260 -- pitch 300 overdrive 8 fade 0 0 0.2
synth dog_chewing 1.6 brownnoise -- lowpass 1000 tremolo 5 95 fade 0 1.6 0.3
rm -f "$OUT"/_*.wav
