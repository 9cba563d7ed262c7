#pragma once

#include "engine/display/Screen.h"
#include "engine/math/Vec.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace radarline {

class Scene;

// An orthographic camera looking down the z axis at the plane of play. Its object's position is the
// centre of the view.
class Camera : public ComponentOf<Camera> {
public:
    // Half the visible height, in world units.
    float orthographicSize = 5;
    Color background{0, 0, 0, 255};
    bool isMain = true;

    // Screen pixels (origin bottom-left) to world units at depth 0, and back.
    Vec3 screenToWorld(Vec2 pixel, const Screen& screen) const;
    Vec2 worldToScreen(Vec3 world, const Screen& screen) const;
    // World units per pixel.
    float unitsPerPixel(const Screen& screen) const;
};

// The first live camera of `scene` marked as main, in creation order; null when there is none.
Camera* mainCamera(const Scene& scene);

} // namespace radarline
