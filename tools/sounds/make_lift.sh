#!/usr/bin/env bash
# The lift's own clips: the motor running for a whole ride, the stop, the relay at the start.
set -euo pipefail
source "$(dirname "$0")/sound_lib.sh"

# Long enough for a ride over all five floors; the arrival clip cuts it off.
synth lift_move 9 sine 55 brownnoise -- lowpass 220 tremolo 0.7 15 fade 0.6 9 1.0 gain -6
synth _lift_thud 0.4 brownnoise -- lowpass 180 fade 0 0.4 0.35
synth _lift_chime 0.8 sine 784 -- fade 0 0.8 0.7 gain -4
join lift_stop _lift_thud _lift_chime
synth lift_start 0.5 square 120 brownnoise -- lowpass 600 fade 0 0.5 0.45 gain -6
rm -f "$OUT"/_lift_*.wav
