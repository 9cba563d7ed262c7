#!/usr/bin/env bash
# Installs what is missing, checks the source format, builds everything and runs every test: the suite,
# the README's play command under Xvfb, the suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# a short fuzz run of the save reader, the engine's and the game's suites as WebAssembly under Node, and
# the browser build with its test in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --test
jobs="$(nproc)"

echo "== source format"
find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror

echo "== build and test"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

echo "== the README's play command, in a window on a virtual X display"
tools/play-test.sh

echo "== the same under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzzing the save reader"
tools/fuzz-saves.sh "${RADARLINE_FUZZ_SECONDS:-30}"

echo "== the engine's and the game's suites as WebAssembly under Node"
tools/wasm-test.sh

echo "== the browser build and its test in headless Chromium"
tools/web-test.sh
