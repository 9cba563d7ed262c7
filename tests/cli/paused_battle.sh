#!/usr/bin/env bash
# A paused battle stands still whatever the player does under the pause panel: taps on FIRE and FLARES
# (first finger, second finger, scripted), a drag of the trackball, the arrow keys. Until RESUME.
source "$(dirname "$0")/common.bash"

run() { "$radarline" --headless --scene 01 --set Money=5000 --data-dir "$(mktemp -d -p "$data")" "$@" 2>/dev/null; }

# The crosshair is moved off the launch point first, so that FIRE would launch; then PAUSE.
cat >"$data/pause.txt" <<'SCRIPT'
1 touch began 1700 300
2 touch moved 1650 350
3 touch ended 1650 350
5 click btnPause
SCRIPT
cat "$data/pause.txt" - >"$data/tries.txt" <<'SCRIPT'
6 touch began 181 181
7 touch ended 181 181
8 touch began 181 400
9 touch ended 181 400
10 click btnFire
11 click btnFlares
12 touch began 1700 300
13 touch moved 1600 400
14 touch moved 1550 450
15 touch ended 1550 450
16 touch began 1700 300
17 touch began 181 181 1
18 touch ended 181 181 1
19 touch moved 1600 200
20 touch ended 1600 200
21 axis Horizontal 1
22 axis Vertical -1
30 axis Horizontal 0
30 axis Vertical 0
SCRIPT
# Both runs stop paused at step 4, once their scripts end: everything dumped must be the same.
still="$(run --steps 100 --input "$data/pause.txt" --dump -)"
tried="$(run --steps 100 --input "$data/tries.txt" --dump -)"
[[ "$still" == *'"timeScale":0,'* ]] || fail "the battle should be paused"
[[ "$tried" == *'"Ammo":60,'* ]] || fail "FIRE spent a missile while paused"
[[ "$tried" == *'"Money":5000,'* ]] || fail "FLARES spent power while paused"
grep -q '(Clone)' <<<"$tried" && fail "something was launched while paused"
[ "$still" == "$tried" ] || fail "the paused battle changed: $(diff <(tr '{' '\n' <<<"$still") <(tr '{' '\n' <<<"$tried") | head -n 6)"

# After RESUME the same controls work again.
cat "$data/pause.txt" - >"$data/resume.txt" <<'SCRIPT'
6 touch began 181 181
7 touch ended 181 181
8 click btnResume
9 touch began 181 181
10 touch ended 181 181
11 click btnFlares
SCRIPT
out="$(run --steps 10 --input "$data/resume.txt" --dump -)"
[[ "$out" == *'"Ammo":59,'* ]] || fail "FIRE should launch once the battle runs again"
[[ "$out" == *'"Money":4000,'* ]] || fail "FLARES should throw a ring once the battle runs again"

finish paused_battle
