/*
 * Each frame the object climbs, then the text of its TextLabel is copied into the TextShape of its
 * ShapeRenderer and the plate polygon is rebuilt around it. layWords measures the words and works
 * out where they fit in the camera's view. Only the drawn shapes are shifted to fit: the object's
 * own position is left unclamped, so it can rise out of the picture.
 */
#include "game/radar/NewPointsScript.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiTree.h"
#include "game/names/TagNames.h"

#include <algorithm>

namespace radarline {

NewPointsScript::Words NewPointsScript::layWords(const std::string& text, bool bold) const {
    Words words;
    words.at = {0, kWordsAbove};
    const SceneObject* cameraObject = scene().findWithTag(tag_names::kMainCamera);
    const Camera* camera = cameraObject != nullptr ? cameraObject->get<Camera>() : nullptr;
    const Screen& screen = engine().screen();
    // The divisions below need a positive height and orthographicSize. Without them the words keep
    // their default size and place, unclamped and shown.
    if (camera == nullptr || screen.width <= 0 || screen.height <= 0 || camera->orthographicSize <= 0) {
        words.width = TextMeasure::lineWidth(text, words.size, bold);
        return words;
    }
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float pixelsPerUnit = static_cast<float>(screen.height) / (2 * halfHeight);
    // Never under the smallest text the screen's density allows, however far the camera is zoomed out.
    const float pixels = UiTree::textPixels(kWordsSize, pixelsPerUnit, screen);
    words.size = pixels / pixelsPerUnit;
    words.width = TextMeasure::lineWidth(text, pixels, bold) / pixelsPerUnit;

    const Vec3 centre = cameraObject->transform().position();
    const Vec3 at = transform().position();
    // The plate, words and all, stays inside the view.
    const float halfPlate = words.width / 2 + kPlateSides * words.size;
    // These limits are for the plate's middle, so half its width comes off each side.
    const float left = centre.x - halfWidth + kEdgeGap + halfPlate;
    const float right = centre.x + halfWidth - kEdgeGap - halfPlate;
    // A plate wider than the view puts left past right, which std::clamp does not allow, so it is
    // centred instead.
    const float x = left < right ? std::clamp(at.x, left, right) : centre.x;
    // At size 30 the plate spans 15.6 to 50.4 units over the label's point.
    const float above = kWordsAbove + (1 + kPlateEnds) * words.size;
    const float below = kWordsAbove - kPlateEnds * words.size;
    const float ceiling = centre.y + halfHeight - kEdgeGap - above;
    const float floor = centre.y - halfHeight + kEdgeGap - below;
    const float y = floor < ceiling ? std::clamp(at.y, floor, ceiling) : centre.y;
    // A kill near the top shows its words under the edge for a moment before they go.
    words.shown = at.y < centre.y + halfHeight - kTopMargin + kLingerAtTop;
    // Stored relative to the object: with the view's top at 540 and the point there too, y is
    // 481.6 and the offset -40.4, so the plate ends at 532, kEdgeGap under the edge.
    words.at = Vec2{x - at.x, y - at.y + kWordsAbove};
    return words;
}

void NewPointsScript::update() {
    const float y = transform().position().y;
    // Both bounds are strict, so a label at 996 steps to 1004 and then stays until something moves
    // it back between them.
    if (y > kRestBelow && y < kRestAbove) {
        transform().translate({0, kRisePerFrame, 0}, Space::Self);
    }
    // The label is drawn in the world, where the hit was: its text goes into the shape that shows it,
    // and the plate under it is sized to the words.
    const TextLabel* label = gameObject().get<TextLabel>();
    ShapeRenderer* art = gameObject().get<ShapeRenderer>();
    if (label == nullptr || art == nullptr) {
        return;
    }
    TextShape* text = nullptr;
    PolygonShape* plate = nullptr;
    for (Shape& shape : art->shapes) {
        if (auto* t = std::get_if<TextShape>(&shape)) {
            text = t;
        } else if (auto* p = std::get_if<PolygonShape>(&shape)) {
            plate = p;
        }
    }
    // The text shape is required, while the plate may be missing.
    if (text == nullptr) {
        return;
    }
    const Words words = layWords(label->text, text->bold);
    const bool shown = words.shown && !label->text.empty();
    text->text = shown ? label->text : std::string();
    text->position = words.at;
    text->size = words.size;
    if (plate != nullptr) {
        // Cleared even when nothing is shown, or the last plate would stay on screen without
        // words.
        plate->points.clear();
        if (shown) {
            const float halfPlate = words.width / 2 + kPlateSides * words.size;
            const float bottom = words.at.y - kPlateEnds * words.size;
            const float top = words.at.y + (1 + kPlateEnds) * words.size;
            plate->points = {{words.at.x - halfPlate, bottom},
                             {words.at.x + halfPlate, bottom},
                             {words.at.x + halfPlate, top},
                             {words.at.x - halfPlate, top}};
        }
    }
}

} // namespace radarline
