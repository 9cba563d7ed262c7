/*
 * Tidies a typed player name and refuses one whose save would land on the last-name file.
 */
#include "game/menus/PlayerNameRule.h"

#include "game/campaign/SaveFiles.h"
#include "game/campaign/SaveSettings.h"

#include <algorithm>
#include <cctype>

namespace radarline {

std::string cleanPlayerName(std::string_view typed) {
    std::string name(typed);
    std::erase_if(name, [](char c) { return c == ' ' || c == '/' || c == '\\'; });
    return name;
}

std::optional<std::string> playerNameRefusal(std::string_view name) {
    // The check compares file names, extension included, so a differently written name that
    // reduces to the same file is caught too.
    const std::string file = saveFileNameForm(name) + std::string(kSaveFileExtension);
    auto folded = [](std::string_view text) {
        std::string out(text);
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold, so each character passes through unsigned char.
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    if (folded(file) == folded(kLastNameFileName)) {
        // Built by appending: GCC 12 warns falsely (-Wrestrict) on a chain of string +.
        std::string message = "\"";
        message.append(name);
        message.append("\" is the game's own file. Choose another name.");
        return message;
    }
    return std::nullopt;
}

} // namespace radarline
