#!/usr/bin/env bash
# Saves that cannot be written: a read-only data folder and a full disk. The bot plays on through
# them; the campaign already on disk must stay as it was, the table must tell the player, and the game
# must go on to the next day. A folder cannot be made read-only for root without a mount of its own, so
# without mounts (a container that forbids them) the read-only case is played as an unprivileged user,
# and the full disk is also played as a file size limit, which needs no privilege.
source "$(dirname "$0")/common.bash"
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$data"
}
trap cleanup EXIT

field() { sed -n "s/.*\"$2\":\"\{0,1\}\([^,}\"]*\).*/\1/p" "$1"; }

# A campaign on disk at day 4, and a copy to compare with.
prepare() {
  mkdir -p "$1"
  "$radarline" save write "$1/Bot.dat" --set PlayerName=Bot --set Level=4 --set Money=30000 || fail "save write"
  cp "$1/Bot.dat" "$data/$2.before"
}

# $1: name of the case, $2: the data folder; the rest runs the bot (a prefix such as setpriv first).
expect_told() {
  local name="$1" folder="$2" report="$data/$1.json"
  shift 2
  # Through pipes: a file size limit would stop the output too.
  {
    "$@" bot --days 2 --seed 9 --data-dir "$folder" --report - 2>&1 1>&3 | cat >"$data/$name.err"
    echo "${PIPESTATUS[0]}" >"$data/$name.status"
  } 3>&1 | cat >"$data/$name.out"
  local status
  status="$(cat "$data/$name.status")"
  grep '^{' "$data/$name.out" | head -1 >"$report"
  [ "$status" -eq 0 ] || fail "$name: the bot exited $status: $(cat "$data/$name.err")"
  [ "$(field "$report" days)" = 2 ] || fail "$name: the game did not go on: $(cat "$report")"
  [ "$(field "$report" tablesWithSaveProblem)" -ge 1 ] || fail "$name: the player was not told: $(cat "$report")"
  grep -q '"lastSaveProblem":"Campaign not saved: ' "$report" || fail "$name: the notice reads: $(cat "$report")"
  cmp -s "$folder/Bot.dat" "$data/$name.before" || fail "$name: the old save changed"
  "$radarline" save show "$folder/Bot.dat" >/dev/null || fail "$name: the old save does not read back"
  for entry in "$folder"/*; do
    case "$(basename "$entry")" in
    Bot.dat | filler) ;;
    *) fail "$name: a stray file after failed saves: $(basename "$entry")" ;;
    esac
  done
  echo "$name: told \"$(sed -n 's/.*"lastSaveProblem":"\([^"]*\)".*/\1/p' "$report")\""
}

can_mount() {
  mkdir -p "$1" && mount -t tmpfs -o "size=$2" tmpfs "$1" 2>/dev/null && mounts+=("$1")
}

# Read-only: a file system of its own remounted read-only, or else a folder an unprivileged user may
# not write.
if can_mount "$data/ro" 1m; then
  prepare "$data/ro" readonly
  mount -o remount,ro "$data/ro" || fail "remount read-only"
  expect_told readonly "$data/ro" "$radarline"
elif command -v setpriv >/dev/null && setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null &&
  setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$radarline"; then
  chmod 755 "$data"
  prepare "$data/ro" readonly
  chmod 555 "$data/ro"
  expect_told readonly "$data/ro" setpriv --reuid=65534 --regid=65534 --clear-groups "$radarline"
else
  echo "save_faults: no way to make a read-only folder here; that case is not played"
fi

# A full disk: a small file system filled to the last byte after the save was written.
if can_mount "$data/full" 64k; then
  prepare "$data/full" full
  dd if=/dev/zero of="$data/full/filler" bs=1k 2>/dev/null
  expect_told full "$data/full" "$radarline"
fi

# The same through a file size limit: every write of a save is refused. SIGXFSZ is left at its
# default, which kills: the game itself ignores it and gets the error instead.
prepare "$data/limit" limit
expect_told limit "$data/limit" bash -c 'trap - XFSZ; ulimit -f 0; exec "$0" "$@"' "$radarline"

finish save_faults
