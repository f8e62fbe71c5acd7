#!/usr/bin/env bash
# The inventory's and the key's clips: a weapon changing hands,
# the senior's key taken, a lock turning.
set -euo pipefail
source "$(dirname "$0")/sound_lib.sh"

synth weapon_switch 0.25 pinknoise -- highpass 1200 fade 0 0.25 0.2 gain -8
synth _key_a 0.08 sine 2400 -- fade 0 0.08 0.07
synth _key_b 0.1 sine 3000 -- fade 0 0.1 0.09
join key_take _key_a _key_b
synth _lock_click 0.06 square 900 -- fade 0 0.06 0.05
synth _lock_turn 0.25 brownnoise -- bandpass 1500 400 fade 0 0.25 0.2
join key_unlock _lock_turn _lock_click
rm -f "$OUT"/_key_*.wav "$OUT"/_lock_*.wav
