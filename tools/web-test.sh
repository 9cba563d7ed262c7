#!/usr/bin/env bash
# Builds the browser site and runs the browser test on it in headless Chromium. The test's one npm
# package (puppeteer-core, which drives the installed Chromium and downloads no browser) is installed
# from tests/web/package-lock.json into tests/web/node_modules, like a Debian package: once, by name and
# version, at setup.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web-build.sh
# The developer site is the same game with another page; its build reuses the one above.
tools/web-build.sh --developer >/dev/null
site=build/wasm/site

if [ ! -f tests/web/node_modules/.package-lock.json ] ||
   ! cmp -s tests/web/package-lock.json tests/web/node_modules/.radarline-lock; then
  echo "== installing the browser test's driver (npm ci)"
  (cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp tests/web/package-lock.json tests/web/node_modules/.radarline-lock
fi

echo "== download size"
for f in "$site/radarline.wasm" "$site/radarline.js"; do
  printf '%s: %d bytes, %d gzip -9\n' "$(basename "$f")" "$(stat -c %s "$f")" "$(gzip -9 -c "$f" | wc -c)"
done
total="$(cat "$site/radarline.wasm" | gzip -9 | wc -c)"
total=$((total + $(gzip -9 -c "$site/radarline.js" | wc -c)))
echo "radarline.wasm + radarline.js compressed: $total bytes (budget 4 MiB = 4194304)"
if [ "$total" -ge 4194304 ]; then
  echo "the download is over its 4 MiB budget" >&2
  exit 1
fi

echo "== browser test"
node tests/web/browser-test.mjs "$site" build/wasm/developer-site build/wasm/browser-test

echo "== browser test online (the site served by radarline-server)"
cmake --preset release >/dev/null
cmake --build --preset release --target radarline-server -j "${RADARLINE_JOBS:-$(nproc)}" >/dev/null
node tests/web/online-test.mjs "$site" build/release/src/server/radarline-server
