#!/usr/bin/env bash
# Two thumbs on a phone, as input scripts play them: one steers on the trackball while the other taps
# the buttons on the left; each finger works its own control.
source "$(dirname "$0")/common.bash"

run() { "$radarline" --headless --scene 01 --data-dir "$(mktemp -d -p "$data")" "$@"; }
object() { grep -o "\"name\":\"$1\"[^{]*{[^}]*}" <<<"$2" | head -n 1; }

# Finger 0 drags the trackball (at 1920x1080 its centre is near pixel (1697, 296)) and stays down;
# finger 1 taps FIRE, then FLARES, meanwhile.
cat >"$data/thumbs.txt" <<'SCRIPT'
1 touch began 1700 300
2 touch moved 1650 350
3 touch moved 1600 400
4 touch began 181 181 1
5 touch ended 181 181 1
6 touch moved 1590 410
7 touch began 181 400 1
8 touch moved 1580 420
8 touch ended 181 400 1
10 touch ended 1580 420
SCRIPT
out="$(run --steps 10 --set Money=5000 --input "$data/thumbs.txt" --dump -)"
[[ "$out" == *'"Ammo":59,'* ]] || fail "the second thumb's tap on FIRE should launch while the first steers"
[ "$(grep -o '"name":"bulletPrefab(Clone)"' <<<"$out" | wc -l)" -eq 1 ] || fail "one interceptor should be in flight"
[[ "$out" == *'"ugao":135,'* ]] || fail "it should fly towards where the first thumb had the crosshair"
[ "$(grep -o '"name":"RadarMamac(Clone)"' <<<"$out" | wc -l)" -eq 13 ] || fail "the tap on FLARES should throw a ring"
[[ "$out" == *'"Money":4000,'* ]] || fail "the ring should cost 1000"
[[ "$(object Presek "$out")" == *'"position":[-270,195,0]'* ]] || fail "the first thumb should keep steering"

finish two_thumbs
