#pragma once

#include "engine/core/Engine.h"
#include "game/campaign/SaveContext.h"

namespace radarline {

// The campaign's files live in the engine's data folder (`--data-dir`, or the platform's folder for the
// app), their troubles go to the engine's debug log, and the backend hears of each file written.
inline SaveContext saveContextFor(Engine& engine) {
    return SaveContext{engine.dataFolder(), engine.log(), {}, engine.storageSync()};
}

} // namespace radarline
