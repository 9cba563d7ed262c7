#!/usr/bin/env bash
# A paused headless run always ends: while the game is paused no fixed step runs, so the run goes
# straight to the script's next event, and stops once none is left, whatever fingers are down. The
# frames passed over change nothing: a run paused for thousands of frames dumps what it did before.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
# Each run gets a data folder of its own. The timeout turns a run that never ends into a plain failure.
run() { timeout 60 "$radarline" --headless --data-dir "$(mktemp -d -p "$data")" --scene 01 --steps 100 "$@"; }
script() { printf '%s\n' "$@" >"$data/script.txt"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p"; }

# Paused with nothing left, fingers down or not: the run stops at the pause and says so.
for case in "5 touch began 1700 300|6 focus lost" "5 touch began 100 100|5 touch began 1700 300 1|6 back" \
  "6 focus lost|40 focus gained" "7 click btnPause|8 touch began 1700 300"; do
  IFS='|' read -ra lines <<<"$case"
  script "${lines[@]}"
  out="$(run --input "$data/script.txt" --dump - 2>"$data/err.txt")"
  rc=$?
  [ "$rc" -eq 0 ] || fail "'$case' exited $rc: $(cat "$data/err.txt")"
  grep -q "the game is paused and the input script has no events left; stopping at step 6" "$data/err.txt" ||
    fail "'$case' said: $(cat "$data/err.txt")"
  [ "$(field step <<<"$out")" = 6 ] || fail "'$case' dumped step $(field step <<<"$out")"
  [ "$(field timeScale <<<"$out")" = 0 ] || fail "'$case' was not paused at the end"
done

# An event far ahead while paused is reached at once: the battle resumes there and runs to its last
# step, the last frame a number can hold included.
for far in 9000000000000000000 9223372036854775807; do
  script "5 touch began 1700 300" "6 focus lost" "$far back"
  out="$(run --input "$data/script.txt" --dump - 2>"$data/err.txt")"
  rc=$?
  [ "$rc" -eq 0 ] || fail "a back at frame $far exited $rc: $(cat "$data/err.txt")"
  [ "$(field step <<<"$out")" = 100 ] || fail "a back at frame $far: the run ended at step $(field step <<<"$out")"
done

# The player coming back finds the battle still paused; RESUME lets it go on.
script "6 focus lost" "30 focus gained" "31 click btnResume"
out="$(run --input "$data/script.txt" --dump - 2>"$data/err.txt")" || fail "focus gained then RESUME failed"
[ "$(field step <<<"$out")" = 100 ] || fail "RESUME after focus gained: the run ended at step $(field step <<<"$out")"
script "6 focus lost" "30 focus gained"
run --input "$data/script.txt" --dump-every 1 --dump "$data/gained.jsonl" 2>/dev/null || fail "focus gained failed"
[ "$(wc -l <"$data/gained.jsonl")" -eq 6 ] || fail "steps ran after focus gained: $(wc -l <"$data/gained.jsonl") dumps"
script "6 focus found"
err="$(run --input "$data/script.txt" 2>&1 >/dev/null)"
[[ "$err" == *"expected 'focus lost' or 'focus gained'"* ]] || fail "'focus found' said: $err"

# Frames passed over during a pause are frames in which nothing happens: the dumps are those of the
# same script with its pause ended by a second script line at once (frame numbers shifted by the pause).
cat >"$data/long.txt" <<'SCRIPT'
5 touch began 1700 300
6 touch moved 1650 340
100 focus lost
150 touch moved 1600 360
400000 touch ended 1600 360
400001 back
400010 touch began 1700 300
400030 touch moved 1750 320
400060 touch ended 1750 320
SCRIPT
cat >"$data/short.txt" <<'SCRIPT'
5 touch began 1700 300
6 touch moved 1650 340
100 focus lost
101 touch moved 1600 360
102 touch ended 1600 360
103 back
112 touch began 1700 300
132 touch moved 1750 320
162 touch ended 1750 320
SCRIPT
args=(--steps 400 --set Level=5 trajanjePauzeMin=10 trajanjePauzeMax=90 --dump-every 20)
run "${args[@]}" --input "$data/long.txt" --dump "$data/long.jsonl" 2>/dev/null || fail "the long pause failed"
run "${args[@]}" --input "$data/short.txt" --dump "$data/short.jsonl" 2>/dev/null || fail "the short pause failed"
[ "$(wc -l <"$data/long.jsonl")" -eq 20 ] || fail "the long pause dumped $(wc -l <"$data/long.jsonl") times"
cmp -s "$data/long.jsonl" "$data/short.jsonl" || fail "a long pause changed what the battle did"

finish paused_runs
