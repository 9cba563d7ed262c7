#!/usr/bin/env bash
# The command line refuses what it cannot do, with a message and exit status 2.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
printf '3 jump\n' >"$data/bad.txt"

expect_refusal() {
  local message="$1"
  shift
  local err rc
  # A refusal is immediate; the timeout turns a run that would never end into a plain failure.
  err="$(timeout 60 "$radarline" "$@" 2>&1 >/dev/null)"
  rc=$?
  [ "$rc" -eq 2 ] || fail "'$*' exited $rc"
  [[ "$err" == *"$message"* ]] || fail "'$*' said: $err"
}

expect_refusal "unknown option '--fly'" --headless --steps 1 --fly
expect_refusal "--steps needs a whole number" --headless --steps ten
expect_refusal "--headless needs --steps" --headless
expect_refusal "--screen needs WIDTHxHEIGHT" --headless --steps 1 --screen 1920
expect_refusal "--frame-time needs the seconds" --headless --steps 1 --frame-time 0
# Shorter frames would need a thousand and more of them for each fixed step: the run would seem to hang.
expect_refusal "from 0.001 to 0.25" --headless --steps 1 --frame-time 1e-45
expect_refusal "from 0.001 to 0.25" --headless --steps 1 --frame-time 0.0009
expect_refusal "each side at most 8192" --headless --steps 1 --screen 16384x16384
expect_refusal "each side at most 8192" --headless --steps 1 --screen 8193x100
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
expect_refusal "it is a folder" --headless --steps 1 --data-dir "$data" --input "$data"
# An endless script is cut off at the limit and refused; a scratch "zero" device where one can be made.
zero=/dev/zero
mknod "$data/zero" c 1 5 2>/dev/null && zero="$data/zero"
expect_refusal "is longer than 16 MiB" --headless --steps 1 --data-dir "$data" --input "$zero"

# The ends of the ranges are taken.
"$radarline" --headless --steps 2 --frame-time 0.001 --data-dir "$data" >/dev/null 2>&1 || fail "--frame-time 0.001 refused"
"$radarline" --headless --steps 1 --screen 8192x1 --data-dir "$data" >/dev/null 2>&1 || fail "--screen 8192x1 refused"

# What the user typed is echoed with its control characters escaped, never raw to the terminal.
expect_escaped() { # fragment args...
  local fragment="$1" err
  shift
  err="$("$radarline" "$@" 2>&1 >/dev/null)"
  [[ "$err" == *"$fragment"* ]] || fail "'$*' said: $err"
  [[ "$err" != *$'\033'* && "$err" != *$'\a'* ]] || fail "'$*' wrote a raw control character"
}
printf '1 jump\033[2J\n' >"$data/escape.txt"
printf '1 press \033[31mred\n' >"$data/press.txt"
expect_escaped "unknown event 'jump\\x1b[2J'" --headless --steps 1 --data-dir "$data" --input "$data/escape.txt"
expect_escaped "log: ui press: no live widget named '\\x1b[31mred'" --headless --steps 2 --data-dir "$data" \
  --input "$data/press.txt"
expect_escaped "unknown option '--fly\\x1b[2J'" --headless --steps 1 $'--fly\033[2J'
expect_escaped "'\\x1b]0;title\\x07.dat' does not exist" save show $'\033]0;title\a.dat'

out="$("$radarline" --help)" || fail "--help failed"
[[ "$out" == usage:* ]] || fail "--help printed: $out"

finish options
