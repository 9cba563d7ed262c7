#!/usr/bin/env bash
# Builds the game for the browser into a static site: build/wasm/site/ (index.html, the page's script,
# radarline.js + radarline.wasm, the web app manifest, the service worker and the icons). Any static file
# server can serve that folder; tools/web-serve.sh does so locally.
#
# The libraries come from tools/wasm-deps.sh (built once from Debian's sources, then cached).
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

echo "== browser build (emscripten $(emcc -dumpversion))"
# A build folder configured against another build of the libraries would keep their old paths
# (CMake caches each library's path), so it starts afresh.
if [ "$(cat "$build/.libraries" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  echo "$prefix" >"$build/.libraries"
fi
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRADARLINE_TESTS=OFF -DRADARLINE_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >"$build.configure.log" 2>&1 ||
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
