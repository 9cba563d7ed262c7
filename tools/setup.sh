#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test. As root it runs apt-get; otherwise
# it prints the exact command to run. Nothing else is downloaded.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev fonts-dejavu-core
  libtheora-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
if [ "${1:-}" = "--test" ]; then
  # The fuzzer needs clang and its runtime; the format check needs clang-format.
  packages+=(clang libclang-rt-14-dev clang-format)
  # A virtual X display and a way to move its mouse, to play the windowed game with a real video driver.
  packages+=(xvfb xauth xdotool)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
