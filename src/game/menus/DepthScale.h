#pragma once

#include "engine/scene/Component.h"

namespace radarline {

// The scenes are drawn flat, so an object that flies along z would not seem to move. This gives it
// depth: its scale (and its art's alpha) follows its distance as through a lens, nearer is larger.
class DepthScale : public ComponentOf<DepthScale> {
public:
    // The distance at which the object shows at its base scale.
    float focalDistance = 250;
    float baseScale = 1;
    // Farther than this, the art has faded out.
    float fadeDistance = 1400;

    // The scale at depth z: baseScale at z = 0, half of it at z = focalDistance.
    float scaleAt(float z) const;

    void frameTick(float scaledSeconds) override;
    void attached() override { frameTick(0); }
};

} // namespace radarline
