# The game's scene, tag and object names are spelled only in their catalogues (src/game/names and
# src/engine/scene/EngineNames.h); everything else says the constant. A name typed again as a string
# drifts from the catalogue unseen, so this fails on any literal that should be a constant:
#  - a string literal handed straight to the calls that take a tag, or in the program's code (not its
#    tests' own made-up scenes) to the calls that take a scene;
#  - any string literal equal to a catalogued scene, tag or object name.
# The engine's own tests are left out: they try its lookups on made-up names and know nothing of the
# game's. Comments, dump field names (visit("...")) and behaviour type names may share a name's text.
set -u
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

catalogues=(src/game/names/SceneNames.h src/game/names/TagNames.h src/game/names/ObjectNames.h
            src/game/names/WidgetNames.h
            src/engine/scene/EngineNames.h)
for catalogue in "${catalogues[@]}"; do
  [ -f "$catalogue" ] || fail "the catalogue $catalogue is missing"
done
[ "$failures" -eq 0 ] || exit 1

# Every C++ file but the catalogues and the engine's tests.
mapfile -t sources < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | grep -v -e '^tests/engine/' \
                         -e '^src/game/names/' -e '^src/engine/scene/EngineNames.h$' | sort)
[ "${#sources[@]}" -gt 100 ] || fail "found only ${#sources[@]} sources under $root"

# The lines of code: comments and the lines that may share a name's text dropped.
code_lines() {
  grep -nH -E "$1" "${sources[@]}" | grep -v -E '^[^:]+:[0-9]+:[[:space:]]*//' |
    grep -v -E 'visit\("|typeName\(\) const'
}

# Tests and benchmarks build scenes of their own under made-up names; the program's scenes are the
# catalogue's.
if found="$(code_lines '(loadScene|loadSceneNow|registerScene|hasScene)\("' | grep '^src/')"; then
  fail "a scene given as a string literal; use the catalogue's constant:"$'\n'"$found"
fi
if found="$(code_lines '(setTag|compareTag|findWithTag|findAllWithTag)\("')"; then
  fail "a tag given as a string literal; use the catalogue's constant:"$'\n'"$found"
fi

# The names' values, read from the catalogues, as an alternation of quoted literals.
values="$(grep -h -o -E 'constexpr const char\* k[A-Za-z]+ = "[^"]+"' "${catalogues[@]}" |
          sed -E 's/.*= "([^"]+)"/\1/' | sort -u)"
[ "$(wc -l <<<"$values")" -ge 20 ] || fail "read too few names from the catalogues"
alternation="$(sed -E 's/[][\.(){}*+?|^$]/\\&/g' <<<"$values" | paste -sd'|')"
if found="$(code_lines "\"($alternation)\"")"; then
  fail "a catalogued name spelled as a string; use the catalogue's constant:"$'\n'"$found"
fi

[ "$failures" -eq 0 ] && echo "name_catalogue: ok"
exit $((failures > 0))
