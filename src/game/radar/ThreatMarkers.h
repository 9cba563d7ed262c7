#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace radarline {

class ShapeRenderer;

// Amber markers on the scope's rim, one at the bearing of each enemy missile and pulse in the air, each
// pointing towards it: the warning sign says something is coming, the markers say from where. Drawn by a
// renderer on the radar's centre; nothing of the battle reads them.
class ThreatMarkers : public BehaviourOf<ThreatMarkers> {
public:
    ShapeRenderer* art = nullptr;
    float rimRadius = 0;

    void update() override;
    std::string_view typeName() const override { return "ThreatMarkers"; }
    void fields(FieldWalk& visit) override;

    int shown() const { return static_cast<int>(bearings_.size()); }

private:
    struct Bearing {
        float degrees;
        bool inside;
        bool operator==(const Bearing&) const = default;
    };

    std::vector<Bearing> bearings_;
};

} // namespace radarline
