/*
 * Passes a non-empty address to SDL_OpenURL and logs SDL's reason on failure; an empty address is
 * logged and dropped.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

namespace radarline {

void SdlUrlOpener::openUrl(const std::string& address) {
    if (address.empty()) {
        log_.write("open url: no address given");
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.write("open url: cannot open " + address + ": " + SDL_GetError());
    }
}

} // namespace radarline
