#!/usr/bin/env bash
# Prompts and overlays hold the player until they go: the table's shop keys behind BATTLE LOST, the
# rating prompt and the loading overlay take no tap and no scripted click.
source "$(dirname "$0")/common.bash"

table() { "$radarline" --headless --scene Tabela --data-dir "$(mktemp -d -p "$data")" "$@" 2>/dev/null; }
field() { grep -o "\"$2\":[^,}]*" <<<"$1" | head -n1 | cut -d: -f2; }

# At 1920x1080 the radar speed's "+" key is near (1572, 819), the missiles' near (1572, 342) and
# NEXT DAY (FIGHT AGAIN after a defeat) near (1275, 175); the prompts' right-hand key near (1222, 361).
# After a defeat: FIGHT AGAIN opens BATTLE LOST, under which two taps and a scripted click buy
# nothing; CLOSE takes the prompt away and the same tap buys.
cat >"$data/lost.txt" <<'SCRIPT'
2 touch began 1275 175
3 touch ended 1275 175
5 touch began 1572 819
6 touch ended 1572 819
7 touch began 1572 342 1
8 touch ended 1572 342 1
9 click btnMissilesPlus
SCRIPT
out="$(table --set GameOver=true Money=25000 --input "$data/lost.txt" --steps 10 --dump -)"
[[ "$out" == *'"name":"canvasContinue","tag":"Untagged","active":true'* ]] || fail "BATTLE LOST should be up"
[ "$(field "$out" Money)" = 25000 ] || fail "the shop sold under BATTLE LOST: Money $(field "$out" Money)"
[ "$(field "$out" RadarUpdate)" = 0 ] || fail "radar speed was bought under BATTLE LOST"
[ "$(field "$out" Ammo)" = 60 ] || fail "missiles were bought under BATTLE LOST"
cat "$data/lost.txt" - >"$data/closed.txt" <<'SCRIPT'
11 touch began 1222 361
12 touch ended 1222 361
13 touch began 1572 819
14 touch ended 1572 819
SCRIPT
out="$(table --set GameOver=true Money=25000 --input "$data/closed.txt" --steps 15 --dump -)"
[ "$(field "$out" Money)" = 24000 ] || fail "with the prompt closed the key should buy: Money $(field "$out" Money)"
[ "$(field "$out" RadarUpdate)" = 0.032 ] || fail "with the prompt closed radar speed should be bought"

# The rating prompt at day 18 holds the shop the same way, until LATER.
cat >"$data/rate.txt" <<'SCRIPT'
3 touch began 1572 819
4 touch ended 1572 819
5 click btnRadarSpeedPlus
SCRIPT
out="$(table --set Level=17 LevelPoints=1 Money=25000 --input "$data/rate.txt" --steps 6 --dump -)"
[[ "$out" == *'"name":"canvaRate","tag":"Untagged","active":true'* ]] || fail "the rating prompt should be up"
[ "$(field "$out" Money)" = 25000 ] || fail "the shop sold under the rating prompt"
printf '3 click btnRateLater\n5 click btnRadarSpeedPlus\n' >"$data/later.txt"
out="$(table --set Level=17 LevelPoints=1 Money=25000 --input "$data/later.txt" --steps 6 --dump -)"
[ "$(field "$out" Money)" = 24000 ] || fail "after LATER the shop should sell"

# NEXT DAY shows the loading overlay and saves; a key pressed in the same frame, after it, must not
# buy for the battle what the save does not hold.
printf '3 click btnNextLevel\n3 click btnMissilesPlus\n' >"$data/loading.txt"
out="$(table --set Money=25000 --input "$data/loading.txt" --steps 3 --dump -)"
[[ "$out" == *'"pendingLoad":"01"'* ]] || fail "NEXT DAY should be loading the battle"
[ "$(field "$out" Money)" = 25000 ] || fail "the shop sold under the loading overlay"
[ "$(field "$out" Ammo)" = 60 ] || fail "missiles were bought under the loading overlay"

finish modal_prompts
