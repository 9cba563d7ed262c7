/*
 * Tries the SDL output first and falls back to the silent one, so callers always get an output
 * object.
 */
#include "platform/sdl/DesktopAudio.h"

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SilentAudio.h"

namespace radarline {

std::unique_ptr<AudioOutput> openDesktopAudio(DebugLog& log) {
    std::string error;
    if (auto audio = SdlAudio::open(&error)) {
        return audio;
    }
    log.write("audio: " + error + "; playing silently");
    return std::make_unique<SilentAudio>();
}

} // namespace radarline
