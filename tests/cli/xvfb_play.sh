#!/usr/bin/env bash
# The windowed game under a real X server: mouse drags over the trackball move the crosshair, a click
# on FIRE launches, the window's picture is captured, and the session's recording replays headless to
# the very same dump.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  if [ "${CI:-}" = true ]; then
    fail "Xvfb and xdotool are needed (tools/setup.sh --test installs them)"
    finish xvfb_play
  fi
  echo "SKIP: xvfb_play needs Xvfb and xdotool"
  exit 0
fi

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$data/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
# A loaded machine (the sanitizer suite runs beside everything else) can take seconds to start it.
for _ in $(seq 1 300); do [ -s "$data/display" ] && break; sleep 0.1; done
if ! [ -s "$data/display" ]; then
  fail "Xvfb did not start within 30 s"
  finish xvfb_play
fi
export DISPLAY=":$(cat "$data/display")" SDL_AUDIODRIVER=dummy
# Under the leak checker: the system's OpenGL driver, loaded at run time, keeps a few allocations to
# the end, which the checker cannot tell from the game's (its frames have no names). The game's own
# leaks are caught by every other run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SDL_VIDEODRIVER

# Aircraft come in every second or so, so the replay has enemies to agree on too.
args=(--scene 01 --steps 400 --seed 3 --screen 1920x1080 --set trajanjePauzeMin=40 trajanjePauzeMax=60)
mkdir "$data/played" "$data/replayed"
# The capture at step 5 says the game is up and running frames; input goes in after it.
"$radarline" "${args[@]}" --data-dir "$data/played" --record "$data/played.txt" --screenshot "5:$data/ready.png" \
  --screenshot "190:$data/window.png" \
  --dump "$data/window.json" 2>"$data/err.txt" &
game=$!
# While it is not found, what the server holds instead is kept, so that a window the search missed
# can be told from one never made.
window=""
names=""
for _ in $(seq 1 300); do
  window="$(xdotool search --name '^Radarline$' 2>"$data/search.txt" | head -n 1)"
  [ -n "$window" ] && break
  kill -0 $game 2>/dev/null || break
  names="$(for w in $(xdotool search --name . 2>/dev/null); do
    printf '%s "%s"; ' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)"
  done)"
  sleep 0.1
done
[ -n "$window" ] ||
  fail "no game window appeared on $DISPLAY (windows: ${names:-none}; search said: $(cat "$data/search.txt")): $(cat "$data/err.txt")"
for _ in $(seq 1 300); do [ -s "$data/ready.png" ] && break; sleep 0.1; done
# The trackball's centre is at about (1697, 784) from the window's top-left at 1920x1080.
xdotool mousemove --window "$window" 1697 784 mousedown 1
for k in 1 2 3 4 5; do
  xdotool mousemove --window "$window" $((1697 - 20 * k)) $((784 - 20 * k))
  sleep 0.05
done
xdotool mouseup 1
sleep 0.5
xdotool mousemove --window "$window" 180 900 click 1
wait $game || fail "the windowed game exited $?: $(cat "$data/err.txt")"

# How far the lines went depends on how the X server's motion events fell into frames; the direction
# does not, and the replay below must match whatever the session did.
read -r cx cy < <(grep -o '"name":"Presek","tag":"Untagged","active":true,"position":\[[^]]*\]' "$data/window.json" |
  sed 's/.*\[\([^,]*\),\([^,]*\),.*/\1 \2/')
awk -v x="${cx:-0}" -v y="${cy:-0}" 'BEGIN { exit !(x < -160 && y > 85) }' ||
  fail "the drag should have moved the crosshair left and up from (-150, 75), not to (${cx:-?}, ${cy:-?})"
grep -q '"Ammo":59,' "$data/window.json" || fail "the click on FIRE should have launched one missile"
[ "$(head -c 8 "$data/window.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no window capture"

"$radarline" --headless "${args[@]}" --data-dir "$data/replayed" --input "$data/played.txt" --dump "$data/replay.json" ||
  fail "the recording did not replay"
cmp -s "$data/window.json" "$data/replay.json" || fail "the replay ended in another state than the session"

# A still screen is drawn once and then left showing: the table between battles gives the same
# capture early and late, and the log says the frames between were not drawn again. Drawn with
# OpenGL (Mesa's software rasteriser here), which a virtual display would not pick by itself.
mkdir "$data/table"
RADARLINE_RENDERER=gpu "$radarline" --scene Tabela --steps 240 --screen 1280x720 --data-dir "$data/table" \
  --screenshot "30:$data/table-early.png" --screenshot "200:$data/table-late.png" 2>"$data/table-err.txt" ||
  fail "the table's window run failed: $(cat "$data/table-err.txt")"
cmp -s "$data/table-early.png" "$data/table-late.png" ||
  fail "the still table should give the same capture early and late"
read -r frames left < <(sed -n 's/.*log: \([0-9]*\) frames in .*; \([0-9]*\) of them the same as the one before.*/\1 \2/p' \
  "$data/table-err.txt")
grep -q "drawing with SDL's opengl" "$data/table-err.txt" ||
  fail "RADARLINE_RENDERER=gpu should draw with OpenGL: $(grep drawing "$data/table-err.txt")"
[ -n "${frames:-}" ] && [ "${left:-0}" -ge $((frames - 10)) ] ||
  fail "the still table's frames should be left showing, not drawn again: $(grep 'frames in' "$data/table-err.txt")"

# A virtual display has no GPU: by itself the game draws with its own rasteriser into the window's
# image, with no OpenGL library loaded (SDL would otherwise show that image through an OpenGL texture
# of its own), paced by the clock from the first frame (nothing waits for a display), and the very
# picture a headless screenshot is.
mkdir "$data/software"
LD_DEBUG=libs LD_DEBUG_OUTPUT="$data/software/loaded" "$radarline" --scene Tabela \
  --steps 120 --screen 1280x720 --data-dir "$data/software" --screenshot "100:$data/software-window.png" \
  2>"$data/software-err.txt" || fail "the window drawn in software run failed: $(cat "$data/software-err.txt")"
grep -q "no GPU to draw with" "$data/software-err.txt" && grep -q "drawing with the game's own rasteriser" "$data/software-err.txt" ||
  fail "under Xvfb the game should draw with its own rasteriser: $(grep drawing "$data/software-err.txt")"
if grep -h 'calling init:' "$data"/software/loaded.* | grep -E 'libGL|libLLVM|_dri\.so'; then
  fail "the window drawn in software should load no OpenGL library"
fi
if grep -q 'more than 60 frames a second' "$data/software-err.txt"; then
  fail "frames drawn without vsync should be paced by the clock from the first"
fi
"$radarline" --headless --scene Tabela --steps 100 --screen 1280x720 --data-dir "$data/software" \
  --screenshot "100:$data/software-headless.png" 2>/dev/null || fail "the headless screenshot failed"
cmp -s "$data/software-window.png" "$data/software-headless.png" ||
  fail "the window drawn in software should show what a headless screenshot shows"

finish xvfb_play
