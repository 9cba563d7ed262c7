#include "game/campaign/LevelDifficulty.h"

namespace radarline {

namespace {

// Every step goes through a named float, so each product and difference is rounded to 32 bits
// before the next one uses it.

// a - b * x
float minusProduct(float a, float b, float x) {
    const float product = b * x;
    const float difference = a - product;
    return difference;
}

// b * x + a
float plusProduct(float b, float x, float a) {
    const float product = b * x;
    const float sum = product + a;
    return sum;
}

float twice(float x) {
    const float product = 2.0f * x;
    return product;
}

void raiseTo(float& value, float floor) {
    if (value < floor) {
        value = floor;
    }
}

// Levels up to 75; below 6 only pause, speed and size follow the level.
void earlyBands(GameState& state) {
    const auto level = static_cast<float>(state.Level);
    state.VelicinaMin = twice(minusProduct(1.5f, 0.016f, level));
    state.VelicinaMax = twice(minusProduct(1.5f, 0.01f, level));
    state.trajanjePauzeMin = minusProduct(250.0f, 3.0f, level);
    state.trajanjePauzeMax = minusProduct(275.0f, 2.33f, level);
    state.BrzinaMin = plusProduct(0.01f, level, 0.5f);
    state.BrzinaMax = plusProduct(0.02f, level, 0.5f);
    state.VremePucanjaMin = minusProduct(8.0f, 0.05f, level);
    state.VremePucanjaMax = minusProduct(13.0f, 0.05f, level);

    // Longer than a level lasts: the first five levels' aircraft never fire. The test is on the
    // integer level, so levels 0 and below (only a save can hold them) get it too.
    if (state.Level <= 5) {
        state.VremePucanjaMin = 100.0f;
        state.VremePucanjaMax = 100.0f;
    }
}

// From level 76 on, gentler slopes from about where level 75 left off, with floors.
void lateBand(GameState& state) {
    const auto extra = static_cast<float>(state.Level - 75);
    state.VelicinaMin = 0.5f;
    state.VelicinaMax = twice(minusProduct(0.75f, 0.005f, extra));
    state.trajanjePauzeMin = minusProduct(25.0f, 0.2f, extra);
    state.trajanjePauzeMax = minusProduct(100.0f, 0.5f, extra);
    state.BrzinaMin = plusProduct(0.005f, extra, 1.25f);
    state.BrzinaMax = plusProduct(0.01f, extra, 2.0f);
    state.VremePucanjaMin = minusProduct(4.25f, 0.02f, extra);
    state.VremePucanjaMax = minusProduct(9.25f, 0.02f, extra);

    // Size has no floor on purpose: VelicinaMax keeps falling below VelicinaMin.
    raiseTo(state.trajanjePauzeMax, 10.0f);
    raiseTo(state.trajanjePauzeMin, 5.0f);
    raiseTo(state.VremePucanjaMax, 3.0f);
    raiseTo(state.VremePucanjaMin, 1.0f);
}

} // namespace

void PodesavanjeNivoa(GameState& state) {
    if (state.Level >= 76) {
        lateBand(state);
    } else {
        earlyBands(state);
    }
}

} // namespace radarline
