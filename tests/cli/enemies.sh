#!/usr/bin/env bash
# The enemy seen from outside: every behaviour's fields in the dump, the defeat and the table after it,
# and hand-set speeds and sizes that the aircraft hold to their limits.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
# Each run gets a data folder of its own: a lost battle saves, and the next run would load that.
run() { "$radarline" --headless --scene 01 --data-dir "$(mktemp -d -p "$data")" "$@"; }

busy=(--set Level=12 trajanjePauzeMin=15 trajanjePauzeMax=40 VremePucanjaMin=2 VremePucanjaMax=4)
out="$(run --steps 400 "${busy[@]}" --dump - 2>/dev/null)"
for field in '"Strana":' '"Vissir":' '"Ugao":' '"PravacUgla":' '"Brzina":' '"Velicina":' '"brojPogodaka":' \
  '"teta":' '"Pauza":' '"vremeMamaca":' '"ugao":' '"EnemyRocketScript":' '"EWPulse":{' '"Mamac":{' \
  '"OpisNeprijatelja":' '"enemyPrefabEW":"EWMove"'; do
  [[ "$out" == *"$field"* ]] || fail "no $field in the dump"
done

# Aircraft fire back: missiles fly at the radar until one gets through. The day is lost and the
# table follows once the count passes two seconds: 100 steps of 0.02 s add up to no more than 2 in
# 32-bit floats, so it is asked for at the 101st and shows from the step after.
run --steps 3000 "${busy[@]}" --dump-every 1 --dump "$data/day.jsonl" 2>/dev/null
lost="$(grep -n '"GameOver":true' "$data/day.jsonl" | head -1 | cut -d: -f1)"
table="$(grep -n '"scene":"Tabela"' "$data/day.jsonl" | head -1 | cut -d: -f1)"
if [ -z "$lost" ] || [ -z "$table" ]; then
  fail "no defeat in a busy day ($lost, $table)"
else
  [ $((table - lost)) -eq 102 ] || fail "the table came $((table - lost)) steps after the defeat"
fi

# Speeds and sizes far beyond the game's own are held, and said so; the run goes on.
err="$(run --steps 600 --set BrzinaMax=1e30 VelicinaMin=1e30 VelicinaMax=1e30 trajanjePauzeMin=5 trajanjePauzeMax=5 --dump "$data/huge.json" 2>&1 >/dev/null)" ||
  fail "a huge size stopped the run"
[[ "$err" == *"VelicinaMax 1e+30 is more than an aircraft can take"* ]] || fail "no word on the held size: $err"
grep -q '"Velicina":40' "$data/huge.json" || fail "the size was not held to 40"
grep -q 'nan\|inf' "$data/huge.json" && fail "a position went to NaN or infinity"

finish enemies
