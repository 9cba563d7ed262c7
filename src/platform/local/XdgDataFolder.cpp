#include "platform/local/XdgDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace radarline {

std::optional<std::filesystem::path> xdgDataFolder() {
    const char* base = std::getenv("XDG_DATA_HOME");
    std::string under = "/";
    if (base == nullptr) {
        base = std::getenv("HOME");
        under = "/.local/share/";
    }
    if (base == nullptr || base[0] == '\0') {
        return std::nullopt;
    }
    std::string path = base;
    if (path.back() == '/') {
        under.erase(0, 1);
    }
    path += under + "Radarline/Radarline/";
    // Each folder on the way, as SDL makes them: private to the user, and one already there is fine.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::filesystem::path(path);
}

} // namespace radarline
