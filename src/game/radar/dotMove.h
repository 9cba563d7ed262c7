#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// A blip that drifts right by 10 units every frame, so its speed follows the frame rate.
class dotMove : public BehaviourOf<dotMove> {
public:
    void update() override;
    std::string_view typeName() const override { return "dotMove"; }
};

} // namespace radarline
