/*
 * Carries the options between the preference store, this record and the engine. load() passes each
 * stored number through known(), save() writes the three keys back, and applyTo() copies the
 * picture options alone. Loading applies nothing by itself, and the trackball's speed is read from
 * the record through trackballFactor().
 */
#include "game/settings/PlayerOptions.h"

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>

namespace radarline {

namespace {

// Guards the cast to ColourScheme in load(): 0, 1 and 2 pass, while -1 or 3 falls back to 0. It
// must keep step with the enum.
constexpr int kSchemeCount = 3;

// The stored value when it is one the game knows; otherwise the default, and a line saying so.
int known(const PreferenceStore& store, const char* key, int fallback, bool (*isKnown)(int), Engine& engine) {
    // A missing key yields the fallback, which each caller's test accepts, so only a stored value
    // outside the known set is logged.
    const int value = store.getInt(key, fallback);
    if (isKnown(value)) {
        return value;
    }
    engine.log().write(std::string("preference ") + key + "=" + std::to_string(value) +
                       " is not a setting of this game; using " + std::to_string(fallback));
    return fallback;
}

} // namespace

PlayerOptions PlayerOptions::load(Engine& engine) {
    PreferenceStore store = PreferenceStore::inFolder(engine.dataFolder());
    // A failed read does not stop loading; the lookups below still run and the options are still
    // returned.
    if (auto error = store.load()) {
        engine.log().write("preferences: " + *error);
    }
    PlayerOptions options;
    options.scheme = static_cast<ColourScheme>(known(
        store, kSchemeKey, 0, [](int v) { return v >= 0 && v < kSchemeCount; }, engine));
    options.reducedFlashing =
        known(
            store, kFlashingKey, 0, [](int v) { return v == 0 || v == 1; }, engine) == 1;
    // Only the exact steps pass: 125 is kept, while 110 is logged and becomes 100.
    options.trackballPercent = known(
        store, kTrackballKey, 100,
        [](int v) {
            return std::find(kTrackballSteps.begin(), kTrackballSteps.end(), v) != kTrackballSteps.end();
        },
        engine);
    return options;
}

void PlayerOptions::save(Engine& engine) const {
    PreferenceStore store = PreferenceStore::inFolder(engine.dataFolder());
    // Read first, so that the store's other keys (the rating prompt's) are written back as they were.
    if (auto error = store.load()) {
        engine.log().write("preferences: " + *error);
    }
    for (const auto& [key, value] :
         {std::pair{kSchemeKey, static_cast<int>(scheme)}, std::pair{kFlashingKey, reducedFlashing ? 1 : 0},
          std::pair{kTrackballKey, trackballPercent}}) {
        // The first failure ends the save, so the remaining keys are not tried and this loop logs
        // one line at most.
        if (auto error = store.setInt(key, value)) {
            engine.log().write("preferences: " + *error);
            return;
        }
    }
}

void PlayerOptions::applyTo(Engine& engine) const {
    engine.pictureOptions().scheme = scheme;
    engine.pictureOptions().reducedFlashing = reducedFlashing;
}

} // namespace radarline
