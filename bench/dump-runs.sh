#!/usr/bin/env bash
# Writes the dumps of a set of varied headless runs into a folder, one file a run, so that two builds
# can be compared byte for byte (`diff -r`): a change meant to make the game faster, not different,
# must leave every one of them as it was. Scenes, seeds, levels and scripted input (drags of the
# trackball, launches, rings of flares, two thumbs at once) vary, so that contacts of every kind and
# order show in the dumps.
#
#   bench/dump-runs.sh PATH/TO/radarline OUTPUT-FOLDER
set -euo pipefail

game="$1"
out="$2"
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/aim.txt" <<'SCRIPT'
1 touch began 1700 300
2 touch moved 1650 350
3 touch moved 1600 400
4 touch ended 1600 400
10 press btnFire
11 release btnFire
SCRIPT
cat >"$scratch/drag.txt" <<'SCRIPT'
5 touch began 1700 300
6 touch moved 1650 340
20 touch ended 1650 340
30 axis Horizontal -1
60 axis Horizontal 0
SCRIPT
cat >"$scratch/thumbs.txt" <<'SCRIPT'
1 touch began 1700 300
2 touch moved 1650 350
3 touch moved 1600 400
4 touch began 181 181 1
5 touch ended 181 181 1
6 touch moved 1590 410
7 touch began 181 400 1
8 touch moved 1580 420
8 touch ended 181 400 1
10 touch ended 1580 420
SCRIPT
# Launches and rings of flares all through a day, the sight swept across the sky between them: the
# rings keep enemy missiles off the radar, so that even the hardest levels' battles last the day.
{
  for frame in $(seq 20 50 3000); do
    echo "$frame click btnFlares"
    if [ $((frame % 450)) -eq 20 ]; then
      echo "$((frame + 3)) axis Horizontal $(((frame / 450) % 3 - 1))"
      echo "$((frame + 5)) click btnFire"
      echo "$((frame + 25)) axis Vertical $(((frame / 900) % 3 - 1))"
    fi
  done
} >"$scratch/defend.txt"

n=0
run() {
  local name=$1
  shift
  n=$((n + 1))
  "$game" --headless --data-dir "$scratch/data$n" "$@" --dump "$out/$name.jsonl" >/dev/null 2>&1 || echo "exit $?" >"$out/$name.status"
}

for seed in 1 5 9; do
  for level in 1 5 12 40 60 300; do
    run "day-l$level-s$seed" --scene 01 --steps 3000 --seed "$seed" --level "$level" --dump-every 100
    run "defended-l$level-s$seed" --scene 01 --steps 3000 --seed "$seed" --level "$level" --set Money=1000000 \
      --input "$scratch/defend.txt" --dump-every 100
  done
  run "busy-s$seed" --scene 01 --steps 3000 --seed "$seed" --level 40 --set trajanjePauzeMin=1 trajanjePauzeMax=2 \
    VremePucanjaMin=1 VremePucanjaMax=3 Money=1000000 --input "$scratch/defend.txt" --dump-every 50
  run "stress-s$seed" --scene 01 --steps 2500 --seed "$seed" --level 300 --set VremePucanjaMin=1 VremePucanjaMax=2 \
    Money=1000000 --input "$scratch/defend.txt" --dump-every 100
  # A crowd that holds its fire, so that the day lasts: contacts with the sweep and the zone by the
  # hundred.
  run "crowd-s$seed" --scene 01 --steps 3000 --seed "$seed" --level 300 --set VremePucanjaMin=100 \
    VremePucanjaMax=100 trajanjePauzeMin=1 trajanjePauzeMax=3 Money=1000000 --input "$scratch/defend.txt" --dump-every 100
done
run aim --scene 01 --steps 600 --input "$scratch/aim.txt" --dump-every 20
run drag --scene 01 --steps 1200 --seed 7 --set Level=5 trajanjePauzeMin=10 trajanjePauzeMax=90 \
  --input "$scratch/drag.txt" --dump-every 50
run thumbs --scene 01 --steps 900 --set Money=5000 --input "$scratch/thumbs.txt" --dump-every 30
run busy-frames --scene 01 --steps 1500 --frame-time 0.05 --level 12 --set Money=1000000 --input "$scratch/defend.txt" \
  --dump-every 25
run start --scene Start --steps 400 --dump-every 40
run menu --scene Menu3D --steps 300 --dump-every 30
echo "$n runs in $out"
