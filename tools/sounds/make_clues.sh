#!/usr/bin/env bash
# The code door's keypad, the telephones, eating and drinking, and the bomb's panel.
set -euo pipefail
source "$(dirname "$0")/sound_lib.sh"

synth keypad_click 0.05 square 1800 -- fade 0 0.05 0.03 gain -8
synth keypad_error 0.35 square 180 -- fade 0 0.35 0.1 gain -6
synth keypad_success 0.6 sine 660:1320 -- fade 0 0.6 0.2
synth dial_tone 4 sine 425 -- gain -10
synth phone_key 0.12 sine 697 sine 1209 -- fade 0 0.12 0.03 gain -8
synth phone_busy 0.5 sine 425 -- fade 0 0.5 0.02 pad 0 0.5 repeat 4
synth ring_burst 1.2 sine 425 -- tremolo 25 100 fade 0 1.2 0.05 pad 0 1.7
join phone_ringing ring_burst ring_burst ring_burst
rm -f "$OUT/ring_burst.wav"
synth drink_gulp 0.8 sine 180-90 -- tremolo 5 90 lowpass 600 fade 0 0.8 0.2
synth burp 0.7 sawtooth 95-70 -- tremolo 18 60 lowpass 700 overdrive 10 fade 0.05 0.7 0.3
synth key_insert 0.25 pinknoise -- highpass 2000 fade 0 0.25 0.15 gain -4
synth key_turn 0.3 square 300-500 -- lowpass 2500 fade 0 0.3 0.1 gain -6
synth bomb_armed 0.5 sine 880 sine 1320 -- fade 0 0.5 0.1
synth cap_open 0.6 brownnoise -- lowpass 1200 fade 0 0.6 0.4
