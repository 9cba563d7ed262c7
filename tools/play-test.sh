#!/usr/bin/env bash
# Runs the README's play command as a player would, on a virtual X display: tools/play.sh builds the game
# and opens its window, which plays 300 fixed steps (six seconds) of the start-up scene and quits. Fails
# when the command does not start the game, the game cannot open its window, or it stops before the
# last step; the window's picture is kept in build/release/play-test.png to look at.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "play test: $*" >&2
  [ -f "$scratch/err.txt" ] && sed 's/^/  /' "$scratch/err.txt" >&2
  exit 1
}

# The server picks a free display itself, so runs beside each other never fight over one.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
# A loaded machine can take seconds to start it.
for _ in $(seq 1 300); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start within 30 s"
export DISPLAY=":$(cat "$scratch/display")"
# No sound card on a build machine: SDL's dummy driver plays into nothing.
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# The data folder is a scratch one, so the run leaves the user's own saves alone. The build may take
# a while on a fresh clone; the game itself runs for six seconds.
status=0
timeout 3600 tools/play.sh --steps 300 --data-dir "$scratch/data" --screenshot "250:$scratch/window.png" \
  --dump "$scratch/end.json" 2>"$scratch/err.txt" || status=$?
[ "$status" -eq 0 ] || fail "tools/play.sh --steps 300 exited $status"
grep -q "drawing with" "$scratch/err.txt" || fail "the game drew no window"
grep -q '^{"step":300,' "$scratch/end.json" || fail "the game stopped before step 300: $(head -c 80 "$scratch/end.json")"
[ "$(head -c 8 "$scratch/window.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "no capture of the window at step 250"
cp "$scratch/window.png" build/release/play-test.png
grep 'frames in' "$scratch/err.txt" || true
echo "play test: ok (window capture in build/release/play-test.png)"
