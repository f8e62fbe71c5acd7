#!/usr/bin/env bash
# Installs what regenerating the art needs: Debian's Blender (about 760 MB).
# Only tools/art/make_art.sh needs it; building, testing and playing never do.
set -euo pipefail
exec bash "$(dirname "$0")/setup.sh" blender python3 python3-numpy  # the glTF exporter needs numpy
