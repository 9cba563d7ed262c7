#!/usr/bin/env bash
# Aiming and firing seen from outside: scripted touches on the trackball and presses of the buttons,
# read back from dumps.
source "$(dirname "$0")/common.bash"

run() { "$radarline" --headless --scene 01 --data-dir "$(mktemp -d -p "$data")" "$@"; }
object() { grep -o "\"name\":\"$1\"[^{]*{[^}]*}" <<<"$2" | head -n 1; }

# At 1920x1080 the trackball's centre is at about pixel (1697, 296): a drag of 100 pixels left and up
# moves the sight lines, and the crosshair, by 100 units; a press then launches towards it.
cat >"$data/aim.txt" <<'SCRIPT'
1 touch began 1700 300
2 touch moved 1650 350
3 touch moved 1600 400
4 touch ended 1600 400
10 press btnFire
11 release btnFire
SCRIPT
out="$(run --steps 10 --input "$data/aim.txt" --dump -)"
[[ "$(object Presek "$out")" == *'"position":[-250,175,0]'* ]] || fail "the drag should put the crosshair at (-250, 175)"
[[ "$(object Vertikala "$out")" == *'"position":[-250,'* ]] || fail "the vertical line should be at x -250"
[ "$(grep -o '"name":"bulletPrefab(Clone)"' <<<"$out" | wc -l)" -eq 1 ] || fail "one press should launch one interceptor"
[[ "$out" == *'"ugao":135,'* ]] || fail "the interceptor should fly at 135 degrees"
[[ "$out" == *'"Ammo":59,'* ]] || fail "the launch should spend one missile"
[[ "$out" == *'"object":"btnFire","shown":true,"rect":[56,56,306,306],"usable":false'* ]] ||
  fail "the fire button should be rearming"

# The left third of the screen belongs to the buttons: a drag there steers nothing.
printf '1 touch began 500 300\n2 touch moved 450 350\n3 touch ended 450 350\n' >"$data/left.txt"
out="$(run --steps 5 --input "$data/left.txt" --dump -)"
[[ "$(object Presek "$out")" == *'"position":[-150,75,0]'* ]] || fail "a drag in the left third moved the crosshair"

# The rearm time: 425 steps with no upgrade, the launch step included (steps 10 to 434).
out="$(run --steps 433 --input "$data/aim.txt" --dump -)"
[[ "$out" == *'"object":"btnFire","shown":true,"rect":[56,56,306,306],"usable":false'* ]] || fail "rearmed too early"
out="$(run --steps 434 --input "$data/aim.txt" --dump -)"
[[ "$out" == *'"object":"btnFire","shown":true,"rect":[56,56,306,306],"usable":true'* ]] || fail "not rearmed after 8.5 s"

# A ring of flares costs 1000: thirteen of them at 1000, none at 999.
printf '3 click btnFlares\n' >"$data/flares.txt"
out="$(run --steps 3 --set Money=1000 --input "$data/flares.txt" --dump -)"
[ "$(grep -o '"name":"RadarMamac(Clone)"' <<<"$out" | wc -l)" -eq 13 ] || fail "a ring should be 13 flares"
[[ "$out" == *'"Money":0,'* ]] || fail "a ring should cost 1000"
out="$(run --steps 3 --set Money=999 --input "$data/flares.txt" --dump -)"
[ "$(grep -c '"name":"RadarMamac(Clone)"' <<<"$out")" -eq 0 ] || fail "999 should buy no flares"

# The sweep turns 2 degrees a step, 3 with the first radar upgrade.
[[ "$(object RadarPin "$(run --steps 45 --dump -)")" == *'"rotation":[0,0,270]'* ]] || fail "the sweep should be at 270 after 45 steps"
[[ "$(object RadarPin "$(run --steps 90 --set RadarUpdate=1 --dump -)")" == *'"rotation":[0,-0,89.99999]'* ]] ||
  fail "the upgraded sweep should have turned 270 degrees in 90 steps"

finish aim_and_fire
