#!/usr/bin/env bash
# Builds the game for the browser into a static site: build/wasm/site/ (index.html, the page's script,
# radarline.js + radarline.wasm, the web app manifest, the service worker and the icons). Any static file
# server can serve that folder; tools/web-serve.sh does so locally.
#
# The libraries come from tools/wasm-deps.sh (built once from Debian's sources, then cached); the intro
# video from a desktop build of its tool in build/web-intro/.
#
#   tools/web-build.sh               the shipped site: build/wasm/site/
#   tools/web-build.sh --developer   a developer site, build/wasm/developer-site/: the same game, whose
#                                    page also takes the game's options from its address (?arg=...)
set -euo pipefail
cd "$(dirname "$0")/.."
address_options=off
site_name=site
case "${1:-}" in
  "") ;;
  --developer) address_options=on site_name=developer-site ;;
  *) echo "usage: tools/web-build.sh [--developer]" >&2; exit 2 ;;
esac
tools/setup.sh --web
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="${RADARLINE_JOBS:-$(nproc)}"
build=build/wasm
site="$build/$site_name"

prefix="$(tools/wasm-deps.sh)"

# The browser build cannot run the tool that makes the intro video from the game's own rendering, so a
# desktop build of the tool makes the clip, and the browser build embeds it.
echo "== intro video (desktop build of its tool)"
intro=build/web-intro
cmake -S . -B "$intro" -DCMAKE_BUILD_TYPE=Release -DRADARLINE_TESTS=OFF -DRADARLINE_BENCH=OFF \
  -DRADARLINE_VIDEO=ON >"$intro.configure.log" 2>&1 || { cat "$intro.configure.log" >&2; exit 1; }
cmake --build "$intro" -j "$jobs" --target radarline_intro_clip
clip="$(pwd)/$intro/src/generated/intro.ogv"

echo "== browser build (emscripten $(emcc -dumpversion))"
# A build folder configured against another build of the libraries would keep their old paths
# (CMake caches each library's path), so it starts afresh.
if [ "$(cat "$build/.libraries" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  echo "$prefix" >"$build/.libraries"
fi
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRADARLINE_TESTS=OFF -DRADARLINE_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DRADARLINE_VIDEO=ON \
  -DRADARLINE_INTRO_VIDEO_FILE="$clip" >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target radarline

echo "== site"
rm -rf "$site"
mkdir -p "$site"
cp "$build/src/radarline.js" "$build/src/radarline.wasm" "$site/"
cp src/platform/web/site/* "$site/"
sed -i "s/@ADDRESS_OPTIONS@/$address_options/" "$site/page.js"
python3 tools/web-icons.py "$site"
# The service worker's cache is named after what it holds, so a new build replaces the old one on the
# phone at the next visit with a connection.
version="$(cat "$site"/* | sha256sum | cut -c1-12)"
sed -i "s/@VERSION@/$version/" "$site/sw.js"
echo "site: $site (version $version)"
