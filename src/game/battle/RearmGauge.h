#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

class Fire;
class Image;

// The ring round the fire button fills as the launcher rearms, so the player sees when the next shot
// comes; it is whole and bright when the button is ready.
class RearmGauge : public BehaviourOf<RearmGauge> {
public:
    Fire* launcher = nullptr;
    Image* ring = nullptr;

    void update() override;
    void visitReferences(ReferenceVisitor& visit) override { visit.all(launcher, ring); }
    std::string_view typeName() const override { return "RearmGauge"; }
    void visitFields(FieldVisitor& visit) const override;
};

} // namespace radarline
