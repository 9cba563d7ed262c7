#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Behaviour.h"

namespace radarline {

class ShapeRenderer;

// A ring that swells and fades where an aircraft went down, so that a kill reads at a glance even when
// the burst is small on a phone's screen. Only a picture: nothing of the battle reads it.
class KillRing : public BehaviourOf<KillRing> {
public:
    static constexpr const char* kName = "KillRing";
    static constexpr float kSeconds = 0.5f;
    static constexpr float kStartRadius = 10;
    static constexpr float kEndRadius = 70;

    ShapeRenderer* art = nullptr;

    // Starts the ring at `where`, over any ring still showing.
    void flash(Vec3 where);
    void update() override;

    std::string_view typeName() const override { return "KillRing"; }
    void fields(FieldWalk& visit) override;

private:
    void draw();

    float age_ = kSeconds;
};

} // namespace radarline
