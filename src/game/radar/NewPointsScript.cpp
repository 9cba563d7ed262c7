#include "game/radar/NewPointsScript.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "game/names/TagNames.h"

#include <algorithm>

namespace radarline {

Vec2 NewPointsScript::wordsOffset(bool& shown) const {
    shown = true;
    const SceneObject* cameraObject = scene().findWithTag(tag_names::kMainCamera);
    const Camera* camera = cameraObject != nullptr ? cameraObject->get<Camera>() : nullptr;
    const Screen& screen = engine().screen();
    if (camera == nullptr || screen.width <= 0 || screen.height <= 0) {
        return {0, 0};
    }
    const Vec3 centre = cameraObject->transform().position();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const Vec3 at = transform().position();
    const float left = centre.x - halfWidth + kSideMargin;
    const float right = centre.x + halfWidth - kSideMargin;
    const float top = centre.y + halfHeight - kTopMargin;
    const float bottom = centre.y - halfHeight + kTopMargin;
    const float x = left < right ? std::clamp(at.x, left, right) : at.x;
    // A kill near the top shows its words under the edge for a moment before they go.
    const float ceiling = std::max(bottom, top - kTopMargin);
    const float y = std::min(at.y, ceiling);
    shown = at.y < top + kLingerAtTop;
    return {x - at.x, y - at.y};
}

void NewPointsScript::update() {
    const float y = transform().position().y;
    if (y > kRestBelow && y < kRestAbove) {
        transform().translate({0, kRisePerFrame, 0}, Space::Self);
    }
    // The label is drawn in the world, where the hit was: its text goes into the shape that shows it.
    const TextLabel* label = gameObject().get<TextLabel>();
    ShapeRenderer* art = gameObject().get<ShapeRenderer>();
    if (label != nullptr && art != nullptr) {
        bool shown = true;
        const Vec2 offset = wordsOffset(shown);
        for (Shape& shape : art->shapes) {
            if (auto* text = std::get_if<TextShape>(&shape)) {
                text->text = shown ? label->text : std::string();
                text->position = Vec2{0, kWordsAbove} + offset;
            }
        }
    }
}

} // namespace radarline
