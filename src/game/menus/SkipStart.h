#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// The start-up scene gives way to the main menu at the player's first sign: a finger or the mouse going
// down, a key or pad button, or back. A player who has seen the banner need not wait its five seconds.
class SkipStart : public BehaviourOf<SkipStart> {
public:
    void update() override;
    std::string_view typeName() const override { return "SkipStart"; }
};

} // namespace radarline
