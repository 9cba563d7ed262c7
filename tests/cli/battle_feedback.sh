#!/usr/bin/env bash
# What the battle and the table tell the player, seen through touches and read back from dumps: a press
# that launches nothing says why, the rearm ring counts down, the drag hint goes at the first launch, a
# kill rings and counts today, the rim points at enemy fire, a lost day says so, the shop reads its
# effect.
source "$(dirname "$0")/common.bash"

run() { "$radarline" --headless --data-dir "$(mktemp -d -p "$data")" "$@"; }
word() { grep -o "\"ButtonWord\":{\"button\":\"$1\",\"word\":\"[^\"]*\"" <<<"$2" | sed 's/.*"word":"//; s/"$//'; }
label() { grep -o "\"object\":\"$1\",\"text\":\"[^\"]*\",\"shown\":[a-z]*" <<<"$2" | head -n 1; }
active() { grep -o "\"name\":\"$1\",\"tag\":\"[^\"]*\",\"active\":[a-z]*" <<<"$2" | head -n 1 | sed 's/.*"active"://'; }

# At 1920x1080 FIRE's centre is pixel (181, 181) and FLARES' (181, 400), counted from the bottom-left.
tap() { printf '%s touch began %s %s\n%s touch ended %s %s\n' "$1" "$2" "$3" "$(($1 + 1))" "$2" "$3"; }

# The sight starts on the launch point: FIRE says AIM and launches nothing; FLARES with no power says
# what a ring costs. Both words are gone a little over a second later.
{ tap 5 181 181; tap 7 181 400; } >"$data/refused.txt"
out="$(run --scene 01 --steps 10 --input "$data/refused.txt" --dump -)"
[ "$(word btnFire "$out")" = AIM ] || fail "FIRE on the launch point said '$(word btnFire "$out")'"
[ "$(word btnFlares "$out")" = "1000 W NEEDED" ] || fail "FLARES with no power said '$(word btnFlares "$out")'"
[[ "$out" == *'"Ammo":60,'* && "$out" != *'bulletPrefab(Clone)'* ]] || fail "the refused press launched"
[ "$(active txtAimHint "$out")" = true ] || fail "no drag hint before the first launch"
out="$(run --scene 01 --steps 80 --input "$data/refused.txt" --dump -)"
[ "$(word btnFire "$out")" = "" ] || fail "the word stayed: '$(word btnFire "$out")'"

# Aimed off the launch point, a press launches; the next, while rearming, says REARMING, and the ring
# shows the seconds left. The drag hint is gone after the launch.
{ printf '1 touch began 1700 300\n2 touch moved 1650 350\n3 touch ended 1650 350\n'; tap 10 181 181
  tap 60 181 181; } >"$data/rearm.txt"
out="$(run --scene 01 --steps 62 --input "$data/rearm.txt" --dump -)"
[[ "$out" == *'"Ammo":59,'* ]] || fail "the aimed press did not launch"
[ "$(word btnFire "$out")" = REARMING ] || fail "a press while rearming said '$(word btnFire "$out")'"
[ "$(label txtRearmSeconds "$out")" = '"object":"txtRearmSeconds","text":"7.5 s","shown":true' ] ||
  fail "rearm seconds: $(label txtRearmSeconds "$out")"
[ "$(active txtAimHint "$out")" = false ] || fail "the drag hint stayed after the launch"
# With no missiles the press says so.
out="$(run --scene 01 --set Ammo=0 --steps 12 --input "$data/rearm.txt" --dump -)"
[ "$(word btnFire "$out")" = "NO MISSILES" ] || fail "no missiles said '$(word btnFire "$out")'"

# A kill on day 1: the sight dragged up onto the first fighter's path, one press. The ring swells at
# the kill and TODAY shows the day's points beside the total.
{ echo "200 touch began 1700 300"; y=300; x=1700; s=201
  while [ $y -lt 655 ]; do y=$((y + 50)); [ $y -gt 655 ] && y=655; x=$((x - 4)); echo "$s touch moved $x $y"; s=$((s + 1)); done
  echo "$s touch ended $x $y"; tap 262 181 181; } >"$data/kill.txt"
run --scene 01 --level 1 --steps 420 --input "$data/kill.txt" --dump-every 1 --dump "$data/kill.jsonl" 2>/dev/null
kill="$(grep -n '"Hits":1,' "$data/kill.jsonl" | head -n 1 | cut -d: -f1)"
if [ -z "$kill" ]; then
  fail "the aimed shot killed nothing"
else
  at="$(sed -n "$((kill + 5))p" "$data/kill.jsonl")"
  [[ "$(grep -o '"KillRing":{[^}]*}' <<<"$at")" =~ \"age\":0\.[0-9]+ ]] || fail "no ring after the kill: $(grep -o '"KillRing":{[^}]*}' <<<"$at")"
  today="$(grep -o '"LevelPoints":[0-9.]*' <<<"$at" | cut -d: -f2)"
  [ "$(label txtToday "$at")" = "\"object\":\"txtToday\",\"text\":\"$today\",\"shown\":true" ] ||
    fail "TODAY is not the day's $today points: $(label txtToday "$at")"
  before="$(sed -n "$((kill - 2))p" "$data/kill.jsonl")"
  [[ "$(grep -o '"KillRing":{[^}]*}' <<<"$before")" == *'"age":0.5'* ]] || fail "the ring showed before the kill"
fi

# Enemy fire on day 30: the rim shows one marker for each enemy missile and pulse in the air. The
# markers are drawn in the frame's update, after the step a dump shows, so each dump's markers are
# those of the step before.
run --scene 01 --level 30 --steps 1000 --dump-every 1 --dump "$data/day30.jsonl" 2>/dev/null
bad=0 flying=0 threats=0
while IFS= read -r line; do
  shown="$(grep -o '"ThreatMarkers":{[^}]*"shown":[0-9]*' <<<"$line" | sed 's/.*"shown"://')"
  shown="${shown:--1}"
  [ "$threats" -gt 0 ] && flying=$((flying + 1))
  [ "$shown" -eq "$threats" ] || bad=$((bad + 1))
  threats=$(($(grep -o '"name":"EnemyRocket(Clone)"\|"name":"EWPulse(Clone)"' <<<"$line" | wc -l)))
done < <(grep '"scene":"01"' "$data/day30.jsonl" | grep -v '"GameOver":true')
[ "$flying" -gt 0 ] || fail "no enemy fire on day 30"
[ "$bad" -eq 0 ] || fail "$bad steps where the markers did not match the enemy fire"
lost="$(grep -n '"GameOver":true' "$data/day30.jsonl" | head -n 1 | cut -d: -f1)"
if [ -z "$lost" ]; then
  fail "day 30 was not lost"
else
  [ "$(label txtDefeat "$(sed -n "$((lost - 1))p" "$data/day30.jsonl")")" = '"object":"txtDefeat","text":"RADAR DESTROYED","shown":false' ] ||
    fail "the banner showed before the hit"
  for step in $((lost + 1)) $((lost + 100)); do
    [ "$(label txtDefeat "$(sed -n "${step}p" "$data/day30.jsonl")")" = '"object":"txtDefeat","text":"RADAR DESTROYED","shown":true' ] ||
      fail "no banner at line $step after the hit"
  done
  table="$(grep '"scene":"Tabela"' "$data/day30.jsonl" | head -n 1)"
  [ "$(label txtDayLost "$table")" = '"object":"txtDayLost","text":"DAY LOST","shown":true' ] ||
    fail "the table after the lost day does not say so: $(label txtDayLost "$table")"
fi
# A day won says nothing of the kind.
out="$(run --scene Tabela --set LevelPoints=50 --steps 3 --dump -)"
[ "$(label txtDayLost "$out")" = '"object":"txtDayLost","text":"DAY LOST","shown":false' ] || fail "a won day shows DAY LOST"

# The shop's rows at 1920x1080: each plus touched once reads the new effect and the step bought.
out="$(run --scene Tabela --set LevelPoints=50 Money=5000 --steps 2 --dump -)"
centre() { grep -o "\"object\":\"$1\",\"shown\":true,\"rect\":\[[0-9.,]*\]" <<<"$out" | sed 's/.*\[//; s/\]//' |
  awk -F, '{ printf "%d %d", ($1 + $3) / 2, ($2 + $4) / 2 }'; }
[ "$(label eff_RadarUpdate "$out")" = '"object":"eff_RadarUpdate","text":"3.60 s a turn","shown":true' ] ||
  fail "radar before: $(label eff_RadarUpdate "$out")"
[ "$(label cost_RadarUpdate "$out")" = '"object":"cost_RadarUpdate","text":"step 0 of 250","shown":true' ] ||
  fail "radar steps before: $(label cost_RadarUpdate "$out")"
script=""
n=5
for key in btnRadarSpeedPlus btnMissileSpeedPlus btnRearmSpeedPlus btnRearmSpeedPlus btnMissilesPlus; do
  read -r x y <<<"$(centre "$key")"
  script+="$(tap $n "$x" "$y")"$'\n'
  n=$((n + 5))
done
printf '%s' "$script" >"$data/shop.txt"
out="$(run --scene Tabela --set LevelPoints=50 Money=5000 --steps 40 --input "$data/shop.txt" --dump -)"
for expected in 'eff_RadarUpdate","text":"3.54 s a turn' 'cost_RadarUpdate","text":"step 1 of 250' \
  'eff_RocketUpdate","text":"202 units/s' 'cost_RocketUpdate","text":"step 1 of 250' \
  'eff_RearmUpdate","text":"8.44 s reload' 'cost_RearmUpdate","text":"step 2 of 250' \
  'cost_buyRocket","text":"70 of 250 aboard'; do
  [[ "$out" == *"\"object\":\"$expected\""* ]] || fail "after the presses no $expected"
done
[[ "$out" == *'"Money":0,'* ]] || fail "the five presses did not spend 5000"

finish battle_feedback
