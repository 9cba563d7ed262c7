#!/usr/bin/env bash
# `radarline save show`: prints a save's twelve fields as JSON, or refuses with the reason and exit 2.
set -u
radarline="$1"
saves="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/saves" && pwd)"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

expect_json() { # file expected-json
  local out rc
  out="$("$radarline" save show "$1")"; rc=$?
  [ "$rc" -eq 0 ] || fail "show $1 exited $rc"
  [ "$out" = "$2" ] || fail "show $1 printed: $out"
}

expect_refused() { # reason-fragment args...
  local fragment="$1" out err rc
  shift
  err="$("$radarline" save "$@" 2>&1 >/dev/null)"; rc=$?
  out="$("$radarline" save "$@" 2>/dev/null)"
  [ "$rc" -eq 2 ] || fail "save $* exited $rc, expected 2"
  [ -z "$out" ] || fail "save $* printed to stdout: $out"
  [[ "$err" == *"$fragment"* ]] || fail "save $* said: $err"
}

expect_json "$saves/Player.dat" \
  '{"missiles":60,"points":1234.5,"level":1,"money":25000,"RadarUpdate":0.032,"RocketUpdate":0,"LevelMoney":300,"RearmUpdate":0.5,"TDRate":150,"GameOver":false,"PlayerName":"Player","BrojRestarta":2}'
# Old bytes after the end record are not looked at.
expect_json "$saves/OldTail.dat" \
  '{"missiles":60,"points":1234.5,"level":1,"money":25000,"RadarUpdate":0.032,"RocketUpdate":0,"LevelMoney":300,"RearmUpdate":0.5,"TDRate":150,"GameOver":false,"PlayerName":"Ivo","BrojRestarta":2}'

expect_refused "member count is 11, expected 12" show "$saves/ElevenMembers.dat"
expect_refused "primitive type of 'level' is 11, expected 8" show "$saves/LevelAsSingle.dat"
expect_refused "cut short" show "$saves/NoEnd.dat"
expect_refused "does not exist" show "$saves/NoSuchPlayer.dat"
expect_refused "could not be read" show "$saves"
expect_refused "usage" show
expect_refused "exactly one FILE" show "$saves/Player.dat" extra
expect_refused "usage" frobnicate "$saves/Player.dat"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A name that is not UTF-8 stays as it is in the save, and shows as valid JSON with U+FFFD in its place.
"$radarline" save write "$work/bytes.dat" --set $'PlayerName=Ana\xff\xc3' || fail "a save with raw bytes failed"
grep -q $'Ana\xff\xc3' "$work/bytes.dat" || fail "the save does not keep the name's raw bytes"
out="$("$radarline" save show "$work/bytes.dat")"
[[ "$out" == *'"PlayerName":"Ana'$'\xef\xbf\xbd\xef\xbf\xbd''"'* ]] || fail "the name shows as: $out"
printf '%s' "$out" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 || fail "save show printed invalid UTF-8"
out="$("$radarline" --headless --steps 1 --data-dir "$work" --set $'PlayerName=\x80x' --dump -)"
printf '%s' "$out" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 || fail "the dump is not valid UTF-8"

# Output that cannot be written is a failure: exit status 1 and a message. A "full" device of the
# scratch folder's own, which only root can make.
if mknod "$work/full" c 1 7 2>/dev/null; then
  for command in "save show $saves/Player.dat" "difficulty 1 2"; do
    err="$($radarline $command 2>&1 >"$work/full")"; rc=$?
    [ "$rc" -eq 1 ] || fail "$command to a full device exited $rc"
    [[ "$err" == *"standard output could not be written"* ]] || fail "$command to a full device said: $err"
  done
  err="$("$radarline" --headless --steps 1 --data-dir "$work" --dump - 2>&1 >"$work/full")"; rc=$?
  [ "$rc" -eq 1 ] || fail "a dump to a full standard output exited $rc: $err"
  [ -c "$work/full" ] || fail "the device node was replaced"
fi

[ "$failures" -eq 0 ] && echo "save_show: ok"
exit $((failures > 0))
