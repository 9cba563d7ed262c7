#!/usr/bin/env bash
# Headless runs of the after-action table: the tally and its save, a lost battle and the paid continue,
# the shop's limits, the quit button, and the rating prompt across two runs on one data folder. The save
# file is read back with `save show`, never taken from the game state.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
table() { # data-dir args...
  local dir="$1"
  shift
  "$radarline" --headless --scene Tabela --data-dir "$dir" "$@"
}
show() { "$radarline" save show "$1/Player.dat" 2>/dev/null; }
field() { # json name -> value
  grep -o "\"$2\":[^,}]*" <<<"$1" | head -n1 | cut -d: -f2
}

# 250 points count in 125 steps of 2; the save made at the end holds the advanced level and the total.
dir="$data/won250"
table "$dir" --set LevelPoints=250 Points=1000 --steps 124 2>/dev/null >/dev/null
[ -e "$dir/Player.dat" ] && fail "saved before the count of 250 ended"
out="$(table "$dir" --set LevelPoints=250 Points=1000 --steps 125 --dump - 2>/dev/null)"
[[ "$out" == *'"LevelPoints":0,'* && "$out" == *'"Points":1250,'* ]] || fail "250 did not count in 125 steps"
[[ "$out" == *'"pointStep":2,'* ]] || fail "pointStep for 250 is not 2"
[[ "$out" == *'"object":"txtLevel","text":"Day 1","shown":true}'* ]] || fail "the table should show the day fought"
saved="$(show "$dir")"
[ "$(field "$saved" level)" = 2 ] || fail "saved level after 250: $saved"
[ "$(field "$saved" points)" = 1250 ] || fail "saved points after 250: $saved"

# 201 takes 101 steps and adds 202: the last step moves a whole step.
dir="$data/won201"
table "$dir" --set LevelPoints=201 --steps 100 2>/dev/null >/dev/null
[ -e "$dir/Player.dat" ] && fail "saved before the count of 201 ended"
table "$dir" --set LevelPoints=201 --steps 101 2>/dev/null >/dev/null
saved="$(show "$dir")"
[ "$(field "$saved" points)" = 202 ] || fail "201 points should add 202: $saved"
[ "$(field "$saved" level)" = 2 ] || fail "saved level after 201: $saved"

# A lost battle: the table restores the save, records one more defeat and saves it at once.
dir="$data/lost"
mkdir -p "$dir"
"$radarline" save write "$dir/Player.dat" --set Level=6 --set Money=25000 --set BrojRestarta=2 || fail "save write"
out="$(table "$dir" --set Level=6 Money=40000 GameOver=true --steps 1 --dump - 2>/dev/null)"
[[ "$out" == *'"Money":25000,'* ]] || fail "the lost battle's money was not dropped"
saved="$(show "$dir")"
[ "$(field "$saved" GameOver)" = true ] || fail "the save should hold the defeat: $saved"
[ "$(field "$saved" BrojRestarta)" = 3 ] || fail "BrojRestarta should be 3: $saved"

# Next level opens the continue prompt at 8000 of 25,000; paying spends it, saves and starts "01".
cat >"$dir/pay.txt" <<'SCRIPT'
2 click btnNextLevel
4 click btnPay
SCRIPT
out="$(table "$dir" --set Level=6 GameOver=true --input "$dir/pay.txt" --steps 4 --dump - --dump-every 1 2>/dev/null)"
step2="$(sed -n 2p <<<"$out")"
[[ "$step2" == *'"object":"txtPaytoPlay","text":"To continue,\nuse 8000W power.","shown":true}'* ]] ||
  fail "the continue prompt's price is not 8000W"
step4="$(sed -n 4p <<<"$out")"
[[ "$step4" == *'"pendingLoad":"01"'* && "$step4" == *'"GameOver":false,'* && "$step4" == *'"Money":17000,'* ]] ||
  fail "paying did not clear the defeat, spend 8000 and ask for the battle"
saved="$(show "$dir")"
[ "$(field "$saved" GameOver)" = false ] || fail "the paid continue was not saved: $saved"
[ "$(field "$saved" money)" = 17000 ] || fail "the save should hold 17000: $saved"

# With too little money the pay button says so and changes nothing, the save included.
dir="$data/poor"
mkdir -p "$dir"
"$radarline" save write "$dir/Player.dat" --set Level=6 --set Money=900 --set GameOver=true || fail "save write"
table "$dir" --set GameOver=true --steps 1 2>/dev/null >/dev/null
out="$(table "$dir" --set GameOver=true --input "$data/lost/pay.txt" --steps 6 --dump - 2>/dev/null)"
[[ "$out" == *'"object":"txtPower","text":"You don'"'"'t have enough power","shown":true}'* ]] ||
  fail "no message when the money is short"
[[ "$out" == *'"pendingLoad":null'* && "$out" == *'"scene":"Tabela"'* ]] || fail "paying without money left the table"
# The table's own start after a lost battle saved once more (one more defeat); the refused payment did not.
saved="$(show "$dir")"
[ "$(field "$saved" money)" = 900 ] || fail "the refused payment changed the save: $saved"
[ "$(field "$saved" GameOver)" = true ] || fail "the refused payment cleared the defeat: $saved"

# Shop limits by script: below 1000 every plus is refused; 240 missiles buy up to 250, 241 do not.
cat >"$data/plus.txt" <<'SCRIPT'
2 click btnRadarSpeedPlus
3 click btnMissileSpeedPlus
4 click btnRearmSpeedPlus
5 click btnMissilesPlus
SCRIPT
out="$(table "$data/shop1" --set Money=999 --input "$data/plus.txt" --steps 6 --dump - 2>/dev/null)"
[[ "$out" == *'"Ammo":60,'* && "$out" == *'"Money":999,'* && "$out" == *'"RadarUpdate":0,"RocketUpdate":0,"RearmUpdate":0,'* ]] ||
  fail "a plus with 999 money bought something"
out="$(table "$data/shop2" --set Money=5000 Ammo=240 RadarUpdate=7.99 --input "$data/plus.txt" --steps 6 --dump - 2>/dev/null)"
# 7.99 + 0.032 in 32-bit floats is 8.021999, which the dump writes exactly.
[[ "$out" == *'"Ammo":250,'* && "$out" == *'"RadarUpdate":8.021999,'* && "$out" == *'"Money":1000,'* ]] ||
  fail "240 missiles and 7.99 radar should buy to 250 and 8.022"
out="$(table "$data/shop3" --set Money=5000 Ammo=241 --input "$data/plus.txt" --steps 6 --dump - 2>/dev/null)"
[[ "$out" == *'"Ammo":241,'* ]] || fail "241 missiles should not buy more"

# Quit saves the purchases and goes to the menu.
dir="$data/quit"
printf '2 click btnMissilesPlus\n3 click btnQuit\n' >"$data/quit.txt"
out="$(table "$dir" --set Money=5000 --input "$data/quit.txt" --steps 4 --dump - 2>/dev/null)"
[[ "$out" == *'"scene":"Menu3D"'* ]] || fail "quit did not reach the menu"
saved="$(show "$dir")"
[ "$(field "$saved" missiles)" = 70 ] || fail "quit did not save the purchase: $saved"

# The rating prompt: shown at day 18, rated in one run, never again in the next run on the same folder.
dir="$data/rating"
rate_shown() { [[ "$1" == *'"name":"canvaRate","tag":"Untagged","active":true'* ]]; }
out="$(table "$dir" --set Level=17 LevelPoints=1 --steps 2 --dump - 2>/dev/null)"
rate_shown "$out" || fail "no rating prompt at day 18"
printf '3 click btnRateNow\n' >"$data/rate.txt"
err="$(table "$dir" --set Level=17 LevelPoints=1 --input "$data/rate.txt" --steps 3 2>&1 >/dev/null)"
[[ "$err" == *"log: open address: "* ]] || fail "rating did not open the store page: $err"
grep -qx 'hasRated=1' "$dir/Preferences.txt" || fail "hasRated=1 not in the preference file"
for level in 17 32; do
  out="$(table "$dir" --set Level=$level LevelPoints=1 --steps 2 --dump - 2>/dev/null)"
  rate_shown "$out" && fail "the prompt came back at day $((level + 1)) after rating"
done

# Screenshots at the two screens the table is laid out for.
for screen in 1920x1080 1024x768; do
  table "$data/shots" --set LevelPoints=250 --steps 130 --screen "$screen" --screenshot "130:$data/t-$screen.png" \
    2>/dev/null || fail "screenshot at $screen"
  [ -s "$data/t-$screen.png" ] || fail "no screenshot at $screen"
done

# Far on, a day can end below 0 points: nothing is counted, and NEXT DAY fights the same day again.
dir="$data/below0"
printf '5 click btnNextLevel\n' >"$data/next-day.txt"
out="$(table "$dir" --set Level=280 LevelPoints=-35 Points=900 --input "$data/next-day.txt" --steps 6 --dump - 2>/dev/null)"
[[ "$out" == *'"scene":"01"'* && "$out" == *'"Level":280,'* ]] || fail "NEXT DAY after a day below 0: ${out:0:100}"
saved="$(show "$dir")"
[ "$(field "$saved" level)" = 280 ] && [ "$(field "$saved" points)" = 900 ] || fail "a day below 0 saved $saved"

finish table_run
