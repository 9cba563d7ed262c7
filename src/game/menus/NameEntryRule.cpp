/*
 * Reduces a typed name to what both the file-name filter and the no-spaces rule allow.
 */
#include "game/menus/NameEntryRule.h"

#include <algorithm>

namespace radarline {

std::string cleanPlayerName(std::string_view typed) {
    std::string name = withoutFileNameCharacters(typed);
    std::erase(name, ' ');
    return name;
}

} // namespace radarline
