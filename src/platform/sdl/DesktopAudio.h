#pragma once

#include "engine/DebugLog.h"
#include "engine/platform/AudioOutput.h"

#include <memory>

namespace radarline {

// The SDL_mixer output, or, when no device opens, the silent one, with one line in the log saying why.
std::unique_ptr<AudioOutput> openDesktopAudio(DebugLog& log);

} // namespace radarline
