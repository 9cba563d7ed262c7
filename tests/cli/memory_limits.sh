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

# A script at the size limit, of the shortest lines there are, is kept within a few times its size
# (it once took 28 times, some 470 MB): the run fits in a limit of 250 MB all told. The same with
# names, one event a frame.
yes '1 back' | head -n 2396745 >"$data/backs.txt"
seq 1 2000000 | sed 's/$/ press btnFire/' | head -c 16777216 | sed '$d' >"$data/presses.txt"
for script in backs presses; do
  [ "$(wc -c <"$data/$script.txt")" -gt 16000000 ] || fail "the $script script is only $(wc -c <"$data/$script.txt") bytes"
  limited 250000 --steps 2 --input "$data/$script.txt" >/dev/null 2>"$data/err.txt" ||
    fail "a 16 MiB script of $script did not run under ulimit -v 250000: $(tail -c 300 "$data/err.txt")"
done
# One that does not fit at all is refused like any other script.
limited 60000 --steps 1 --input "$data/backs.txt" >/dev/null 2>"$data/err.txt"
rc=$?
[ "$rc" -eq 2 ] || fail "a script that does not fit exited $rc: $(tail -c 300 "$data/err.txt")"
grep -q "radarline: not enough memory to load input script" "$data/err.txt" ||
  fail "a script that does not fit said: $(cat "$data/err.txt")"

# Out of memory anywhere else (the bot's days under limits from too small to enough): a message and
# exit status 2, or a clean run; never an abort, and the old report stays as it was. The lowest limit
# is one the program still loads under: the HTTP client's libraries (Debian's cpp-httplib brings
# OpenSSL and Brotli) take the loader past 44 MB before the game's first line runs.
echo old >"$data/report.json"
for limit in 50000 55000 60000 80000; do
  (ulimit -v "$limit" && exec timeout 120 "$radarline" bot --days 1 --seed 9 --data-dir "$data/bot$limit" \
    --report "$data/report.json") >/dev/null 2>"$data/err.txt"
  rc=$?
  case "$rc" in
  0) ;;
  2) grep -q "radarline: out of memory" "$data/err.txt" || fail "the bot under ulimit -v $limit said: $(tail -3 "$data/err.txt")"
     [ "$(cat "$data/report.json")" = old ] || fail "the report was replaced under ulimit -v $limit" ;;
  *) fail "the bot under ulimit -v $limit exited $rc: $(tail -3 "$data/err.txt")" ;;
  esac
done
[ "$(find "$data" -name '*.tmp-*' | wc -l)" -eq 0 ] || fail "a temporary file was left: $(find "$data" -name '*.tmp-*')"

finish memory_limits
