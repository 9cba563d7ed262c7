#include "game/radar/NewPointsScript.h"

#include "engine/render/ShapeRenderer.h"
#include "engine/ui/TextLabel.h"

namespace radarline {

void NewPointsScript::update() {
    const float y = transform().position().y;
    if (y > kRestBelow && y < kRestAbove) {
        transform().translate({0, kRisePerFrame, 0}, Space::Self);
    }
    // The label is drawn in the world, where the hit was: its text goes into the shape that shows it.
    const TextLabel* label = gameObject().get<TextLabel>();
    ShapeRenderer* art = gameObject().get<ShapeRenderer>();
    if (label != nullptr && art != nullptr) {
        for (Shape& shape : art->shapes) {
            if (auto* text = std::get_if<TextShape>(&shape)) {
                text->text = label->text;
            }
        }
    }
}

} // namespace radarline
