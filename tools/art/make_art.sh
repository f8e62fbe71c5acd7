#!/usr/bin/env bash
# Regenerates every model under assets/models/ from the Blender scripts in
# tools/art/ (install Blender first: scripts/setup-art.sh), normalises each so
# an unchanged script gives identical bytes, and rewrites the manifest.
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p assets/models
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in tools/art/dog.py; do
  name=$(basename "$script" .py)
  blender -b --factory-startup -P "$script" -- "$work/$name.glb" >"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log" >&2; exit 1; }
  python3 tools/art/normalise_glb.py "$work/$name.glb" "assets/models/$name.glb"
done
python3 tools/art/make_manifest.py
echo "make_art: $(ls assets/models/*.glb | wc -l) model(s) written"
