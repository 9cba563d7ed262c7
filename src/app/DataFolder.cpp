/*
 * Picks the game's data folder, given or preferred, and makes sure that it exists before returning
 * it.
 */
#include "app/DataFolder.h"

#include <system_error>

namespace radarline {

std::variant<std::filesystem::path, std::string>
resolveDataFolder(const std::optional<std::filesystem::path>& given,
                  const std::function<std::optional<std::filesystem::path>()>& preferred) {
    std::filesystem::path folder;
    if (given) {
        folder = *given;
    } else {
        auto pref = preferred();
        if (!pref) {
            return std::string("no folder for the game's data could be found; give one with --data-dir");
        }
        folder = *pref;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // This test decides, not the error from creation: an existing folder passes, while a plain
    // file of that name is refused.
    if (!std::filesystem::is_directory(folder, ec)) {
        return "the data folder '" + folder.string() + "' cannot be made or is not a folder";
    }
    return folder;
}

} // namespace radarline
