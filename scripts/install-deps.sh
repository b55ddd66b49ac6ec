#!/usr/bin/env bash
# Installs every Debian package Korvane needs to build, play and test. Safe to run again.
# `install-deps.sh arm64` adds what the arm64 cross build needs (scripts/test-arm64.sh): the cross
# compiler, qemu's user-mode emulator and the arm64 packages of every library below.
set -euo pipefail

tools=(
  build-essential cmake ninja-build pkg-config git ffmpeg fonts-dejavu-core
  xvfb xauth mesa-utils libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev # headers only: one copy serves every architecture
)
# Libraries the build links (their arm64 counterparts go beside them for the cross build).
libraries=(
  libsdl2-dev libepoxy-dev libimgui-dev
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  libtbb-dev libbullet-dev libssl-dev libstb-dev
  libcurl4-openssl-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev libfftw3-dev
)
packages=("${tools[@]}" openssl "${libraries[@]}")

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

if [ "${1:-}" = arm64 ]; then
  dpkg --print-foreign-architectures | grep -qx arm64 || "${sudo_cmd[@]}" dpkg --add-architecture arm64
  packages=("${tools[@]}" crossbuild-essential-arm64 qemu-user-static libgl1-mesa-dri:arm64)
  for p in "${libraries[@]}"; do packages+=("$p:arm64"); done
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
else
  "${sudo_cmd[@]}" apt-get update -q
  # Never removes a package: an arm64 library that cannot sit beside its amd64 twin fails here
  # instead of taking the host's away.
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends --no-remove "${missing[@]}"
fi

# The game and its tests start arm64 programs themselves (another run of the game, shell scripts
# that start it): the kernel hands such programs to the emulator.
if [ "${1:-}" = arm64 ] && [ ! -e /proc/sys/fs/binfmt_misc/qemu-aarch64 ]; then
  [ -e /proc/sys/fs/binfmt_misc/register ] ||
    "${sudo_cmd[@]}" mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  "${sudo_cmd[@]}" sh -c 'cat /usr/lib/binfmt.d/qemu-aarch64.conf > /proc/sys/fs/binfmt_misc/register'
fi
