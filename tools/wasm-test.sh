#!/usr/bin/env bash
# Builds the engine's and the game's test suites as WebAssembly, as the browser build compiles the game,
# and runs them under Node. The browser's library keeps 32-bit pointers and sizes and short strings in
# a smaller inline buffer, so a fault that the native suites cannot see (a string read after it was
# freed, a size that overflows 32 bits) fails here.
#
# The libraries come from tools/wasm-deps.sh; GoogleTest is built from the sources Debian's
# libgtest-dev ships in /usr/src/googletest, into the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --web
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="${RADARLINE_JOBS:-$(nproc)}"
build="$(pwd)/build/wasm-tests"

prefix="$(tools/wasm-deps.sh)"
gtest_source=/usr/src/googletest
if [ ! -f "$gtest_source/CMakeLists.txt" ]; then
  echo "wasm-test: GoogleTest's sources are not in $gtest_source (tools/setup.sh installs libgtest-dev)" >&2
  exit 1
fi
gtest="$build/googletest"

# A build folder made against other libraries or another GoogleTest would keep their old paths
# (CMake caches each library's path), so it starts afresh.
built_against="$prefix googletest $(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo unknown)"
if [ "$(cat "$build/.libraries" 2>/dev/null)" != "$built_against" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  echo "$built_against" >"$build/.libraries"
fi

echo "== GoogleTest for WebAssembly (emscripten $(emcc -dumpversion))"
if [ ! -f "$gtest/.complete" ]; then
  # No threads in the browser build, so none in its tests either.
  emcmake cmake -S "$gtest_source" -B "$build/googletest-build" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
    -Dgtest_disable_pthreads=ON -DCMAKE_INSTALL_PREFIX="$gtest" >"$build/googletest.configure.log" 2>&1 ||
    { cat "$build/googletest.configure.log" >&2; exit 1; }
  cmake --build "$build/googletest-build" -j "$jobs" >"$build/googletest.build.log" 2>&1 ||
    { cat "$build/googletest.build.log" >&2; exit 1; }
  cmake --install "$build/googletest-build" >/dev/null
  touch "$gtest/.complete"
fi

echo "== the suites as WebAssembly"
emcmake cmake -S . -B "$build/suites" -DCMAKE_BUILD_TYPE=Release -DRADARLINE_TESTS=ON -DRADARLINE_BENCH=OFF -DRADARLINE_WERROR=ON \
  -DCMAKE_PREFIX_PATH="$prefix;$gtest" -DCMAKE_FIND_ROOT_PATH="$prefix;$gtest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >"$build/suites.configure.log" 2>&1 ||
  { cat "$build/suites.configure.log" >&2; exit 1; }
cmake --build "$build/suites" -j "$jobs" --target engine_tests game_tests

echo "== running them under Node $(node --version)"
ctest --test-dir "$build/suites" --output-on-failure -j "$jobs" --timeout 1800
