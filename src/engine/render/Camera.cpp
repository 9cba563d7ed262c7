/*
 * Converts between screen pixels and the plane of play by one factor, unitsPerPixel, measured from
 * the middle of the screen, and picks the camera a scene is seen through.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace radarline {

float Camera::unitsPerPixel(const Screen& screen) const {
    // Height alone sets the scale, so a wider screen shows more world: size 5 on 1000 pixels of
    // height gives 0.01 units a pixel.
    return screen.height > 0 ? 2.0f * orthographicSize / static_cast<float>(screen.height) : 0.0f;
}

Vec3 Camera::screenToWorld(Vec2 pixel, const Screen& screen) const {
    const Vec3 centre = owner().transform().position();
    const float scale = unitsPerPixel(screen);
    return {centre.x + (pixel.x - static_cast<float>(screen.width) * 0.5f) * scale,
            centre.y + (pixel.y - static_cast<float>(screen.height) * 0.5f) * scale, 0};
}

Vec2 Camera::worldToScreen(Vec3 world, const Screen& screen) const {
    const Vec3 centre = owner().transform().position();
    const float scale = unitsPerPixel(screen);
    // A screen without height or an orthographicSize of 0 gives no scale to divide by.
    if (scale == 0) {
        return {};
    }
    return {(world.x - centre.x) / scale + static_cast<float>(screen.width) * 0.5f,
            (world.y - centre.y) / scale + static_cast<float>(screen.height) * 0.5f};
}

Camera* mainCamera(const Scene& scene) {
    for (SceneObject* object : scene.objects()) {
        if (!object->isLive()) {
            continue;
        }
        if (auto* camera = object->get<Camera>(); camera != nullptr && camera->isMain) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace radarline
