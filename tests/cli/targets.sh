#!/usr/bin/env bash
# Where saves, dumps and screenshots may go. A save replaces only a regular file, atomically, and leaves
# anything else (a FIFO, a device, a link, a folder) as it was; a dump or a screenshot goes straight into
# a FIFO or a device, through a link to a file, and replaces a plain file atomically. Device nodes are
# made in the scratch folder (root only); nothing here points at a real one.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" "$1"
radarline="$(cd "$(dirname "$radarline")" && pwd)/$(basename "$radarline")"
cd "$data" || exit 1
device=0
mknod null c 1 3 2>/dev/null && device=1

# --- saves ---
"$radarline" save write real.dat --set PlayerName=Real || fail "plain save failed"
cp real.dat real.before
mkfifo fifo.dat
ln -s real.dat link.dat
mkdir folder.dat
targets=(fifo.dat link.dat folder.dat)
[ "$device" -eq 1 ] && targets+=(null)
for target in "${targets[@]}"; do
  err="$(timeout 10 "$radarline" save write "$target" --set Level=9 2>&1)"; rc=$?
  [ "$rc" -eq 2 ] || fail "save write $target exited $rc"
  [[ "$err" == *"not a regular file"* ]] || fail "save write $target said: $err"
done
[ -p fifo.dat ] || fail "the FIFO is gone"
[ -L link.dat ] || fail "the link is gone"
[ -d folder.dat ] || fail "the folder is gone"
[ "$device" -eq 0 ] || [ -c null ] || fail "the device node is gone"
cmp -s real.dat real.before || fail "the linked save changed"

# Reading one answers at once: a FIFO with no writer is refused, not waited on.
err="$(timeout 10 "$radarline" save show fifo.dat 2>&1)"; rc=$?
[ "$rc" -eq 2 ] || fail "save show of a FIFO exited $rc"
[[ "$err" == *"a FIFO, not a regular file"* ]] || fail "save show of a FIFO said: $err"

# Permissions: the umask's for a new file; a replaced one keeps its own, never writable by everyone.
umask 022
"$radarline" save write fresh.dat || fail "fresh save failed"
[ "$(stat -c %a fresh.dat)" = 644 ] || fail "a new save is $(stat -c %a fresh.dat)"
chmod 666 fresh.dat
"$radarline" save write fresh.dat || fail "second save failed"
[ "$(stat -c %a fresh.dat)" = 664 ] || fail "a replaced world-writable save is $(stat -c %a fresh.dat)"

# Every legal file name works, up to 255 bytes, and what killed saves left goes with the next one.
for length in 241 251 255; do
  name="$(printf 'n%.0s' $(seq "$length"))"
  "$radarline" save write "$name" || fail "a $length-byte file name failed"
  [ -f "$name" ] || fail "no $length-byte save"
done
: >real.dat.tmp-Ab12Cd
: >real.dat.tmp-zz99zz
"$radarline" save write real.dat --set PlayerName=Real || fail "save over stale temporaries failed"
leftover="$(ls -a | grep -c '\.tmp-')"
[ "$leftover" -eq 0 ] || fail "$leftover temporary files are left: $(ls -a | grep '\.tmp-')"

# --- dumps and screenshots ---
run() { timeout 60 "$radarline" --headless --data-dir "$data" --steps 3 "$@"; }

mkfifo dump.fifo shot.fifo
timeout 30 cat dump.fifo >dump.out &
reader=$!
run --dump dump.fifo 2>/dev/null || fail "dump into a FIFO exited $?"
wait "$reader"
[[ "$(cat dump.out)" == '{"step":3,'* ]] || fail "the FIFO's reader got: $(head -c 80 dump.out)"
[ -p dump.fifo ] || fail "the dump's FIFO is gone"

timeout 30 cat shot.fifo >shot.out &
reader=$!
run --screen 64x48 --screenshot 2:shot.fifo 2>/dev/null || fail "screenshot into a FIFO exited $?"
wait "$reader"
[ "$(head -c 8 shot.out | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the FIFO's reader got no PNG"
[ -p shot.fifo ] || fail "the screenshot's FIFO is gone"

# Standard output by its name, through a link: the dump reaches the pipe it is.
ln -s /proc/self/fd/1 stdout-link
out="$(run --dump stdout-link 2>/dev/null)" || fail "dump to the standard output link exited $?"
[[ "$out" == '{"step":3,'* ]] || fail "dump to the standard output link printed: ${out:0:80}"
[ -L stdout-link ] || fail "the standard output link was replaced"

# A link to a file is written through and stays a link.
echo old >linked.json
ln -s linked.json dump-link.json
run --dump dump-link.json 2>/dev/null || fail "dump through a link exited $?"
[ -L dump-link.json ] || fail "the dump's link was replaced"
[[ "$(cat linked.json)" == '{"step":3,'* ]] || fail "the linked file holds: $(head -c 80 linked.json)"

if [ "$device" -eq 1 ]; then
  run --dump null --screen 64x48 --screenshot 2:null 2>/dev/null || fail "dump and screenshot to a device exited $?"
  [ -c null ] || fail "a dump or screenshot replaced the device node"
fi

# A dump or a screenshot cut short (here by a file size limit, as a full disk would) keeps the old file.
echo old >cut.json
cp cut.json cut.png
(trap '' XFSZ; ulimit -f 1; run --dump cut.json --screen 640x480 --screenshot 2:cut.png 2>/dev/null); rc=$?
[ "$rc" -eq 2 ] || fail "a run whose outputs were cut short exited $rc"
[ "$(cat cut.json)" = old ] || fail "a cut-short dump replaced the old file"
[ "$(cat cut.png)" = old ] || fail "a cut-short screenshot replaced the old file"

err="$(run --screenshot 2:folder.dat 2>&1)"; rc=$?
[ "$rc" -eq 2 ] && [[ "$err" == *"it is a folder"* ]] || fail "screenshot into a folder: $rc, $err"
err="$(run --dump folder.dat 2>&1)"; rc=$?
[ "$rc" -eq 2 ] && [[ "$err" == *"it is a folder"* ]] || fail "dump into a folder: $rc, $err"

finish targets
