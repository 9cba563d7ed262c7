#!/usr/bin/env bash
# The windowed game, on SDL's dummy video and audio drivers so that no display is needed: it opens,
# plays the asked steps, captures its window, dumps, records and quits cleanly.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

out="$(timeout 60 "$radarline" --scene 01 --steps 120 --seed 3 --screen 1280x720 --data-dir "$data" \
  --screenshot "60:$data/window.png" --record "$data/played.txt" --dump - 2>"$data/err.txt")"
rc=$?
[ "$rc" -eq 0 ] || fail "windowed run exited $rc: $(cat "$data/err.txt")"
[[ "$out" == '{"step":120,'*'"scene":"01"'* ]] || fail "dump: ${out:0:120}"
[[ "$out" == *'"camera":{"orthographicSize":520}'* ]] || fail "a 1280x720 window should fit the camera to 520"
signature="$(head -c 8 "$data/window.png" | od -An -tx1 | tr -d ' \n')"
[ "$signature" = "89504e470d0a1a0a" ] || fail "window capture is not a PNG"
head -n 1 "$data/played.txt" | grep -q '^# recorded input' || fail "no recording written"

# The recording replays headless.
timeout 60 "$radarline" --headless --scene 01 --steps 10 --data-dir "$data" --input "$data/played.txt" >/dev/null 2>&1 ||
  fail "the recording does not replay"

# Without --scene the window opens on the start-up scene and reaches the main menu by itself.
out="$(timeout 60 "$radarline" --steps 320 --seed 3 --screen 1280x720 --data-dir "$data" --dump-every 10 --dump - \
  2>"$data/err.txt")" || fail "windowed run from the start exited: $(cat "$data/err.txt")"
[[ "$(head -n 1 <<<"$out")" == *'"scene":"Start"'* ]] || fail "the window did not open on the start-up scene"
[[ "$(tail -n 1 <<<"$out")" == *'"scene":"Menu3D"'* ]] || fail "the window did not reach the menu by itself"

finish desktop_run
