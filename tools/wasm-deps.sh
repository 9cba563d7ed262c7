#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly (SDL2, FreeType, SDL2_ttf, SDL2_mixer, Box2D, and libogg and
# libtheora for the intro video) from Debian's
# own source packages with Debian's Emscripten, and prints the folder they are installed in.
#
# Emscripten's ports (-sUSE_SDL=2 and friends) fetch their sources from the network at build time, which
# this project never does. The sources here come through apt-get source, at the versions of the -dev
# packages the native build uses, so both builds run the same library code.
#
# The result is cached outside the build folder, in ${XDG_CACHE_HOME:-~/.cache}/radarline-wasm/KEY, where
# KEY covers the package versions, the Emscripten version and this script: a second build, or a fresh
# build folder, reuses it at once.
set -euo pipefail
cd "$(dirname "$0")/.."
here="$(pwd)"

# Debian's emcc runs its JavaScript tools with Node and finds acorn in Debian's Node module folder; a
# Node from elsewhere does not look there by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="${RADARLINE_JOBS:-$(nproc)}"

# Source package, and the -dev package whose version it is taken at.
sources=(
  "libsdl2 libsdl2-dev"
  "freetype libfreetype-dev"
  "libsdl2-ttf libsdl2-ttf-dev"
  "libsdl2-mixer libsdl2-mixer-dev"
  "box2d libbox2d-dev"
  "libogg libogg-dev"
  "libtheora libtheora-dev"
)

emcc_version="$(emcc -dumpversion)"
declare -A version
key_text="emscripten $emcc_version"$'\n'
for pair in "${sources[@]}"; do
  read -r src dev <<<"$pair"
  v="$(dpkg-query -W -f='${source:Version}' "$dev" 2>/dev/null || true)"
  if [ -z "$v" ]; then
    echo "wasm-deps: $dev is not installed; run tools/setup.sh --web first" >&2
    exit 1
  fi
  version[$src]="$v"
  key_text+="$src $v"$'\n'
done
key_text+="$(sha256sum "$here/tools/wasm-deps.sh" | cut -d' ' -f1)"
key="$(printf '%s' "$key_text" | sha256sum | cut -c1-16)"

cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/radarline-wasm"
prefix="$cache_root/$key"
if [ -f "$prefix/.complete" ]; then
  touch "$prefix"
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
work="$(mktemp -d "$cache_root/work-XXXXXX")"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"

log() { echo "wasm-deps: $*" >&2; }
log "building into $prefix (key $key, emscripten $emcc_version, $jobs jobs)"

# Unpacks a source package (Debian's patches applied) and prints its folder.
unpack() {
  local src="$1"
  mkdir -p "$work/src-$src"
  (cd "$work/src-$src" && apt-get source -qq "$src=${version[$src]}" >"$work/$src.apt.log" 2>&1) || {
    cat "$work/$src.apt.log" >&2
    log "apt-get source $src failed; tools/setup.sh --web enables Debian's source lines"
    exit 1
  }
  find "$work/src-$src" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Configures, builds and installs one CMake project into the prefix as a static library.
build_cmake() {
  local name="$1" source="$2"
  shift 2
  log "$name"
  emcmake cmake -S "$source" -B "$work/build-$name" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log" 2>&1 ||
    { tail -n 40 "$work/$name.configure.log" >&2; exit 1; }
  cmake --build "$work/build-$name" -j "$jobs" >"$work/$name.build.log" 2>&1 ||
    { tail -n 40 "$work/$name.build.log" >&2; exit 1; }
  cmake --install "$work/build-$name" >"$work/$name.install.log" 2>&1 ||
    { tail -n 40 "$work/$name.install.log" >&2; exit 1; }
}

start=$SECONDS

# SDL2 without threads: the game runs on the browser's main thread, and threads would need
# cross-origin isolation headers that a plain static file server does not send.
build_cmake SDL2 "$(unpack libsdl2)" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_THREADS=OFF

# FreeType for SDL2_ttf, with none of its optional codecs: the game's one font is a plain TrueType file.
build_cmake freetype "$(unpack freetype)" \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON

build_cmake SDL2_ttf "$(unpack libsdl2-ttf)" \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON

# SDL2_mixer with no decoders: the game makes its own clips and hands them over as raw samples.
build_cmake SDL2_mixer "$(unpack libsdl2-mixer)" \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_INSTALL=ON \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

build_cmake box2d "$(unpack box2d)" \
  -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# Configures, builds and installs one autotools project (its library and headers) into the prefix as a
# static library. Old autotools releases do not know WebAssembly as a host: the config.sub and
# config.guess of a newer one (libogg's) stand in for theirs.
build_autotools() {
  local name="$1" source="$2" subdirs="$3"
  shift 3
  log "$name"
  if [ "$source" != "$newer_config" ]; then
    cp "$newer_config/config.sub" "$newer_config/config.guess" "$source/"
  fi
  mkdir -p "$work/build-$name"
  (cd "$work/build-$name" && PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emconfigure "$source/configure" \
    --host=wasm32 --prefix="$prefix" --disable-shared --enable-static "$@") >"$work/$name.configure.log" 2>&1 ||
    { tail -n 40 "$work/$name.configure.log" >&2; exit 1; }
  local dir
  for dir in $subdirs; do
    emmake make -C "$work/build-$name/$dir" -j "$jobs" >>"$work/$name.build.log" 2>&1 &&
      emmake make -C "$work/build-$name/$dir" install >>"$work/$name.install.log" 2>&1 ||
      { tail -n 40 "$work/$name.build.log" "$work/$name.install.log" >&2; exit 1; }
  done
  emmake make -C "$work/build-$name" install-pkgconfigDATA >>"$work/$name.install.log" 2>&1 ||
    { tail -n 40 "$work/$name.install.log" >&2; exit 1; }
}

# libogg's own CMake build cannot size its integer types under Emscripten, so both go through autotools.
# Only the libraries and headers: Debian's libtheora source leaves out part of the documentation, whose
# install would fail.
ogg_source="$(unpack libogg)"
newer_config="$ogg_source"
build_autotools libogg "$ogg_source" "src include"
# The decoder alone: the browser plays the clip the desktop build made. No x86 assembly in WebAssembly.
build_autotools libtheora "$(unpack libtheora)" "lib include" \
  --disable-encode --disable-examples --disable-oggtest --disable-vorbistest --disable-sdltest \
  --disable-asm --disable-spec --disable-doc --with-ogg="$prefix"

printf '%s\n' "$key_text" >"$prefix/.complete"
# Builds for older versions are of no more use once nothing has used them for a fortnight (a build is
# used by each run that finds it, and other checkouts of the game may still use theirs).
find "$cache_root" -mindepth 1 -maxdepth 1 -type d ! -name "$key" ! -name 'work-*' \
  ! -newermt '14 days ago' -exec rm -rf {} +
log "done in $((SECONDS - start)) s"
echo "$prefix"
