#!/usr/bin/env bash
# `radarline difficulty LEVEL ...`: the eight difficulty bounds per level, as JSON.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"

out="$("$radarline" difficulty 1 6 76 256)"; rc=$?
[ "$rc" -eq 0 ] || fail "exited $rc"
expected='{"levels":['
expected+='{"Level":1,"trajanjePauzeMin":247,"trajanjePauzeMax":272.67,"BrzinaMin":0.51,"BrzinaMax":0.52,"VelicinaMin":2.968,"VelicinaMax":2.98,"VremePucanjaMin":100,"VremePucanjaMax":100},'
expected+='{"Level":6,"trajanjePauzeMin":232,"trajanjePauzeMax":261.02,"BrzinaMin":0.56,"BrzinaMax":0.62,"VelicinaMin":2.808,"VelicinaMax":2.88,"VremePucanjaMin":7.7,"VremePucanjaMax":12.7},'
expected+='{"Level":76,"trajanjePauzeMin":24.8,"trajanjePauzeMax":99.5,"BrzinaMin":1.255,"BrzinaMax":2.01,"VelicinaMin":0.5,"VelicinaMax":1.49,"VremePucanjaMin":4.23,"VremePucanjaMax":9.23},'
expected+='{"Level":256,"trajanjePauzeMin":5,"trajanjePauzeMax":10,"BrzinaMin":2.155,"BrzinaMax":3.81,"VelicinaMin":0.5,"VelicinaMax":-0.30999994,"VremePucanjaMin":1,"VremePucanjaMax":5.63}'
expected+=']}'
[ "$out" = "$expected" ] || fail "printed: $out"

out="$("$radarline" difficulty -- 2>/dev/null)"; [ $? -eq 2 ] || fail "'--' was taken as a level"
out="$("$radarline" difficulty 0 -7)" || fail "levels 0 and -7 refused"
[[ "$out" == '{"levels":[{"Level":0,'*'{"Level":-7,'* ]] || fail "levels 0 and -7 printed: $out"

for bad in x 1.5 "" +3 " 4" 99999999999 7x; do
  err="$("$radarline" difficulty 5 "$bad" 2>&1 >/dev/null)"; rc=$?
  [ "$rc" -eq 2 ] || fail "level '$bad' exited $rc"
  [[ "$err" == *"is not a whole-number level"* ]] || fail "level '$bad' said: $err"
done
"$radarline" difficulty >/dev/null 2>&1; [ $? -eq 2 ] || fail "no levels did not exit 2"

finish difficulty
