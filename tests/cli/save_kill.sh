#!/usr/bin/env bash
# A save killed at any moment leaves the file either as it was or as it was meant to be: `save write`
# is started over and over and killed with SIGKILL after a random few milliseconds, and after each
# kill the file must read back as one of the two records. Then the game itself is killed while the bot
# plays it, day after day: its save and last-name file must read back after every kill.
set -u
radarline="$1"
rounds="${SAVE_KILL_ROUNDS:-1000}"
game_rounds="${SAVE_KILL_GAME_ROUNDS:-40}"
# How long a killed game runs, in tenths of a second: from the start-up scene through the menu to the
# first save takes a sanitizer build several seconds.
game_least=1
game_spread=7
# A sanitizer build links its runtime (or holds it, when linked statically).
if ldd "$radarline" 2>/dev/null | grep -q libasan || grep -qa "AddressSanitizer" "$radarline"; then
  rounds="${SAVE_KILL_ROUNDS:-300}"
  game_rounds="${SAVE_KILL_GAME_ROUNDS:-10}"
  game_least=20
  game_spread=60
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/Player.dat"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Two records of different lengths, so that a torn write could not pass for either.
old_args=(--set Level=3 --set PlayerName=Old)
new_args=(--set Level=44 --set Money=9999.5 --set PlayerName=ANewAndMuchLongerPlayerName)
"$radarline" save write "$file" "${new_args[@]}" && new_json="$("$radarline" save show "$file")" || exit 1
"$radarline" save write "$file" "${old_args[@]}" && old_json="$("$radarline" save show "$file")" || exit 1

killed=0
for ((i = 0; i < rounds; i++)); do
  if ((i % 2)); then args=("${old_args[@]}"); else args=("${new_args[@]}"); fi
  "$radarline" save write "$file" "${args[@]}" 2>/dev/null &
  pid=$!
  sleep "0.$(printf '%04d' $((RANDOM % 40)))"
  kill -KILL "$pid" 2>/dev/null && killed=$((killed + 1))
  wait "$pid" 2>/dev/null
  json="$("$radarline" save show "$file" 2>&1)"
  if [ "$json" != "$old_json" ] && [ "$json" != "$new_json" ]; then
    fail "round $i: the file reads as: $json"
    break
  fi
done

# Only the save and stray temporary files of killed writes may be there.
stray=0
for entry in "$work"/*; do
  case "$(basename "$entry")" in
  Player.dat) ;;
  Player.dat.tmp-*) stray=$((stray + 1)) ;;
  *) fail "unexpected file $(basename "$entry")" ;;
  esac
done
# The next save that gets through removes them.
"$radarline" save write "$file" "${old_args[@]}" || fail "the save after the kills failed"
for entry in "$work"/*; do
  [ "$(basename "$entry")" = Player.dat ] || fail "left after a successful save: $(basename "$entry")"
done

# The game killed mid-play: the table saves at every day's end, so a kill lands before, during or after
# a save. A run that found the file as a killed run left it continues the campaign from it.
game="$work/game"
mkdir -p "$game"
for ((i = 0; i < game_rounds; i++)); do
  "$radarline" bot --days 1000 --seed "$i" --data-dir "$game" >/dev/null 2>&1 &
  pid=$!
  tenths=$((game_least + RANDOM % game_spread))
  sleep "$((tenths / 10)).$((tenths % 10))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  for f in Bot.dat LastName.dat; do
    if [ -e "$game/$f" ] && ! "$radarline" save show "$game/$f" >/dev/null 2>"$work/err.txt"; then
      fail "game round $i: $f does not read back: $(cat "$work/err.txt")"
    fi
  done
done
[ -e "$game/Bot.dat" ] || fail "the killed games never saved"

[ "$failures" -eq 0 ] && echo "save_kill: ok ($rounds rounds, $killed killed while running, $stray stray temporaries swept; $game_rounds games killed)"
exit $((failures > 0))
