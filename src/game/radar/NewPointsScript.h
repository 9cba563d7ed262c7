#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// The floating label of a kill or a pulse strike: placed where it happened, it rises 8 units a frame
// until it is out of the picture, and rests there until it is placed again. It moves per frame, not
// with game time, so it clears the screen even while the battle is paused.
class NewPointsScript : public BehaviourOf<NewPointsScript> {
public:
    static constexpr float kRisePerFrame = 8;
    // Anywhere at or beyond these it rests.
    static constexpr float kRestAbove = 1000;
    static constexpr float kRestBelow = -1000;

    void update() override;
    std::string_view typeName() const override { return "NewPointsScript"; }
};

} // namespace radarline
