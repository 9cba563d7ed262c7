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
  # A folder where the caller's save file would go, so that saving fails and the table says so.
  [ -z "${blocked:-}" ] || mkdir "$dir/$blocked"
  "$radarline" --headless --screen "$screen" --density "$density" --data-dir "$dir" \
    --dump "$out" "$@" 2>/dev/null || [ -s "$out" ] || { fail "$name at $screen: the run failed"; return; }
  python3 "$check" --screen "$screen" "$density" "$name at $screen" "$out" "${tight[@]}" >&2 || fail "$name at $screen"
}

# shows NAME SCREEN OBJECT: the visit's dump has that label shown with a text (words drawn, for a label
# the world draws), so the visit checks what it is meant to.
shows() {
  python3 -c 'import json, sys
labels = json.load(open(sys.argv[1]))["labels"]
sys.exit(not any(l["object"] == sys.argv[2] and l["shown"] and l["text"].strip() and "textRect" in l for l in labels))' \
    "$data/$1-$2.json" "$3" || fail "$1 at $2: $3 is not shown"
}

echo '{"day":20819,"seed":1,"level":30,"date":"2027-01-01","board":"daily/20819"}' >"$data/day.json"
printf '5 click btnSettings\n' >"$data/settings.txt"
printf '5 click btnLeaderboard\n' >"$data/scores.txt"
printf '5 click btnPause\n' >"$data/pause.txt"
printf '5 click btnLogIn\n' >"$data/signin.txt"
printf '2 click btnNextLevel\n' >"$data/lost.txt"
# Signed in, a score sent and the board opened: its rows filled.
printf '5 click btnLogIn\n8 click btnSendScore\n12 click btnLeaderboard\n' >"$data/board.txt"
# A name the game keeps for itself: NEW GAME refuses it in words under the name field.
printf '3 type txtPlayerName LastName\n5 click btnNewGame\n' >"$data/name.txt"
printf '5 click btnDailyChallenge\n' >"$data/dailymenu.txt"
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
  dumpof leaderboard-rows "$screen" "$density" --scene Menu3D --steps 30 --set PlayerName=Ana Points=5000 \
    --input "$data/board.txt"
  shows leaderboard-rows "$screen" txtScore1
  dumpof name-refused "$screen" "$density" --scene Menu3D --steps 20 --input "$data/name.txt"
  shows name-refused "$screen" txtMessage
  # The daily challenge from the menu's button: its battle.
  dumpof daily-battle "$screen" "$density" --scene Menu3D --steps 40 --input "$data/dailymenu.txt"
  shows daily-battle "$screen" cap_txtTime
  dumpof instructions "$screen" "$density" --scene Instructions --steps 30
  dumpof battle "$screen" "$density" --scene 01 --steps 30
  dumpof pause "$screen" "$density" --scene 01 --steps 30 --input "$data/pause.txt"
  dumpof table "$screen" "$density" --scene Tabela --set LevelPoints=250 --steps 130
  dumpof lost "$screen" "$density" --scene Tabela --set GameOver=true --steps 5 --input "$data/lost.txt"
  # A lost day's table before any press: its top says so.
  dumpof lost-table "$screen" "$density" --scene Tabela --set GameOver=true --steps 5
  shows lost-table "$screen" txtDayLost
  # Day 30 undefended: the radar is hit in step 773, and the banner stands through the last two seconds.
  dumpof defeat "$screen" "$density" --scene 01 --level 30 --steps 800
  shows defeat "$screen" txtDefeat
  blocked=Bot.dat dumpof save-problem "$screen" "$density" --scene Tabela --set PlayerName=Bot LevelPoints=250 --steps 130
  shows save-problem "$screen" txtSaveProblem
  dumpof rating "$screen" "$density" --scene Tabela --set Level=17 LevelPoints=1 --steps 5
  dumpof daily "$screen" "$density" --daily "$data/day.json"
  # The daily challenge played from the menu's button to its end (a day's battle lasts 3000 steps at
  # most): the result screen with its day, points, outcome and rank filled in.
  dumpof daily-result "$screen" "$density" --scene Menu3D --steps 3300 --input "$data/dailymenu.txt"
  shows daily-result "$screen" txtDailyOutcome
  # Enemy missiles in the air over a crowded day: the warning sign is up, with aircraft and bursts
  # behind it.
  dumpof warning "$screen" "$density" --scene 01 --steps 200 --seed 9 --level 300 --set VremePucanjaMin=1 \
    VremePucanjaMax=2
  shows warning "$screen" txtWarning
  # The kill's floating label, while its words are drawn over the scope, in each colour scheme and
  # under reduced flashing.
  for step in 975 990 1030; do
    dumpof "kill-$step" "$screen" "$density" --scene 01 --seed 1 --level 5 --steps "$step" --input "$data/kill.txt"
    shows "kill-$step" "$screen" NewPoints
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
