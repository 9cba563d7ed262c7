#!/usr/bin/env bash
# Thumb-sized controls and readable text in every scene and panel, on a phone held landscape
# (2532x1170 at density 3) and on a desktop (1920x1080 at density 1): the checker goes over every widget
# and label each dump lists, so whatever a screen adds is held to the same sizes.
source "$(dirname "$0")/common.bash"
check="$(dirname "$0")/thumb_sizes.py"

# Pairs of controls drawn closer than 8 dp where the screen has no room for more; their touch areas
# still reach 48 dp and a finger between them takes the nearer.
tight=()

dumpof() { # NAME SCREEN DENSITY ARGS...: runs headless and checks the dump
  local name="$1" screen="$2" density="$3"
  shift 3
  local out="$data/$name-$screen.json" dir
  dir="$(mktemp -d -p "$data")"
  # The settings the game starts with (a colour scheme, say), when the caller gives some.
  [ -z "${prefs:-}" ] || printf '%s\n' "$prefs" >"$dir/Preferences.txt"
  "$radarline" --headless --screen "$screen" --density "$density" --data-dir "$dir" \
    --dump "$out" "$@" 2>/dev/null || [ -s "$out" ] || { fail "$name at $screen: the run failed"; return; }
  python3 "$check" --screen "$screen" "$density" "$name at $screen" "$out" "${tight[@]}" >&2 || fail "$name at $screen"
}

echo '{"day":20819,"seed":1,"level":30,"date":"2027-01-01","board":"daily/20819"}' >"$data/day.json"
printf '5 click btnSettings\n' >"$data/settings.txt"
printf '5 click btnLeaderboard\n' >"$data/scores.txt"
printf '5 click btnPause\n' >"$data/pause.txt"
printf '5 click btnLogIn\n' >"$data/signin.txt"
printf '2 click btnNextLevel\n' >"$data/lost.txt"
# Aimed with the keys and fired three times, whatever the screen: the third interceptor downs a
# bomber in step 970, and the kill's label rises from over the sweep.
printf '%s\n' '23 axis Horizontal -1' '25 click btnFire' '45 axis Vertical -1' '473 axis Horizontal 0' \
  '475 click btnFire' '495 axis Vertical -1' '923 axis Horizontal 1' '925 click btnFire' >"$data/kill.txt"
for size in 2532x1170:3 1920x1080:1; do
  screen="${size%:*}" density="${size#*:}"
  dumpof start "$screen" "$density" --scene Start --steps 20
  dumpof menu "$screen" "$density" --scene Menu3D --steps 30
  dumpof signed-in "$screen" "$density" --scene Menu3D --steps 30 --set PlayerName=Ana --input "$data/signin.txt"
  dumpof settings "$screen" "$density" --scene Menu3D --steps 30 --input "$data/settings.txt"
  dumpof leaderboard "$screen" "$density" --scene Menu3D --steps 30 --input "$data/scores.txt"
  dumpof instructions "$screen" "$density" --scene Instructions --steps 30
  dumpof battle "$screen" "$density" --scene 01 --steps 30
  dumpof pause "$screen" "$density" --scene 01 --steps 30 --input "$data/pause.txt"
  dumpof table "$screen" "$density" --scene Tabela --set LevelPoints=250 --steps 130
  dumpof lost "$screen" "$density" --scene Tabela --set GameOver=true --steps 5 --input "$data/lost.txt"
  dumpof rating "$screen" "$density" --scene Tabela --set Level=17 LevelPoints=1 --steps 5
  dumpof daily "$screen" "$density" --daily "$data/day.json"
  # Enemy missiles in the air over a crowded day: the warning sign is up, with aircraft and bursts
  # behind it.
  dumpof warning "$screen" "$density" --scene 01 --steps 200 --seed 9 --level 300 --set VremePucanjaMin=1 \
    VremePucanjaMax=2
  python3 -c 'import json, sys; sys.exit(not any(l["object"] == "txtWarning" and l["shown"] for l in json.load(open(sys.argv[1]))["labels"]))' \
    "$data/warning-$screen.json" || fail "warning at $screen: the warning sign is not up"
  # The kill's floating label, while its words are drawn over the scope, in each colour scheme and
  # under reduced flashing.
  for step in 975 990 1030; do
    dumpof "kill-$step" "$screen" "$density" --scene 01 --seed 1 --level 5 --steps "$step" --input "$data/kill.txt"
    python3 -c 'import json, sys; sys.exit(not any(l["object"] == "NewPoints" and "textRect" in l for l in json.load(open(sys.argv[1]))["labels"]))' \
      "$data/kill-$step-$screen.json" || fail "kill at $screen step $step: the kill's label is not drawn"
  done
  prefs="reducedFlashing=1" dumpof kill-calm "$screen" "$density" --scene 01 --seed 1 --level 5 --steps 990 \
    --input "$data/kill.txt"
  # Each colour scheme names itself in the settings, so their texts fit there too.
  for scheme in 1 2; do
    prefs="colourScheme=$scheme" dumpof "settings-scheme$scheme" "$screen" "$density" --scene Menu3D --steps 30 \
      --input "$data/settings.txt"
  done
done

finish thumb_sizes
