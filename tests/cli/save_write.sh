#!/usr/bin/env bash
# `radarline save write`: one record from the initial game state with --set changes, written the way
# the game writes saves.
set -u
radarline="$1"
saves="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/saves" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The initial state's campaign fields.
"$radarline" save write "$work/a.dat" || fail "plain write exited $?"
out="$("$radarline" save show "$work/a.dat")"
[ "$out" = '{"missiles":60,"points":0,"level":1,"money":0,"RadarUpdate":0,"RocketUpdate":0,"LevelMoney":0,"RearmUpdate":0,"TDRate":0,"GameOver":false,"PlayerName":"Player","BrojRestarta":0}' ] ||
  fail "initial state shows as: $out"

# Byte for byte the stream of the fixture, which was put together without the game's writer.
"$radarline" save write "$work/b.dat" --set Points=1234.5 --set Money=25000 --set RadarUpdate=0.032 \
  --set LevelMoney=300 --set RearmUpdate=0.5 --set TDRate=150 --set BrojRestarta=2 || fail "fixture write exited $?"
cmp -s "$work/b.dat" "$saves/Player.dat" || fail "written stream differs from tests/data/saves/Player.dat"

# Unsaved fields are accepted and simply not in the record.
"$radarline" save write "$work/c.dat" --set Level=76 --set GameOver=true --set 'PlayerName=A B.C' \
  --set KoefPoeni=3 --set Ammo=-1.25 || fail "write with fields exited $?"
out="$("$radarline" save show "$work/c.dat")"
[ "$out" = '{"missiles":-1.25,"points":0,"level":76,"money":0,"RadarUpdate":0,"RocketUpdate":0,"LevelMoney":0,"RearmUpdate":0,"TDRate":0,"GameOver":true,"PlayerName":"A B.C","BrojRestarta":0}' ] ||
  fail "set fields show as: $out"

# Writing over a longer file leaves exactly the new stream.
"$radarline" save write "$work/d.dat" --set PlayerName=ALongerNameThanTheNext || fail "long write exited $?"
"$radarline" save write "$work/e.dat" --set PlayerName=Ivo || fail "short write exited $?"
"$radarline" save write "$work/d.dat" --set PlayerName=Ivo || fail "overwrite exited $?"
cmp -s "$work/d.dat" "$work/e.dat" || fail "overwritten file is not exactly the new stream"

expect_refused() { # reason-fragment args...
  local fragment="$1" err rc
  shift
  err="$("$radarline" save write "$@" 2>&1 >/dev/null)"; rc=$?
  [ "$rc" -eq 2 ] || fail "save write $* exited $rc, expected 2"
  [[ "$err" == *"$fragment"* ]] || fail "save write $* said: $err"
}
expect_refused "unknown game-state field 'Nope'" "$work/f.dat" --set Nope=1
expect_refused "expected a whole number" "$work/f.dat" --set Level=1.5
expect_refused "is not FIELD=VALUE" "$work/f.dat" --set Level
expect_refused "expected --set FIELD=VALUE" "$work/f.dat" --set
expect_refused "expected --set FIELD=VALUE" "$work/f.dat" Level=2
[ -e "$work/f.dat" ] && fail "a refused write created its file"

: >"$work/plain"
expect_refused "not saved" "$work/plain/sub/g.dat"
expect_refused "usage"

[ "$failures" -eq 0 ] && echo "save_write: ok"
exit $((failures > 0))
