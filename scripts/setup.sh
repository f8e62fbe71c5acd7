#!/usr/bin/env bash
# Installs every Debian package Hush needs to build, test and run. Idempotent:
# packages already present are skipped, so it is cheap to call before each build.
# Given package names, it installs those instead (the content tools' own setups).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git clang-format
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0
  libopenal-dev libbullet-dev libimgui-dev nlohmann-json3-dev libstb-dev
  libcurl4-openssl-dev librecast-dev libtinygltf-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core xvfb xauth espeak-ng sox python3
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev ffmpeg
)
[ $# -gt 0 ] && PACKAGES=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
