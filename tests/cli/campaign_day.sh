#!/usr/bin/env bash
# `--level L` opens a run where a campaign entering day L stands: that Level and the difficulty the
# level setting gives it, as `difficulty L` prints. `--set Level=L` alone keeps the fresh game's bounds.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
run() { "$radarline" --headless --data-dir "$(mktemp -d -p "$data")" "$@" 2>/dev/null; }
# The eight bounds of a dump's state, or of `difficulty`, as one line.
bounds() {
  grep -o '"\(trajanjePauze\|Brzina\|Velicina\|VremePucanja\)M[inax]*":[-0-9.e]*' | tr '\n' ' '
}

for level in 1 5 6 30 75 76 300; do
  want="$("$radarline" difficulty $level | bounds)"
  for scene in 01 Tabela Menu3D; do
    out="$(run --scene $scene --steps 1 --level $level --dump -)"
    [[ "$out" == *"\"state\":{\"Level\":$level,"* ]] || fail "--level $level in $scene dumped ${out:0:80}"
    [ "$(bounds <<<"$out")" = "$want" ] || fail "--level $level in $scene has bounds $(bounds <<<"$out")"
  done
done

# The trap it closes: the fresh game's bounds are not day 30's.
fresh="$(run --scene 01 --steps 1 --set Level=30 --dump - | bounds)"
[ "$fresh" = "$("$radarline" difficulty 30 | bounds)" ] && fail "--set Level=30 now gives day 30's bounds"
[[ "$fresh" == *'"trajanjePauzeMin":400 '* ]] || fail "a fresh game's spawn pause is not 400: $fresh"

# --set comes after the day, so a run can change one bound of it.
out="$(run --scene 01 --steps 1 --level 30 --set trajanjePauzeMin=20 --dump -)"
[[ "$out" == *'"trajanjePauzeMin":20,"trajanjePauzeMax":205.1,'* ]] || fail "--set after --level: $(bounds <<<"$out")"

for bad in 0 -3 1000001 x 2.5 ''; do
  err="$("$radarline" --headless --steps 1 --data-dir "$data" --level "$bad" 2>&1 >/dev/null)"; rc=$?
  [ "$rc" -eq 2 ] || fail "--level '$bad' exited $rc"
  [[ "$err" == *"--level needs the day a campaign enters, a whole number from 1 to 1000000"* ]] ||
    fail "--level '$bad' said: $err"
done

finish campaign_day
