#!/usr/bin/env bash
# Every writer under a file size limit of nothing (`ulimit -f 0`), with SIGXFSZ left as the shell has
# it: the game must not die of the signal but take the limit as a failed write, report it, keep the old
# file and leave no temporary file behind. Output goes through pipes, which the limit does not touch.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
radarline="$(cd "$(dirname "$radarline")" && pwd)/$(basename "$radarline")"
cd "$data" || exit 1

limited() { (trap - XFSZ; ulimit -f 0; exec "$radarline" "$@") 2>&1; }

no_temporaries() {
  local stray
  stray="$(find "$data" -name '*.tmp-*')"
  [ -z "$stray" ] || fail "$1: temporary files left: $stray"
  # Gone again, so that the next case is judged on its own.
  find "$data" -name '*.tmp-*' -delete
}

"$radarline" save write old.dat --set PlayerName=Ana --set Level=4 || fail "save write"
cp old.dat old.before
mkdir game
"$radarline" save write game/Ana.dat --set PlayerName=Ana --set Level=4 || fail "save write"
cp game/Ana.dat game.before
echo old >dump.json
echo old >shot.png

err="$(limited save write old.dat --set PlayerName=Ana --set Level=9)"; rc=$?
[ "$rc" -eq 2 ] || fail "save write under the limit exited $rc: $err"
[[ "$err" == *"not saved"*"File too large"* ]] || fail "save write under the limit said: $err"
cmp -s old.dat old.before || fail "save write under the limit changed the old save"
no_temporaries "save write"

# The table saves as it opens: the save fails, the run goes on to its end.
err="$(limited --headless --scene Tabela --steps 20 --data-dir game --set PlayerName=Ana --dump -)"; rc=$?
[ "$rc" -eq 0 ] || fail "a game whose saves fail exited $rc: $err"
[[ "$err" == *'"step":20'* ]] || fail "the game did not run to its end: ${err:0:200}"
cmp -s game/Ana.dat game.before || fail "a failed save in the game changed the old save"
no_temporaries "the game"

err="$(limited --headless --steps 3 --dump dump.json)"; rc=$?
[ "$rc" -eq 2 ] && [[ "$err" == *"dump.json"* ]] || fail "a dump under the limit: $rc, $err"
[ "$(cat dump.json)" = old ] || fail "a dump under the limit replaced the old file"
err="$(limited --headless --steps 3 --screen 64x48 --screenshot 2:shot.png)"; rc=$?
[ "$rc" -eq 2 ] && [[ "$err" == *"shot.png"* ]] || fail "a screenshot under the limit: $rc, $err"
[ "$(cat shot.png)" = old ] || fail "a screenshot under the limit replaced the old file"
no_temporaries "dump and screenshot"

# The bot's report and saves: whatever it makes of the failure, it is not killed by the signal.
err="$(limited bot --days 1 --seed 3 --data-dir botdata --report report.json)"; rc=$?
[ "$rc" -lt 128 ] || fail "the bot under the limit died with status $rc: ${err:0:200}"
no_temporaries "the bot"

finish file_size_limit
