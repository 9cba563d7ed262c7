#pragma once

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"

namespace radarline {

class Scene;

// Turns the live shapes of a scene into screen primitives through the main camera.
class RenderSystem {
public:
    void renderWorld(Scene& scene, const Screen& screen, DrawList& list) const;
};

} // namespace radarline
