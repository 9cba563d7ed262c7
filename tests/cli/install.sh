#!/usr/bin/env bash
# `cmake --install` lays the game out as Linux desktops expect: the program, its desktop entry, its
# icon in the hicolor theme at three sizes and the notices; `cpack` packs the same files as a .deb
# that declares the Debian packages of the libraries the program uses, and the game runs from the
# package's files.
source "$(dirname "$0")/common.bash"

build="$(cd "$(dirname "$radarline")/.." && pwd)"
prefix="$data/prefix"
cmake --install "$build" --prefix "$prefix" >"$data/install.log" 2>&1 || fail "cmake --install failed: $(cat "$data/install.log")"

[ -x "$prefix/bin/radarline" ] || fail "no program in bin/"
[ -x "$prefix/bin/radarline-desktop" ] || fail "no radarline-desktop beside it, which windows and screenshots need"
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
# Online, it finds the HTTP module where the install put it (nothing listens on that port: the game
# only has to go online, and stays in its menu).
"$prefix/bin/radarline" --headless --server http://127.0.0.1:9 --scene Menu3D --steps 2 --data-dir "$data/run" \
  >"$data/online.log" 2>&1 || fail "the installed program does not run online"
grep -q 'online: the leaderboard and the daily challenge use http://127.0.0.1:9' "$data/online.log" ||
  fail "the installed program did not go online: $(grep online "$data/online.log")"
grep -q '^Radarline' "$prefix/share/doc/radarline/copyright" || fail "no notice of the game's own"
# The game's licence, as the repository holds it, installed whole and closing the package's notice.
licence="$(dirname "$0")/../../LICENSE"
cmp -s "$licence" "$prefix/share/doc/radarline/LICENSE" || fail "the game's LICENSE is not installed as it stands"
grep -q '^MIT License$' "$licence" && grep -q '^Copyright 2026 the Radarline developers$' "$licence" ||
  fail "LICENSE is not the MIT licence of the Radarline developers"
[ "$(tail -n "$(wc -l <"$licence")" "$prefix/share/doc/radarline/copyright")" = "$(cat "$licence")" ] ||
  fail "the copyright notice does not end with the game's licence"
grep -q 'Bitstream' "$prefix/share/doc/radarline/font-copyright" || fail "no licence of the embedded font"

# The package: what the install put in the prefix, under /usr.
cpack --config "$build/CPackConfig.cmake" -B "$data/package" >"$data/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -n 20 "$data/cpack.log")"
deb="$(find "$data/package" -maxdepth 1 -name 'radarline_*.deb' | head -n 1)"
if [ -z "$deb" ]; then
  fail "cpack made no .deb: $(tail -n 20 "$data/cpack.log")"
else
  [ "$(dpkg-deb -f "$deb" Package)" = radarline ] || fail "the package is named $(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
  maintainer="$(dpkg-deb -f "$deb" Maintainer)"
  [[ "$maintainer" =~ ^[^\<\>]+\ \<[^@\ ]+@[^\>\ ]+\>$ ]] || fail "the package's maintainer line is \"$maintainer\""
  dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/radarline/copyright | grep -q '^MIT License$' ||
    fail "the package's copyright file holds no licence of the game"
  depends="$(dpkg-deb -f "$deb" Depends)"
  for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbox2d2 libtheora0 libogg0 libpng16-16 libc6; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
      fail "the package does not depend on $package: $depends"
  done
  installed="$(cd "$prefix" && find . -type f -printf '%P\n' | sort)"
  packed="$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ {print $6}' | sed 's|^\./usr/||' | sort)"
  [ "$installed" = "$packed" ] || fail "the package holds other files than the install: $(diff <(echo "$installed") <(echo "$packed"))"

  # Unpacked into a folder, as dpkg would lay it out under /, the game plays headless from there.
  root="$data/unpacked"
  dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
  game="$root/usr/bin/radarline"
  "$game" --headless --server http://127.0.0.1:9 --scene Menu3D --steps 2 --data-dir "$data/deb-run" \
    >"$data/deb-online.log" 2>&1 || fail "the packaged game does not run online"
  grep -q 'online: the leaderboard and the daily challenge use http://127.0.0.1:9' "$data/deb-online.log" ||
    fail "the packaged game did not find its HTTP module: $(grep online "$data/deb-online.log")"
  "$game" --headless --scene 01 --steps 150 --data-dir "$data/deb-run" --dump "$data/battle.json" \
    >"$data/deb-run.log" 2>&1 || fail "the packaged game did not run: $(tail -n 5 "$data/deb-run.log")"
  battle="$(cat "$data/battle.json" 2>/dev/null)"
  [[ "$battle" == '{"step":150,"clock":3,"scene":"01",'* ]] || fail "the packaged battle's dump: ${battle:0:80}"
  [[ "$battle" == *'"name":"Radar"'* ]] || fail "the packaged battle has no radar"
  # The intro clip is embedded in the packaged program and plays.
  "$game" --headless --scene Instructions --steps 100 --data-dir "$data/deb-run" --dump - >"$data/video.json" \
    2>"$data/deb-run.log" || fail "the packaged instructions did not run"
  video="$(grep -o '"video":{[^}]*}' "$data/video.json")"
  frame_re='"playing":true,"frame":([1-9][0-9]*),'
  [[ "$video" =~ $frame_re ]] || fail "the packaged game plays no intro video: $video"
  # A screenshot is handed to the packaged radarline-desktop beside the program.
  "$game" --headless --scene Menu3D --steps 2 --data-dir "$data/deb-run" --screenshot "1:$data/menu.png" \
    >"$data/deb-run.log" 2>&1 || fail "the packaged game took no screenshot: $(tail -n 5 "$data/deb-run.log")"
  [ "$(od -An -tx1 -j1 -N3 "$data/menu.png" | tr -d ' \n')" = 504e47 ] || fail "the packaged screenshot is no PNG"
fi

finish install
