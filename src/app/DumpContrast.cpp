/*
 * Works out how well text stands out from what is painted behind it. backdrop() blends the fills
 * of an object's ancestors into one opaque colour, and contrasts() compares a text colour with
 * such a colour under three colour schemes, using over() for blending and luminance() for
 * brightness.
 */
#include "app/DumpContrast.h"

#include "engine/render/Camera.h"
#include "engine/render/PictureFilter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace radarline::dump_contrast {

// Blends by top's alpha and returns an opaque colour: white with alpha 128 over black gives 128 in
// each channel.
Color over(Color top, Color below) {
    const float a = static_cast<float>(top.a) / 255;
    auto mix = [a](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(t) * a + static_cast<float>(b) * (1 - a)));
    };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// Adds light instead of covering: below keeps its full strength and the sum stops at 255, so an
// opaque 200 on 100 gives 255, not 300.
Color added(Color top, Color below) {
    const float a = static_cast<float>(top.a) / 255;
    auto add = [a](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(
            std::min(255L, std::lround(static_cast<float>(t) * a + static_cast<float>(b))));
    };
    return {add(top.r, below.r), add(top.g, below.g), add(top.b, below.b), 255};
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white; alpha is ignored, so
// blend first.
float luminance(Color c) {
    auto channel = [](std::uint8_t v) {
        const float s = static_cast<float>(v) / 255;
        return s <= 0.03928f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

namespace {

// The fill a widget on `object` paints under what is drawn on it; transparent when none.
Color fillOf(const SceneObject& object) {
    // The first enabled widget in this order decides; a disabled one is passed over and the next
    // kind is tried.
    if (const auto* panel = object.get<Panel>(); panel != nullptr && panel->enabled) {
        return panel->background;
    }
    if (const auto* button = object.get<Button>(); button != nullptr && button->enabled) {
        return button->isUsable() ? button->normalColor : button->disabledColor;
    }
    if (const auto* field = object.get<InputField>(); field != nullptr && field->enabled) {
        return field->fillColor;
    }
    if (const auto* image = object.get<Image>();
        image != nullptr && image->enabled && image->shape != ImageShape::Ring) {
        return image->color;
    }
    // Alpha 0 makes over() return the colour below unchanged.
    return {0, 0, 0, 0};
}

} // namespace

Color backdrop(const SceneObject& object, bool withOwn, Color world) {
    std::vector<const SceneObject*> chain;
    // Collected from the object outwards, then blended in reverse, so the root's fill lies at the
    // bottom. Without withOwn the walk starts at the parent.
    for (const Transform* t = withOwn ? &object.transform() : object.transform().parent(); t != nullptr;
         t = t->parent()) {
        chain.push_back(&t->owner());
    }
    Color behind = world;
    behind.a = 255;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        behind = over(fillOf(**it), behind);
    }
    return behind;
}

std::array<float, 3> contrasts(Color text, Color behind) {
    std::array<float, 3> out{};
    const ColourScheme schemes[] = {ColourScheme::Phosphor, ColourScheme::HighContrast,
                                    ColourScheme::ColourSafe};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Color back = schemeColour(schemes[i], behind);
        // The scheme is applied to both colours before blending, so translucent text mixes with
        // the recoloured background.
        const Color front = over(schemeColour(schemes[i], text), back);
        const float a = luminance(front) + 0.05f;
        const float b = luminance(back) + 0.05f;
        // Two decimals are all a reader needs, and they keep the dump's bytes steady.
        out[i] = std::round((a > b ? a / b : b / a) * 100) / 100;
    }
    return out;
}

} // namespace radarline::dump_contrast
