#pragma once

#include "engine/scene/Component.h"

namespace radarline {

// Turns its object steadily about z on the frame's game time: the menus' decorative radar sweep, which
// stops with the game clock like everything else.
class Turntable : public ComponentOf<Turntable> {
public:
    // Counter-clockwise; negative turns clockwise, as a radar sweep does.
    float degreesPerSecond = -60;

    void frameTick(float scaledSeconds) override;
};

} // namespace radarline
