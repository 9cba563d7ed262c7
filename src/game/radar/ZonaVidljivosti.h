#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// The visibility zone around the radar. What it shows is done by the tag "Zona" on its trigger area:
// aircraft and enemy flares that enter it light themselves up. The behaviour itself only looks at who
// comes and goes.
class ZonaVidljivosti : public BehaviourOf<ZonaVidljivosti> {
public:
    void onCollisionEnter(Collider& other) override;
    void onCollisionExit(Collider& other) override;
    std::string_view typeName() const override { return "ZonaVidljivosti"; }
};

} // namespace radarline
