#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// Turns a picture to the way its object is moving, step by step. The movers themselves keep the rotation they
// were made with (copies they fire take it), so the look lives on a child that turns alone.
class FaceMotion : public BehaviourOf<FaceMotion> {
public:
    // A jump longer than this is a placement (out of the template yard, out of sight), not motion.
    static constexpr float kMaxStep = 60;

    void fixedUpdate() override;
    std::string_view typeName() const override { return "FaceMotion"; }
    void fields(FieldWalk& visit) override;

private:
    void face(float dx, float dy);

    Vec3 lastPosition{};
    bool seen = false;
    // What the last turn was made of and gave; not part of the behaviour's state, only a shortcut.
    bool faced_ = false;
    float facedStep_[2] = {0, 0};
    float facedDegrees_ = 0;
    const Transform* facedParent_ = nullptr;
    Quat facedParentTurn_{};
    Quat facedLocal_{};
};

} // namespace radarline
