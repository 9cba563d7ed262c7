#!/usr/bin/env bash
# The play bot's soak: days of real play through the player's inputs, checked after every step. A short
# one from day 1 (wins, the shop, lost days paid for), one that climbs through the late bands of
# difficulty, a replay that must come out the same, and the command's usage errors. Under the
# sanitizers the runs are a few days each.
source "$(dirname "$0")/common.bash"

days=20
climb_days=15
# A sanitizer build links its runtime (or holds it, when linked statically).
if ldd "$radarline" 2>/dev/null | grep -q libasan || grep -qa "AddressSanitizer" "$radarline"; then
  days=3
  # The climb keeps its length: a campaign is only given up (and the next started a day further) once
  # it can no longer pay to continue, which takes several lost days.
fi

field() { sed -n "s/.*\"$2\":\([^,}]*\).*/\1/p" "$1"; }

run_bot() {
  local report="$1"
  shift
  "$radarline" bot --report "$report" "$@" >"$data/out.txt" 2>"$data/err.txt"
  local status=$?
  if [ "$status" -ne 0 ]; then
    fail "radarline bot $* exited $status: $(cat "$data/err.txt")"
  fi
  grep -q '"failure":""' "$report" || fail "radarline bot $* reports a failure: $(cat "$report")"
}

# From day 1: the bot wins days, kills, shops and saves, and every table left saved.
run_bot "$data/first.json" --days "$days" --seed 11 --data-dir "$data/first"
[ "$(field "$data/first.json" days)" = "$days" ] || fail "played $(field "$data/first.json" days) days, not $days"
[ "$(field "$data/first.json" won)" -gt 0 ] || fail "no day won: $(cat "$data/first.json")"
[ "$(field "$data/first.json" kills)" -gt 0 ] || fail "no kill: $(cat "$data/first.json")"
[ "$(field "$data/first.json" saves)" -ge "$(field "$data/first.json" won)" ] || fail "fewer saves than days won: $(cat "$data/first.json")"
"$radarline" save show "$data/first/Bot.dat" >/dev/null || fail "the campaign's save does not read back"
# An empty data folder: the campaign was started by the menu's new game, under the name the bot typed.
[ "$(field "$data/first.json" newGames)" -ge 1 ] || fail "the menu started no campaign: $(cat "$data/first.json")"

# The late bands: from day 250 on, campaigns lost beyond paying for start again a day further on,
# past day 256 where the spawn pause stops falling.
run_bot "$data/climb.json" --days "$climb_days" --seed 5 --climb --start-level 250 --start-money 0
[ "$(field "$data/climb.json" highestLevel)" -gt 252 ] || fail "did not climb: $(cat "$data/climb.json")"
# Each campaign set up further on was continued from the menu.
[ "$(field "$data/climb.json" menuContinues)" -ge 1 ] || fail "no continue from the menu: $(cat "$data/climb.json")"

# A seed replays: the same seed gives the same campaign day by day, another seed another one.
run_bot "$data/a.json" --days 3 --seed 3
run_bot "$data/b.json" --days 3 --seed 3
run_bot "$data/c.json" --days 3 --seed 4
[ "$(field "$data/a.json" digest)" = "$(field "$data/b.json" digest)" ] ||
  fail "seed 3 played two different campaigns: $(field "$data/a.json" digest) and $(field "$data/b.json" digest)"
[ "$(field "$data/a.json" digest)" != "$(field "$data/c.json" digest)" ] || fail "seeds 3 and 4 played the same campaign"

# Bad usage: a message and status 2, nothing played.
for args in "--days 0" "--days x" "--seed -1" "--screen 10x10" "--name a/b" "--name LastName" "--start-money -5" "--frobnicate" "--days" "--start-level 1000001" "--start-level 2147483648"; do
  # shellcheck disable=SC2086
  "$radarline" bot $args >/dev/null 2>"$data/err.txt"
  status=$?
  [ "$status" -eq 2 ] || fail "radarline bot $args exited $status, not 2"
  grep -q "radarline bot: " "$data/err.txt" || fail "radarline bot $args gave no message"
done
# Names the menu's field would change (too long for it, control characters, bytes that are not UTF-8):
# the bot would type one name and find another in the field.
for name in abcdefghijklmnopqrstu $'tab\there' $'esc\033[2J' $'bad\xff' $'c1\xc2\x9b'; do
  timeout 60 "$radarline" bot --days 1 --name "$name" >/dev/null 2>"$data/err.txt"
  status=$?
  [ "$status" -eq 2 ] || fail "radarline bot --name ${name@Q} exited $status, not 2"
  grep -q "radarline bot: --name needs a name the menu keeps as typed" "$data/err.txt" ||
    fail "radarline bot --name ${name@Q} said: $(cat -v "$data/err.txt")"
done
# The last day a save holds is taken.
"$radarline" bot --days 1 --start-level 1000000 --data-dir "$data/far" >"$data/out.txt" 2>"$data/err.txt" ||
  fail "--start-level 1000000 failed: $(cat "$data/err.txt")"
[ "$(field "$data/out.txt" firstLevel)" = 1000000 ] || fail "--start-level 1000000 began at day $(field "$data/out.txt" firstLevel)"

finish bot_soak
