#!/usr/bin/env bash
# Recording with no window, the daily challenge played headless, and the proof of its recording.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
steer="$(dirname "${BASH_SOURCE[0]}")/../data/daily/steer.txt"
# Each run gets a data folder of its own: a lost battle saves, and the next run would load that.
run() { "$radarline" --headless --data-dir "$(mktemp -d -p "$data")" "$@"; }

# A headless run records its script as it was played, frame lines included: replayed without the
# first run's frame time, the recording ends in the same dump, byte for byte.
cat "$steer" >"$data/script.txt"
cat >>"$data/script.txt" <<'SCRIPT'
5 touch began 1700 300
6 touch moved 1650 340
7 touch moved 1600 380
20 touch ended 1600 380
300 focus lost
340 back
SCRIPT
args=(--scene 01 --steps 1500 --set Level=8 trajanjePauzeMin=20 trajanjePauzeMax=60)
run "${args[@]}" --frame-time 0.03 --input "$data/script.txt" --record "$data/played.txt" \
  --dump "$data/first.json" 2>/dev/null || fail "the recorded run failed"
[ -s "$data/played.txt" ] || fail "--headless --record wrote no recording"
grep -q '^1 frame 0.03$' "$data/played.txt" || fail "the recording does not give each frame's length"
grep -q ' back$' "$data/played.txt" || fail "the recording lost the script's back"
run "${args[@]}" --input "$data/played.txt" --dump "$data/replay.json" 2>/dev/null || fail "the replay failed"
cmp -s "$data/first.json" "$data/replay.json" || fail "the replay of a headless recording ended in another dump"
# The menu's typed name too.
run --steps 400 --input <(echo "300 type txtPlayerName Ana") --record "$data/menu.txt" --dump "$data/m1.json" \
  2>/dev/null
run --steps 400 --input "$data/menu.txt" --dump "$data/m2.json" 2>/dev/null
grep -q '^300 type txtPlayerName Ana$' "$data/menu.txt" || fail "the typed name is not in the recording"
cmp -s "$data/m1.json" "$data/m2.json" || fail "the menu's replay ended in another dump"

# The daily challenge: the JSON of GET /v1/daily, played from its own start, recorded as the game
# submits it, and proved with the same points.
echo '{"day":20819,"seed":1,"level":12,"date":"2027-01-01","board":"daily/20819"}' >"$data/day.json"
run --daily "$data/day.json" --input "$steer" --record "$data/run.txt" --dump "$data/day-dump.json" \
  2>"$data/err.txt" || fail "the daily run failed: $(cat "$data/err.txt")"
version="$("$radarline" --version)" || fail "--version failed"
[ "$(sed -n 1p "$data/run.txt")" = "#! version $version" ] || fail "the recording does not start with the version"
[ "$(sed -n 2p "$data/run.txt")" = "#! day 20819" ] || fail "the recording does not name the day"
points="$(sed -n 's/^#! points //p' "$data/run.txt")"
[ "${points:-0}" -gt 0 ] || fail "the daily run made no points (${points:-none}): the proofs below prove nothing"
grep -q "daily challenge of day 20819: $points points" "$data/err.txt" || fail "the run did not say its points"
grep -q '"scene":"DailyResult"' "$data/day-dump.json" || fail "the day did not end on the result screen"
out="$("$radarline" prove "$data/run.txt" --daily "$data/day.json")"
[ $? -eq 0 ] && [ "$out" = "{\"accepted\":true,\"points\":$points}" ] || fail "an honest run was not proved: $out"
# The same battle played again gives the same recording.
run --daily "$data/day.json" --input "$steer" --record "$data/again.txt" 2>/dev/null
cmp -s "$data/run.txt" "$data/again.txt" || fail "the same challenge and input recorded another run"

refused() {
  local what="$1" file="$2" reason="$3" day="${4:-$data/day.json}"
  out="$("$radarline" prove "$file" --daily "$day")"
  status=$?
  [ $status -eq 3 ] || fail "$what: exit status $status, expected 3"
  [[ "$out" == '{"accepted":false,"reason":'*"$reason"* ]] || fail "$what: $out"
}
sed "s/^#! points .*/#! points $((points + 500))/" "$data/run.txt" >"$data/forged.txt"
refused "forged points" "$data/forged.txt" "claims $((points + 500)) points"
grep -v 'click btnFire' "$data/run.txt" >"$data/tampered.txt"
refused "tampered events" "$data/tampered.txt" "but its replay makes"
echo '{"day":20820,"seed":1,"level":12,"date":"2027-01-02"}' >"$data/next-day.json"
refused "another day" "$data/run.txt" "not of day 20820" "$data/next-day.json"
sed "1s/.*/#! version 0.0.0-old/" "$data/run.txt" >"$data/old.txt"
refused "another version" "$data/old.txt" "version 0.0.0-old"
"$radarline" prove "$data/missing.txt" --daily "$data/day.json" 2>/dev/null
[ $? -eq 2 ] || fail "prove of a missing recording should exit 2"

# A day that never ends (paused for good) is not recorded, and says so.
rm -f "$data/never.txt"
run --daily "$data/day.json" --input <(echo "100 focus lost") --record "$data/never.txt" 2>"$data/err.txt"
[ $? -eq 1 ] || fail "a daily run that never ended should exit 1"
grep -q "day was not over" "$data/err.txt" || fail "the unfinished day was not reported"
[ -e "$data/never.txt" ] && fail "an unfinished day was recorded"

# Usage: the challenge is its own start, and is played headless.
for bad in "--daily $data/day.json --steps 10" "--headless --daily $data/day.json --scene 01" \
  "--headless --daily $data/day.json --set Level=3" "--headless --daily $data/day.json --seed 4" \
  "--headless --daily $data/day.json --level 3" \
  "--headless --daily $data/nothing.json"; do
  # shellcheck disable=SC2086
  "$radarline" $bad --data-dir "$data/folder" >/dev/null 2>&1
  [ $? -eq 2 ] || fail "'$bad' should be a usage error"
done
echo '{"day":1,"seed":1,"level":0,"date":"2027-01-01"}' >"$data/bad.json"
run --daily "$data/bad.json" 2>"$data/err.txt"
[ $? -eq 2 ] && grep -q '"level"' "$data/err.txt" || fail "a challenge at level 0 should be refused"

finish daily_run
