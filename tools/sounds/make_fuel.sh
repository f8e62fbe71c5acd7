#!/usr/bin/env bash
# The fuel can: a few glugs as it is emptied into the tank.
set -euo pipefail
source "$(dirname "$0")/sound_lib.sh"

synth fuel_glug 0.9 sine 260-140 -- tremolo 7 85 lowpass 900 fade 0 0.9 0.3
