#!/usr/bin/env bash
# Installs the Debian packages Vigilia builds and runs with, skipping what is already there.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libgl-dev libepoxy-dev libglm-dev libbullet-dev librecast-dev libopenal-dev
  nlohmann-json3-dev libstb-dev libvorbis-dev espeak-ng libespeak-ng-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3
  clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
