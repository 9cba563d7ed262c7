#!/usr/bin/env bash
# `cmake --install` lays the game out as Linux desktops expect: the program, its desktop entry and its
# icon in the hicolor theme at three sizes.
source "$(dirname "$0")/common.bash"

build="$(cd "$(dirname "$radarline")/.." && pwd)"
prefix="$data/prefix"
cmake --install "$build" --prefix "$prefix" >"$data/install.log" 2>&1 || fail "cmake --install failed: $(cat "$data/install.log")"

[ -x "$prefix/bin/radarline" ] || fail "no program in bin/"
entry="$prefix/share/applications/radarline.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=radarline' "$entry" || fail "the desktop entry should start radarline"
grep -qx 'Icon=radarline' "$entry" || fail "the desktop entry should name the icon"
for size in 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/radarline.png"
  [ -f "$icon" ] || { fail "no ${size}px icon"; continue; }
  # The PNG header: its width and height, and colour type 6 (RGBA: the corners are transparent).
  header="$(od -An -tx1 -j16 -N10 "$icon" | tr -d ' \n')"
  expected="$(printf '%08x%08x0806' "$size" "$size")"
  [ "$header" = "$expected" ] || fail "the ${size}px icon's header is $header"
done
"$prefix/bin/radarline" --headless --scene Menu3D --steps 2 --data-dir "$data/run" >/dev/null 2>&1 ||
  fail "the installed program does not run"

finish install
