#!/usr/bin/env bash
# The player-name rule and the campaign's level range hold at every way in: `--set` before a run and
# `save write --set`. A refused value changes nothing, writes nothing and says why.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"

long="$(printf 'n%.0s' $(seq 252))"
refused=(
  'PlayerName=a/b' 'slash (/) or a backslash'
  'PlayerName=a\b' 'slash (/) or a backslash'
  'PlayerName=LastName' 'is the game'"'"'s own'
  'PlayerName=lastname' 'is the game'"'"'s own'
  "PlayerName=$long" 'at most 251 bytes'
  'Level=1000001' 'from -1000000 to 1000000'
  'Level=-1000001' 'from -1000000 to 1000000'
  'Level=-2147483648' 'from -1000000 to 1000000'
  'Level=2147483647' 'from -1000000 to 1000000'
)
for ((i = 0; i < ${#refused[@]}; i += 2)); do
  set="${refused[i]}"
  message="${refused[i + 1]}"
  err="$("$radarline" --headless --steps 1 --data-dir "$data" --set "$set" 2>&1 >/dev/null)"; rc=$?
  [ "$rc" -eq 2 ] || fail "--set ${set:0:40} exited $rc"
  [[ "$err" == *"$message"* ]] || fail "--set ${set:0:40} said: $err"
  err="$("$radarline" save write "$data/refused.dat" --set "$set" 2>&1)"; rc=$?
  [ "$rc" -eq 2 ] || fail "save write --set ${set:0:40} exited $rc"
  [[ "$err" == *"$message"* ]] || fail "save write --set ${set:0:40} said: $err"
done
[ -e "$data/refused.dat" ] && fail "a refused save write made its file"

# The ends of the range run and save; the level arithmetic stays inside 32 bits (under the sanitizer
# build this is where an overflow would show).
for level in -1000000 1000000; do
  out="$("$radarline" --headless --steps 20 --data-dir "$data" --set Level=$level --dump -)" ||
    fail "a run at level $level exited $?"
  [[ "$out" == *"\"Level\":$level,"* ]] || fail "the run at level $level dumped: ${out:0:120}"
  "$radarline" save write "$data/edge.dat" --set Level=$level || fail "save write at level $level failed"
  [[ "$("$radarline" save show "$data/edge.dat")" == *"\"level\":$level,"* ]] || fail "level $level did not read back"
done

finish names_levels
