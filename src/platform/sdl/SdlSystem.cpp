/*
 * Asks SDL for the user's language and the save folder, copying each answer into a standard type
 * before SDL_free releases the memory SDL allocated.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

namespace radarline {

std::string sdlLanguageTag() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return {};
    }
    std::string tag;
    // The list ends with an entry without a language.
    if (locales[0].language != nullptr) {
        tag = locales[0].language;
        // A missing or empty country leaves the language alone, so the tag is "en" and not "en-".
        if (locales[0].country != nullptr && locales[0].country[0] != '\0') {
            tag += "-";
            tag += locales[0].country;
        }
    }
    SDL_free(locales);
    return tag;
}

std::optional<std::filesystem::path> sdlPrefPath() {
    char* path = SDL_GetPrefPath("Radarline", "Radarline");
    if (path == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

} // namespace radarline
