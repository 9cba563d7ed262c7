#!/usr/bin/env bash
# What the bot writes, its report and its standard output, either gets out whole or the run says so:
# exit status 1 and a message. A report file is replaced atomically, so an old one stays as it was when
# the new one cannot be written, and a report that cannot be made at all is refused before the run.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
bot() { timeout 120 "$radarline" bot --days 1 --data-dir "$data/campaign" "$@"; }

# A full device of our own (never the system's /dev/full): every write fails with "no space left".
full=""
mknod "$data/full" c 1 7 2>/dev/null && full="$data/full"

# The report, written whole.
bot --report "$data/report.json" >"$data/out.txt" 2>"$data/err.txt" || fail "a clean run failed: $(cat "$data/err.txt")"
grep -q '"failure":""' "$data/report.json" || fail "the report is not the run's: $(cat "$data/report.json")"
[ "$(ls "$data" | grep -c '\.tmp-')" -eq 0 ] || fail "a temporary file was left: $(ls "$data")"

# Refused before the run: a folder, a report under a missing folder. The old report is untouched.
echo old >"$data/old.json"
mkdir "$data/folder"
for target in "$data/folder" "$data/missing/report.json"; do
  bot --report "$target" >"$data/out.txt" 2>"$data/err.txt"
  rc=$?
  [ "$rc" -eq 2 ] || fail "--report $target exited $rc"
  grep -q "radarline bot: --report: cannot write" "$data/err.txt" || fail "--report $target said: $(cat "$data/err.txt")"
  [ ! -s "$data/out.txt" ] || fail "--report $target played: $(cat "$data/out.txt")"
done
[ -d "$data/folder" ] || fail "the folder was replaced"

if [ -n "$full" ]; then
  # Standard output on a full disk: the figures never got out.
  for report in "" "-"; do
    bot ${report:+--report "$report"} >"$full" 2>"$data/err.txt"
    rc=$?
    [ "$rc" -eq 1 ] || fail "a run with standard output full (--report '$report') exited $rc"
    grep -q "radarline bot: standard output could not be written" "$data/err.txt" ||
      fail "a run with standard output full said: $(cat "$data/err.txt")"
  done
  [ -c "$full" ] || fail "the device node was replaced"
  # A report on a full device, written straight as a device is.
  bot --report "$full" >"$data/out.txt" 2>"$data/err.txt"
  rc=$?
  [ "$rc" -eq 1 ] || fail "a report to a full device exited $rc"
  grep -q "radarline bot: the report was not written: writing '$full' failed" "$data/err.txt" ||
    fail "a report to a full device said: $(cat "$data/err.txt")"
  [ -c "$full" ] || fail "the device node was replaced"
fi

# Standard output closed.
bot >&- 2>"$data/err.txt"
rc=$?
[ "$rc" -eq 1 ] || fail "a run with standard output closed exited $rc"
grep -q "standard output could not be written" "$data/err.txt" || fail "a run with standard output closed said: $(cat "$data/err.txt")"

# A report cut short (a file size limit, as a full disk would; the saves fail too, and the bot goes on): the old report stays byte for byte.
# Its output and messages go through a pipe: a file would be cut short by the limit as well.
(
  trap '' XFSZ
  ulimit -f 0
  bot --report "$data/old.json" 2>&1
) | cat >"$data/err.txt"
rc=${PIPESTATUS[0]}
[ "$rc" -eq 1 ] || fail "a report cut short exited $rc"
grep -q "radarline bot: the report was not written" "$data/err.txt" || fail "a report cut short said: $(cat "$data/err.txt")"
[ "$(cat "$data/old.json")" = old ] || fail "the old report was replaced: $(head -c 200 "$data/old.json")"
[ "$(ls "$data" | grep -c '\.tmp-')" -eq 0 ] || fail "a temporary file was left: $(ls "$data")"

finish bot_output
