#!/usr/bin/env bash
# Makes every sound of the game into assets/sounds/ from nothing but sox and
# espeak-ng, so the clips are ours and can be remade at any time. Each piece
# make_*.sh beside this script adds the clips of one part of the game.
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
export OUT="${1:-$HERE/../../assets/sounds}"
mkdir -p "$OUT"
export RATE=22050
for piece in "$HERE"/make_*.sh; do
  [ "$(basename "$piece")" = make_sounds.sh ] && continue
  bash "$piece"
done
du -sh "$OUT" | cut -f1 | xargs echo "sounds:"
