#!/usr/bin/env bash
# Installs every Debian package Korvane needs to build, play and test. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libepoxy-dev libglm-dev libimgui-dev
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev ffmpeg
  libtbb-dev libbullet-dev libssl-dev openssl nlohmann-json3-dev libstb-dev
  libcurl4-openssl-dev libicu-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libfftw3-dev
  xvfb xauth mesa-utils libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && { echo "install-deps: all packages present"; exit 0; }

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
