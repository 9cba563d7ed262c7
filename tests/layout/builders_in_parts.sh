#!/usr/bin/env bash
# Builders are told from behaviours by their names: in every game folder, a file that makes scene
# objects or puts parts on them ends in "Parts", and a file named so declares no behaviour. The
# scenes in scenes/ are builders by their folder: each *Scene.cpp puts a whole scene together.
# Behaviours make objects only by copying templates (instantiate), which this does not look for.
set -euo pipefail
game=${1:?usage: builders_in_parts.sh SRC_GAME_FOLDER}
cd "$game"

failed=0
while IFS= read -r file; do
    file=${file#./}
    case "$file" in
    *Parts.cpp | scenes/*Scene.cpp) continue ;;
    esac
    if grep -nE '[.>]create\(|[.>]add<|namespace ([a-z_]+::)?[a-z_]+_parts\b' "$file"; then
        echo "$file builds scene objects: move that into a file named *Parts.cpp" >&2
        failed=1
    fi
done < <(find . -name '*.cpp' | sort)

# The builders' declarations, in their own namespaces, are in *Parts.h headers too.
while IFS= read -r file; do
    if grep -nE 'namespace ([a-z_]+::)?[a-z_]+_parts\b' "$file"; then
        echo "${file#./} declares builders: name it *Parts.h" >&2
        failed=1
    fi
done < <(find . -name '*.h' ! -name '*Parts.h' | sort)

while IFS= read -r file; do
    if grep -nE 'public BehaviourOf<' "$file"; then
        echo "${file#./} is named as a builder but declares a behaviour" >&2
        failed=1
    fi
done < <(find . -name '*Parts.h' | sort)

exit "$failed"
