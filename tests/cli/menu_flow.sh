#!/usr/bin/env bash
# The shell of the game, scripted end to end: the start-up scene opens the menu by itself; a new game
# under a typed name saves its campaign and goes through the instructions into the battle; the pause
# panel goes back to the menu without saving; continue opens the table. The files are checked after.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
run() { "$radarline" --headless --data-dir "$data" "$@" 2>"$data/err.txt"; }
scenes() { grep -o '"scene":"[A-Za-z0-9]*"' | uniq | cut -d'"' -f4 | tr '\n' ' '; }

# A first run with an empty data folder: the menu offers "Player".
out="$(run --steps 300 --dump -)"
[[ "$out" == *'"scene":"Menu3D"'* ]] || fail "the start-up scene did not open the menu"
[[ "$out" == *'{"kind":"input","object":"txtPlayerName","shown":true'*'"text":"Player"'* ]] ||
  fail "the name field should show Player"

cat >"$data/loop.txt" <<'SCRIPT'
270 type txtPlayerName An a
272 click btnNewGame
300 click btnQuitInstruction
400 click btnPause
401 click btnMainMenu
420 click btnContinue
SCRIPT
out="$(run --steps 500 --input "$data/loop.txt" --set Points=77 --dump-every 10 --dump -)" ||
  fail "the scripted loop failed: $(cat "$data/err.txt")"
[ "$(scenes <<<"$out")" = "Start Menu3D Instructions 01 Menu3D Tabela " ] || fail "scenes: $(scenes <<<"$out")"
[[ "$(tail -n 1 <<<"$out")" == *'"PlayerName":"Ana"'* ]] || fail "the space should be gone from the name"

saved="$("$radarline" save show "$data/Ana.dat")" || fail "no Ana.dat"
[[ "$saved" == *'"level":1,'*'"money":25000,'*'"PlayerName":"Ana"'* ]] || fail "Ana.dat: $saved"
[[ "$saved" == *'"points":0,'* ]] || fail "a new game starts from 0 points: $saved"
last="$("$radarline" save show "$data/LastName.dat")" || fail "no LastName.dat"
[[ "$last" == *'"PlayerName":"Ana"'* ]] || fail "LastName.dat: $last"

# The next run's menu offers the last name and continues its campaign into the table.
out="$(run --steps 300 --dump -)"
[[ "$out" == *'"object":"txtPlayerName","shown":true'*'"text":"Ana"'* ]] || fail "the menu should offer Ana"

finish menu_flow
