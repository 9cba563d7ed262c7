#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test. As root it runs apt-get; otherwise
# it prints the exact command to run. Nothing else is downloaded.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  libbox2d-dev fonts-dejavu-core
  libtheora-dev libogg-dev
  wbritish # the English word list the docs check tells the game's own names from plain English by
  dpkg-dev # dpkg-shlibdeps: the Debian package's dependencies (tests/cli/install.sh)
  libgtest-dev libgmock-dev libbenchmark-dev
  # radarline-server: its HTTP library, JSON, both stores' client libraries and libcrypto.
  libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpq-dev libssl-dev
)
web=false
for option in "$@"; do
  case "$option" in
  --test)
    # The fuzzer needs clang and its runtime; the format check needs clang-format.
    packages+=(clang libclang-rt-14-dev clang-format)
    # A virtual X display and a way to move its mouse, to play the windowed game with a real video
    # driver.
    packages+=(xvfb xauth xdotool)
    # The server's tests: a real PostgreSQL cluster made in a scratch folder, and their HTTP client.
    packages+=(postgresql python3 curl)
    web=true
    ;;
  --web) web=true ;;
  --figures)
    # tools/figures.sh: a virtual display, and a small SDL2 arcade game from Debian to measure the
    # window's cost beside.
    packages+=(xvfb xauth xdotool maelstrom linux-perf)
    ;;
  esac
done
if $web; then
  # The browser build and its test: Emscripten, dpkg-dev for apt-get source (tools/wasm-deps.sh builds
  # the libraries from Debian's sources), Python for the icons and the local server, Chromium for the
  # test. Node comes with Emscripten; npm only where no npm is there already.
  packages+=(emscripten dpkg-dev python3 chromium)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Debian's source lines, which apt-get source needs, derived from the binary ones already set up.
sources_missing=false
if $web && ! apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then
  sources_missing=true
fi

if [ ${#missing[@]} -eq 0 ] && ! $sources_missing; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if $sources_missing; then
    echo "Enabling Debian's source packages (deb-src) for apt-get source"
    # Only Debian's own entries: other repositories may publish no sources.
    for file in /etc/apt/sources.list.d/*.sources; do
      if [ -f "$file" ] && grep -q debian-archive-keyring "$file"; then
        sed -i -E '/^Types:/{/deb-src/!s/^Types:(.*)$/Types:\1 deb-src/}' "$file"
      fi
    done
    if [ -f /etc/apt/sources.list ] && grep -qE '^deb ' /etc/apt/sources.list; then
      sed -nE 's/^deb (.*)$/deb-src \1/p' /etc/apt/sources.list >/etc/apt/sources.list.d/radarline-deb-src.list
    fi
  fi
  apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
else
  if [ ${#missing[@]} -gt 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
  fi
  if $sources_missing; then
    echo "apt-get source needs Debian's deb-src lines: add deb-src to the Types: line of your" >&2
    echo "/etc/apt/sources.list.d/*.sources entries (or deb-src lines to sources.list), then apt-get update." >&2
  fi
  exit 1
fi
