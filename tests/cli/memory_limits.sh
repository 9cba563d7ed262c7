#!/usr/bin/env bash
# Under a memory limit (ulimit -v) the game runs, and what does not fit in it is a message and exit
# status 2, not an abort: a screenshot of the largest screen. A sanitizer build reserves terabytes of
# address space for its shadow memory and cannot run under such a limit, so there it is skipped.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
if ldd "$radarline" 2>/dev/null | grep -q libasan || grep -qa "AddressSanitizer" "$radarline"; then
  echo "memory_limits: skipped in a sanitizer build"
  exit 0
fi
limited() { # KIB args...
  local limit="$1"
  shift
  (ulimit -v "$limit" && exec timeout 120 "$radarline" --headless --data-dir "$(mktemp -d -p "$data")" "$@")
}

# Limits from one that fits a normal game but not a 8192x8192 picture (a quarter of a gigabyte for its
# pixels alone) to one that fits the picture but not what writing it takes.
echo old >"$data/big.png"
for limit in 250000 300000 350000 400000 450000; do
  limited "$limit" --steps 1 --screen 1920x1080 --screenshot 1:"$data/small.png" 2>"$data/err.txt" ||
    fail "a normal screenshot under ulimit -v $limit failed: $(cat "$data/err.txt")"
  limited "$limit" --steps 1 --screen 8192x8192 --screenshot 1:"$data/big.png" 2>"$data/err.txt"
  rc=$?
  [ "$rc" -eq 2 ] || fail "an 8192x8192 screenshot under ulimit -v $limit exited $rc: $(tail -2 "$data/err.txt")"
  grep -qi "radarline: screenshot: .*memory" "$data/err.txt" ||
    fail "an 8192x8192 screenshot under ulimit -v $limit said: $(cat "$data/err.txt")"
  [ "$(cat "$data/big.png")" = old ] || fail "the old screenshot was replaced under ulimit -v $limit"
done
[ "$(ls "$data" | grep -c '\.tmp-')" -eq 0 ] || fail "a temporary file was left: $(ls "$data")"

finish memory_limits
