#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// The name banner of the start-up scene: after a second it flies at the viewer, rests, then from the
// fourth second spins away, and after the fifth it opens the main menu. Its own object is the banner.
class pomerajImena : public BehaviourOf<pomerajImena> {
public:
    void start() override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "pomerajImena"; }
    void fields(FieldWalk& visit) override;

private:
    float vreme = 0;
};

} // namespace radarline
