/*
 * Holds the name entry's rule: one function cleans a name, the other tells whether the entry would
 * change it.
 */
#include "game/menus/NameEntryRule.h"

#include "engine/util/Utf8.h"

#include <algorithm>

namespace radarline {

std::string cleanPlayerName(std::string_view typed) {
    std::string name = withoutFileNameCharacters(typed);
    std::erase(name, ' ');
    return name;
}

} // namespace radarline

namespace radarline {

// "Red Fox" fails because cleaning gives "RedFox"; 21 plain letters fail on length alone.
bool nameEntryKeepsAsTyped(std::string_view typed) {
    std::string kept;
    for (const std::string& character : Utf8::printableCodePoints(typed)) {
        kept += character;
    }
    return kept == typed && Utf8::length(typed) <= static_cast<std::size_t>(kNameFieldCharacterLimit) &&
           cleanPlayerName(typed) == typed;
}

} // namespace radarline
