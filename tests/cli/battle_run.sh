#!/usr/bin/env bash
# Headless runs of the battle scene: the level timer, spawning by level, the camera fit, replays and
# screenshots, seen through the dumps.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
# Each run gets a data folder of its own: a lost battle saves, and the next run would load that.
run() { "$radarline" --headless --data-dir "$(mktemp -d -p "$data")" "$@" 2>/dev/null; }
# Aircraft that hold their fire, as on the first days, so that no missile ends these battles early.
calm=(--set VremePucanjaMin=100 VremePucanjaMax=100)

# The 60-second timer runs out in fixed step 3000 (0.02 s each): the time shows 0.00 and the table is
# asked for, to replace the battle at the end of that frame.
out="$(run --scene 01 --steps 3000 "${calm[@]}" --dump -)"
[[ "$out" == *'"scene":"01","pendingLoad":"Tabela"'* ]] || fail "no pending table at step 3000"
[[ "$out" == *'"object":"txtTime","text":"0.00","shown":true}'* ]] || fail "time label not at 0.00"
out="$(run --scene 01 --steps 2999 "${calm[@]}" --dump -)"
[[ "$out" == *'"pendingLoad":null'* && "$out" == *'"text":"0.02"'* ]] || fail "step 2999 should still run"
out="$(run --scene 01 --steps 3001 "${calm[@]}" --dump -)"
[[ "$out" == *'"scene":"Tabela"'* ]] || fail "the table did not follow the battle"

# Which kinds join: level 1 only fighters, level 5 all five (a short spawn pause packs many spawns
# into one level).
kinds() { grep -o '"name":"[A-Za-z]*Move(Clone)"' | sort -u | tr -d '\n'; }
out="$(run --scene 01 --steps 2999 "${calm[@]}" Level=1 trajanjePauzeMin=20 trajanjePauzeMax=20 --dump - | kinds)"
[ "$out" = '"name":"FighterMove(Clone)"' ] || fail "level 1 spawned: $out"
out="$(run --scene 01 --steps 2999 "${calm[@]}" Level=5 trajanjePauzeMin=20 trajanjePauzeMax=20 --dump - | kinds)"
expected='"name":"AssaultMove(Clone)""name":"BomberMove(Clone)""name":"EWMove(Clone)""name":"FighterMove(Clone)""name":"InvisibleMove(Clone)"'
[ "$out" = "$expected" ] || fail "level 5 spawned: $out"

# The camera fits the screen, portrait pixel counts included.
for case in 1024x768:700 768x1024:700 1920x1080:520 1080x1920:520 1920x1200:550 2340x1080:460 1080x2340:460 2000x1000:460; do
  screen="${case%%:*}"
  size="${case##*:}"
  out="$(run --scene 01 --steps 1 --screen "$screen" --dump -)"
  [[ "$out" == *"\"camera\":{\"orthographicSize\":$size}"* ]] || fail "$screen should give $size"
done

# The same seed and input give the same dumps, byte for byte; another seed gives others.
cat >"$data/drag.txt" <<'SCRIPT'
5 touch began 1700 300
6 touch moved 1650 340
20 touch ended 1650 340
30 axis Horizontal -1
60 axis Horizontal 0
SCRIPT
args=(--scene 01 --steps 1200 --set Level=5 trajanjePauzeMin=10 trajanjePauzeMax=90 --input "$data/drag.txt" --dump-every 50)
run "${args[@]}" --seed 7 --dump "$data/a.jsonl"
run "${args[@]}" --seed 7 --dump "$data/b.jsonl"
run "${args[@]}" --seed 8 --dump "$data/c.jsonl"
[ "$(wc -l <"$data/a.jsonl")" -eq 24 ] || fail "--dump-every 50 over 1200 steps should give 24 lines"
cmp -s "$data/a.jsonl" "$data/b.jsonl" || fail "the same seed gave different dumps"
cmp -s "$data/a.jsonl" "$data/c.jsonl" && fail "another seed gave the same dumps"

# The game runs on fixed steps: frames of another length change nothing in it. Script lines are
# numbered by frame, so input comes at other steps in longer frames: an axis held for 30 frames is
# held for more steps, and a drag ends later. Once a drag is over, the game is where it would be.
# Two clocks are left out of the comparison: the captions count frame time (so that a pause holds
# them), and behaviours that start with the scene read the clock of the first frame, before its first
# fixed step, so the templates' start times (vreme, vremeMamaca) are that frame's length.
grep -v axis "$data/drag.txt" >"$data/drag-only.txt"
steady=(--scene 01 --steps 1200 --set Level=5 trajanjePauzeMin=10 trajanjePauzeMax=90 --input "$data/drag-only.txt" --dump-every 50)
run "${steady[@]}" --seed 7 --dump "$data/e.jsonl"
run "${steady[@]}" --seed 7 --frame-time 0.05 --dump "$data/d.jsonl"
frameless() { tail -n 1 "$1" | sed -E 's/"(vrem|vreme|vremeMamaca)":[^,}]*//g'; }
cmp -s <(frameless "$data/e.jsonl") <(frameless "$data/d.jsonl") || fail "longer frames changed the game"
grep -q '"name":"Presek","tag":"Untagged","active":true,"position":\[-200,115,0\]' "$data/e.jsonl" ||
  fail "the drag should have moved the crosshair to (-200, 115)"

# A screenshot is a PNG of the screen's size.
run --scene 01 --steps 10 --screen 800x480 --screenshot "5:$data/shot.png" || fail "screenshot run failed"
signature="$(head -c 8 "$data/shot.png" | od -An -tx1 | tr -d ' \n')"
[ "$signature" = "89504e470d0a1a0a" ] || fail "not a PNG: $signature"
size="$(od -An -tx1 -j16 -N8 "$data/shot.png" | tr -d ' \n')"
[ "$size" = "00000320000001e0" ] || fail "PNG is not 800x480: $size"

finish battle_run
