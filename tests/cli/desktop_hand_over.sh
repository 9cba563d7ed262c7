#!/usr/bin/env bash
# radarline hands a window or a screenshot to radarline-desktop from its own folder, with the same
# arguments; a headless run, or a run after the hand-over, is the same game. Without radarline-desktop
# beside it those runs say so and end with status 2, and headless runs go on working.
source "$(dirname "$0")/common.bash"

# A screenshot is taken by the desktop program, and the run's dump is the one the lean program writes.
"$radarline" --headless --scene Menu3D --steps 3 --data-dir "$data/run" --dump "$data/lean.json" >/dev/null 2>&1 ||
  fail "the headless run failed"
"$radarline" --headless --scene Menu3D --steps 3 --data-dir "$data/run" --dump "$data/shot.json" \
  --screenshot "2:$data/menu.png" >/dev/null 2>"$data/shot.log" || fail "the screenshot run failed: $(cat "$data/shot.log")"
[ "$(od -An -tx1 -j1 -N3 "$data/menu.png" 2>/dev/null | tr -d ' \n')" = 504e47 ] || fail "no PNG screenshot"
cmp -s "$data/lean.json" "$data/shot.json" || fail "the run handed over dumps another game"

# Alone in a folder.
mkdir -p "$data/alone"
cp "$radarline" "$data/alone/radarline"
"$data/alone/radarline" --scene Menu3D --data-dir "$data/run" >/dev/null 2>"$data/alone.log"
status=$?
[ "$status" -eq 2 ] || fail "a window without radarline-desktop ended with status $status"
grep -q "needs $data/alone/radarline-desktop" "$data/alone.log" || fail "it does not say what is missing: $(cat "$data/alone.log")"
"$data/alone/radarline" --headless --scene Menu3D --steps 3 --data-dir "$data/run" --dump "$data/alone.json" \
  >/dev/null 2>&1 || fail "a headless run needs radarline-desktop"
cmp -s "$data/lean.json" "$data/alone.json" || fail "the lone program plays another game"

finish desktop_hand_over
