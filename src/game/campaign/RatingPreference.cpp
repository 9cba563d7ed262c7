#include "game/campaign/RatingPreference.h"

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace radarline {

namespace {

PreferenceStore loadedStore(Engine& engine) {
    PreferenceStore store = PreferenceStore::inFolder(engine.dataFolder());
    if (auto problem = store.load()) {
        engine.log().write(*problem);
    }
    return store;
}

} // namespace

int readHasRated(Engine& engine) {
    return loadedStore(engine).getInt(kHasRatedKey, 0);
}

void writeHasRated(Engine& engine, int value) {
    // Loaded first: the store rewrites its whole file, and other keys must survive.
    PreferenceStore store = loadedStore(engine);
    if (auto problem = store.setInt(kHasRatedKey, value)) {
        engine.log().write(*problem);
    }
}

} // namespace radarline
