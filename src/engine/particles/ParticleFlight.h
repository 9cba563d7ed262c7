#pragma once

#include "engine/math/Vec.h"

#include <cmath>

namespace radarline {

// Where a particle is and how fast it goes `age` seconds after it was thrown from `from` at
// `velocity`, losing `drag` of its speed per second. This is the law that stepping
// `position += velocity * dt; velocity *= 1 - drag * dt` frame by frame follows as dt shrinks, so an
// effect can keep only how each particle was born and read it in any frame without moving anything.
// A drag that stops a particle within one frame leaves it a frame's travel or less from its birth.
struct ParticleFlight {
    Vec2 position;
    Vec2 velocity;

    static ParticleFlight at(Vec2 from, Vec2 velocity, float drag, float age) {
        if (drag == 0) {
            return {from + velocity * age, velocity};
        }
        // expm1 keeps the distance exact for a slight drag, where 1 - exp would cancel to nothing.
        const float travel = -std::expm1(-drag * age) / drag;
        const float kept = std::exp(-drag * age);
        return {from + velocity * travel, velocity * kept};
    }
};

} // namespace radarline
