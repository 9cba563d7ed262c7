#!/usr/bin/env bash
# The desktop's keys and a gamepad reach what a finger does, under the same rules: the start-up scene
# gives way at the first sign, FIRE, FLARES and PAUSE answer their keys and pad buttons, and a paused
# battle's keys do nothing. The leaderboard's presses show their result on the screen.
source "$(dirname "$0")/common.bash"

run() { "$radarline" --headless --data-dir "$(mktemp -d -p "$data")" "$@" 2>/dev/null; }
field() { grep -o "\"$2\":[^,}]*" <<<"$1" | head -n1 | cut -d: -f2; }
label() { grep -o "\"object\":\"$1\",\"text\":\"[^\"]*\"" <<<"$2" | head -n1 | sed 's/.*"text":"//; s/"$//'; }
script() { printf '%s\n' "$@" >"$data/s.txt"; echo "$data/s.txt"; }

# The start-up scene: a tap, a key, a pad button or back opens the menu at once (it waits 5 s alone).
for first in "touch began 100 100" "key down Space" "pad down a" "back"; do
  out="$(run --scene Start --steps 10 --input "$(script "3 $first")" --dump -)"
  [[ "$out" == *'"scene":"Menu3D"'* ]] || fail "'$first' did not skip the start-up scene"
done
out="$(run --scene Start --steps 10 --dump -)"
[[ "$out" == *'"scene":"Start"'* ]] || fail "the start-up scene should wait without a sign"

# FIRE: Space, Return or the pad's A (the sight moved off the launch point first); FLARES: F or the
# pad's X.
aim=("1 axis Horizontal 1" "5 axis Horizontal 0")
for keys in "key down Space|key up Space" "key down Return|key up Return" "pad down a|pad up a"; do
  out="$(run --scene 01 --steps 8 --input "$(script "${aim[@]}" "6 ${keys%|*}" "7 ${keys#*|}")" --dump -)"
  [ "$(field "$out" Ammo)" = 59 ] || fail "'${keys%|*}' should launch one interceptor: Ammo $(field "$out" Ammo)"
done
for keys in "key down F|key up F" "pad down x|pad up x"; do
  out="$(run --scene 01 --steps 5 --set Money=5000 --input "$(script "2 ${keys%|*}" "3 ${keys#*|}")" --dump -)"
  [ "$(grep -o '"name":"RadarMamac(Clone)"' <<<"$out" | wc -l)" -eq 13 ] || fail "'${keys%|*}' should throw a ring of flares"
  [ "$(field "$out" Money)" = 4000 ] || fail "'${keys%|*}' should cost 1000: Money $(field "$out" Money)"
done

# P or Start pauses; then FIRE's and FLARES' keys do nothing; P or Start again resumes, and FIRE works.
for pause in P start; do
  kind=key
  [ "$pause" = start ] && kind=pad
  fire="key down Space"
  out="$(run --scene 01 --steps 12 --set Money=5000 --input "$(script "${aim[@]}" "6 $kind down $pause" \
    "7 $kind up $pause" "8 $fire" "9 key up Space" "9 key down F" "10 key up F" "10 pad down a" "11 pad up a")" --dump -)"
  [[ "$out" == *'"timeScale":0'* ]] || fail "$kind $pause should pause the battle"
  [[ "$out" == *'"name":"canvasPause","tag":"Untagged","active":true'* ]] || fail "$kind $pause should open the pause panel"
  [ "$(field "$out" Ammo)" = 60 ] || fail "a paused battle launched on a key ($kind $pause)"
  [ "$(field "$out" Money)" = 5000 ] || fail "a paused battle threw flares on a key ($kind $pause)"
  out="$(run --scene 01 --steps 12 --input "$(script "${aim[@]}" "6 $kind down $pause" "7 $kind up $pause" \
    "8 $kind down $pause" "9 $kind up $pause" "10 $fire" "11 key up Space")" --dump -)"
  [[ "$out" == *'"timeScale":1'* ]] || fail "$kind $pause twice should resume"
  [ "$(field "$out" Ammo)" = 59 ] || fail "after resuming, Space should launch ($kind $pause)"
done

# A key held while typing a name stays with the field: no button of the menu hears it.
out="$(run --scene Menu3D --steps 6 --input "$(script "2 click txtPlayerName" "3 key down Return" "4 key up Return")" --dump -)"
[[ "$out" == *'"scene":"Menu3D"'* ]] || fail "Return in the menu should not press a button"

# A recording keeps the keys, by frame, and replays to the same dump.
dir="$(mktemp -d -p "$data")"
"$radarline" --headless --scene 01 --steps 12 --data-dir "$dir" --record "$data/rec.txt" --dump "$data/first.json" \
  --input "$(script "${aim[@]}" "6 key down Left Shift" "7 key up Left Shift" "8 pad down a" "9 pad up a")" 2>/dev/null
grep -qx '6 key down Left Shift' "$data/rec.txt" || fail "the recording lost the key: $(grep key "$data/rec.txt")"
grep -qx '9 pad up a' "$data/rec.txt" || fail "the recording lost the pad button"
"$radarline" --headless --scene 01 --steps 12 --data-dir "$(mktemp -d -p "$data")" --input "$data/rec.txt" \
  --dump "$data/again.json" 2>/dev/null
cmp -s "$data/first.json" "$data/again.json" || fail "the recording did not replay to the same dump"
grep -q '"Ammo":59' "$data/again.json" || fail "the replayed pad's A should have launched"

# Scripts refuse a key line without its name.
"$radarline" --headless --scene 01 --steps 2 --input "$(script "1 key down")" 2>"$data/err.txt" && fail "'key down' alone was taken"
grep -q "expected 'key down <name>'" "$data/err.txt" || fail "a bad key line should say what is expected: $(cat "$data/err.txt")"

# The leaderboard's presses show what came of them for four seconds.
out="$(run --scene Menu3D --steps 20 --input "$(script "2 click btnSendScore")" --dump -)"
[ "$(label txtServicesResult "$out")" = "SIGN IN TO SEND A SCORE" ] || fail "SEND SCORE signed out should say why nothing was sent"
out="$(run --scene Menu3D --steps 20 --set PlayerName=Ana --input "$(script "2 click btnLogIn")" --dump -)"
[ "$(label txtServicesResult "$out")" = "SIGNED IN AS Ana" ] || fail "SIGN IN should show its result: '$(label txtServicesResult "$out")'"
out="$(run --scene Menu3D --steps 20 --set PlayerName=Ana Points=1234.7 \
  --input "$(script "2 click btnLogIn" "3 click btnSendScore")" --dump -)"
[ "$(label txtServicesResult "$out")" = "SCORE SENT: 1234" ] || fail "SEND SCORE should show the points sent: '$(label txtServicesResult "$out")'"
out="$(run --scene Menu3D --steps 250 --set PlayerName=Ana --input "$(script "2 click btnLogIn" "3 click btnLogOut")" --dump -)"
[ "$(label txtServicesResult "$out")" = "" ] || fail "the result should go after four seconds"
out="$(run --scene Menu3D --steps 150 --set PlayerName=Ana --input "$(script "2 click btnLogIn" "3 click btnLogOut")" --dump -)"
[ "$(label txtServicesResult "$out")" = "SIGNED OUT" ] || fail "SIGN OUT should show its result"

# The volume sliders are named alike in the menu and in the battle.
menu="$(run --scene Menu3D --steps 2 --dump -)"
battle="$(run --scene 01 --steps 2 --dump -)"
for slider in sldMusic sldSF; do
  [ "$(label "cap_$slider" "$menu")" = "$(label "cap_$slider" "$battle")" ] ||
    fail "$slider is '$(label "cap_$slider" "$menu")' in the menu and '$(label "cap_$slider" "$battle")' in the battle"
done

finish keys_and_pad
