#pragma once

#include "engine/display/Screen.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace radarline {

class Scene;
class WorldDrawable;

// Turns the live shapes and particles of a scene into screen primitives through the main camera,
// ordered by sortingOrder and then by object creation order. Without a main camera it draws nothing.
class RenderSystem {
public:
    void renderWorld(Scene& scene, const Screen& screen, DrawList& list) const;

private:
    // Reused between frames so drawing allocates nothing once warm.
    mutable std::vector<const WorldDrawable*> drawables_;
};

} // namespace radarline
