#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

class Fire;
class Image;
class TextLabel;

// The ring round the fire button fills as the launcher rearms, bright over a faint track, with the
// seconds left under the caption, so the player sees when the next shot comes; it is whole and green
// when the button is ready. It stands beside the button rather than on it, so the button's rearming
// dimness does not dim it.
class RearmGauge : public BehaviourOf<RearmGauge> {
public:
    Fire* launcher = nullptr;
    Image* ring = nullptr;
    TextLabel* secondsLeft = nullptr;

    void update() override;
    std::string_view typeName() const override { return "RearmGauge"; }
    void fields(FieldWalk& visit) override;
};

} // namespace radarline
