#pragma once

#include "engine/core/Engine.h"
#include "game/campaign/SaveContext.h"

namespace radarline {

// The campaign's files live in the engine's data folder (`--data-dir`, or the platform's folder for the
// app), and their troubles go to the engine's debug log.
inline SaveContext saveContextFor(Engine& engine) {
    return SaveContext{engine.dataFolder(), engine.log()};
}

} // namespace radarline
