/*
 * Refuses or trims typed names so that each accepted name can serve as a save file name. The
 * trimming pass drops slashes and backslashes, while the refusal runs its checks in order and
 * returns the first sentence that applies. Neither keeps state, and both take the dropped
 * characters from one shared constant.
 */
#include "game/state/PlayerNameRule.h"

#include "game/state/SaveSettings.h"

#include <algorithm>

namespace radarline {

namespace {

// The longest file name on the common file systems.
constexpr std::size_t kLongestFileName = 255;

// Folds only A to Z, whatever the locale. The size test comes first because std::equal takes no
// end for b.
bool sameLettersIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::string withoutFileNameCharacters(std::string_view typed) {
    std::string kept;
    kept.reserve(typed.size());
    for (char c : typed) {
        if (kCharactersLeftOutOfFileNames.find(c) == std::string_view::npos) {
            kept += c;
        }
    }
    return kept;
}

std::optional<std::string> playerNameRefusal(std::string_view name) {
    if (name.find_first_of(kCharactersLeftOutOfFileNames) != std::string_view::npos) {
        return std::string("A player name cannot hold a slash (/) or a backslash (\\).");
    }
    if (name.find('\0') != std::string_view::npos) {
        return std::string("A player name cannot hold a NUL character.");
    }
    // "LastName.dat" without ".dat" leaves "LastName", so "lastname" is refused too.
    const std::string_view lastName =
        kLastNameFileName.substr(0, kLastNameFileName.size() - kSaveFileExtension.size());
    if (sameLettersIgnoringCase(name, lastName)) {
        return "The name \"" + std::string(name) + "\" is the game's own; choose another.";
    }
    // 255 bytes less the 4 of ".dat" leaves 251; bytes are counted, not letters.
    const std::size_t longest = kLongestFileName - kSaveFileExtension.size();
    if (name.size() > longest) {
        return "A player name can be at most " + std::to_string(longest) + " bytes long.";
    }
    return std::nullopt;
}

} // namespace radarline
