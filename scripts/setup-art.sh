#!/usr/bin/env bash
# Installs what regenerating the art needs: Debian's Blender (about 760 MB).
# Only tools/art/make_art.sh needs it; building, testing and playing never do.
set -euo pipefail

PACKAGES=(blender python3 python3-numpy)  # the glTF exporter needs numpy

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "setup-art: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Another apt-get may hold the lock for a moment.
  for attempt in 1 2 3 4 5; do
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" && exit 0
    echo "setup-art: apt-get failed (attempt $attempt), retrying" >&2
    sleep 5
  done
  exit 1
fi
