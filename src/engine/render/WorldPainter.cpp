#include "engine/render/WorldPainter.h"

#include "engine/render/Camera.h"

namespace radarline {

WorldPainter::WorldPainter(const Camera& camera, const Screen& screen, DrawList& list)
    : screen_(screen), list_(&list) {
    // Taken from the camera's own mapping, so the world draws where screenToWorld says touches land.
    const Vec2 origin = camera.worldToScreen({0, 0, 0}, screen);
    const Vec2 x = camera.worldToScreen({1, 0, 0}, screen) - origin;
    const Vec2 y = camera.worldToScreen({0, 1, 0}, screen) - origin;
    worldToScreen_ = Affine2::fromBasis(origin, x, y);
}

bool WorldPainter::onScreen(Vec2 min, Vec2 max) const {
    const auto width = static_cast<float>(screen_.width);
    const auto height = static_cast<float>(screen_.height);
    // Written so that a NaN box counts as off screen.
    return max.x >= -kCullMargin && min.x <= width + kCullMargin && max.y >= -kCullMargin &&
           min.y <= height + kCullMargin;
}

} // namespace radarline
