#pragma once

#include "engine/math/Vec.h"

namespace radarline {

// One live particle, in world units and seconds.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    // Radius of its disc.
    float size = 0.1f;

    // 0 when born, 1 when it dies.
    float lifeFraction() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

// A range a particle's value is drawn from, both ends possible.
struct ValueRange {
    float min = 0;
    float max = 0;
};

} // namespace radarline
