#!/usr/bin/env bash
# The command line refuses what it cannot do, with a message and exit status 2.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
printf '3 jump\n' >"$data/bad.txt"

expect_refusal() {
  local message="$1"
  shift
  local err rc
  err="$("$radarline" "$@" 2>&1 >/dev/null)"
  rc=$?
  [ "$rc" -eq 2 ] || fail "'$*' exited $rc"
  [[ "$err" == *"$message"* ]] || fail "'$*' said: $err"
}

expect_refusal "unknown option '--fly'" --headless --steps 1 --fly
expect_refusal "--steps needs a whole number" --headless --steps ten
expect_refusal "--headless needs --steps" --headless
expect_refusal "--screen needs WIDTHxHEIGHT" --headless --steps 1 --screen 1920
expect_refusal "--frame-time needs the seconds" --headless --steps 1 --frame-time 0
expect_refusal "--frame-time is for --headless" --steps 1 --frame-time 0.02
expect_refusal "--seed needs a whole number" --headless --steps 1 --seed -4
expect_refusal "unknown game-state field 'Lvl'" --headless --steps 1 --set Lvl=3
expect_refusal "expected a whole number" --headless --steps 1 --set Level=high
expect_refusal "--dump-every needs --dump" --headless --steps 1 --dump-every 5
expect_refusal "--screenshot needs STEP:FILE.png" --headless --steps 1 --screenshot shot.png
expect_refusal "cannot read input script" --headless --steps 1 --data-dir "$data" --input "$data/none.txt"
expect_refusal "line 1: unknown event 'jump'" --headless --steps 1 --data-dir "$data" --input "$data/bad.txt"
expect_refusal "unknown scene 'Nowhere'" --headless --steps 1 --data-dir "$data" --scene Nowhere
expect_refusal "cannot be made or is not a folder" --headless --steps 1 --data-dir "$data/bad.txt/sub"

out="$("$radarline" --help)" || fail "--help failed"
[[ "$out" == usage:* ]] || fail "--help printed: $out"

finish options
