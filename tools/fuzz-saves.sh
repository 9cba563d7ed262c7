#!/usr/bin/env bash
# Fuzzes the save reader for a while: configures a clang build with the fuzz targets on (tests and
# benchmarks off), builds the reader's target and runs it on a scratch copy of the seed corpus, so the
# committed seeds never change. Any input that makes it fail is kept under BUILD_DIR/fuzz-artifacts.
#
# Usage: tools/fuzz-saves.sh [SECONDS=30] [BUILD_DIR=build-fuzz]
# The compiler can be chosen with FUZZ_CXX (default clang++).
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${2:-$root/build-fuzz}"

if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "fuzz-saves: SECONDS must be a whole number above 0, got '$seconds'" >&2
  exit 2
fi

cmake -S "$root" -B "$build" \
  -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRADARLINE_FUZZ=ON -DRADARLINE_TESTS=OFF -DRADARLINE_BENCH=OFF
cmake --build "$build" --target save_reader_fuzz -j "$(nproc 2>/dev/null || echo 2)"

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/corpus/save_reader/* "$corpus"/
mkdir -p "$build/fuzz-artifacts"

"$build/fuzz/save_reader_fuzz" \
  -max_total_time="$seconds" \
  -max_len=4096 \
  -artifact_prefix="$build/fuzz-artifacts/" \
  "$corpus"
