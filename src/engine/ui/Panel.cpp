/*
 * Works out a panel's place and scale and draws its background. For a root panel, scaleFactor
 * gives the pixels per unit and rootRect divides the screen by it.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiStyle.h"

#include <algorithm>
#include <cmath>

namespace radarline {

bool Panel::isRoot() const {
    // Starts at the parent, so the panel does not find itself.
    for (const Transform* t = owner().transform().parent(); t != nullptr; t = t->parent()) {
        if (t->owner().get<Panel>() != nullptr) {
            return false;
        }
    }
    return true;
}

float Panel::scaleFactor(const Screen& screen) const {
    // Keeps zero and negative sizes out of the logarithms, and out of rootRect's division.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0) {
        return 1;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log(static_cast<float>(screen.width) / referenceResolution.x);
    const float logHeight = std::log(static_cast<float>(screen.height) / referenceResolution.y);
    // Blending logarithms multiplies ratios: width ratio 2 and height ratio 1 at match 0.5 give
    // about 1.41, not 1.5.
    return std::exp(logWidth + (logHeight - logWidth) * match);
}

Rect Panel::rootRect(const Screen& screen) const {
    const float scale = scaleFactor(screen);
    return {{0, 0}, {static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale}};
}

bool Panel::blocksTouches() const {
    return enabled && background.a > 0 && !isRoot();
}

void Panel::paint(const UiPaintState& state, DrawList& out) const {
    // With no visible fill or border, no item is added.
    if (background.a == 0 && (border.a == 0 || borderWidth <= 0)) {
        return;
    }
    DrawRect rect;
    rect.min = state.rect.min;
    rect.max = state.rect.max;
    rect.fill = state.dimmed ? UiStyle::dimmed(background) : background;
    rect.border = state.dimmed ? UiStyle::dimmed(border) : border;
    rect.borderWidth = borderWidth * state.scale;
    out.add(rect);
}

} // namespace radarline
