#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: a window where there
# is a display, the headless demo where there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -x build/release/hush ]; then
  exec build/release/hush "$@"
fi
exec build/release/hush-sim --scene assets/scenes/game.json --scenario assets/scenes/game_demo.json "$@"
