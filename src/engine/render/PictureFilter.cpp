/*
 * Recolours a finished draw list in place, visiting each item with a Filter. A colour is turned
 * into hue, saturation and value, moved by the rules of the chosen scheme and turned back with its
 * alpha kept; the phosphor scheme skips that round trip. With reduced flashing the Filter then
 * lowers alpha, judging size by an area that each item type passes in for itself.
 */
#include "engine/render/PictureFilter.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace radarline {

namespace {

struct Hsv {
    float h = 0; // degrees, 0 to 360
    float s = 0;
    float v = 0;
};

Hsv toHsv(Color c) {
    const float r = static_cast<float>(c.r) / 255;
    const float g = static_cast<float>(c.g) / 255;
    const float b = static_cast<float>(c.b) / 255;
    const float most = std::max({r, g, b});
    const float least = std::min({r, g, b});
    const float range = most - least;
    // Black would divide by zero, so its saturation is set to 0. Greys keep hue 0, which has no
    // effect without saturation.
    Hsv out{0, most > 0 ? range / most : 0, most};
    if (range > 0) {
        if (most == r) {
            // The + 6 and fmod keep the hue positive when blue exceeds green: (255, 0, 64) gives
            // about -0.25 + 6 = 5.75, so 345 degrees.
            out.h = 60 * std::fmod((g - b) / range + 6, 6.0f);
        } else if (most == g) {
            out.h = 60 * ((b - r) / range + 2);
        } else {
            out.h = 60 * ((r - g) / range + 4);
        }
    }
    return out;
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Color fromHsv(Hsv c, std::uint8_t alpha) {
    const float h = std::fmod(c.h + 360, 360.0f) / 60;
    const float chroma = c.v * c.s;
    const float x = chroma * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0;
    float g = 0;
    float b = 0;
    switch (static_cast<int>(h)) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    const float m = c.v - chroma;
    return {toByte(r + m), toByte(g + m), toByte(b + m), alpha};
}

// Where a hue lies in a band from `from` to `to` degrees, 0 to 1; bands may wrap past 360.
float along(float h, float from, float to) {
    // Adding 360 before fmod carries a band over 0 degrees: from 330 to 65 the span is 95, and hue
    // 0 lies 30 into it, about 0.32. The two ends must differ, or the span is 0.
    const float span = std::fmod(to - from + 360, 360.0f);
    return std::fmod(h - from + 360, 360.0f) / span;
}

// The lower end belongs to the band and the upper does not, so hue 65 goes to the band that starts
// there.
bool inBand(float h, float from, float to) {
    return along(h, from, to) < 1;
}

// Pure green, hue 120, lies 0.48 into its band and becomes 190 + 20 * 0.48, about 200. Greys take
// the red branch, but without saturation their new hue does not show.
Hsv colourSafe(Hsv c) {
    if (inBand(c.h, 330, 65)) {
        // Reds, oranges, yellows: vermillion to amber.
        c.h = 20 + 30 * along(c.h, 330, 65);
    } else if (inBand(c.h, 65, 180)) {
        // The phosphor greens: sky blue.
        c.h = 190 + 20 * along(c.h, 65, 180);
    } else if (inBand(c.h, 180, 250)) {
        c.h = 215 + 20 * along(c.h, 180, 250);
    } else {
        // Violets would pass for blue: pale yellow instead.
        c.h = 58;
        c.s *= 0.6f;
    }
    return c;
}

// Value 0.37 gives 0.5 to the power 0.7, about 0.62; from 0.62 up the result is full brightness.
Hsv highContrast(Hsv c) {
    // Near-black goes to black, and everything brighter is lifted: dim lines read as bright ones.
    c.v = c.v <= 0.12f ? 0 : std::pow(std::min(1.0f, (c.v - 0.12f) / 0.5f), 0.7f);
    if (inBand(c.h, 65, 180)) {
        // The greens become a faintly warm white.
        c.h = 60;
        c.s *= 0.3f;
    } else if (c.s > 0.2f) {
        // Greys must not get here: stored as hue 0, they would turn red.
        c.s = 1;
    }
    return c;
}

struct Box {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    float area() const { return std::max(0.0f, maxX - minX) * std::max(0.0f, maxY - minY); }
};

Box boxOf(const std::vector<Vec2>& points) {
    if (points.empty()) {
        return {};
    }
    // Starts from the first point, since a box started at zero would stretch to the origin.
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec2 p : points) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

// Only lowers: a cap of 0.6 is 153 and 0.15 is 38, and an alpha already below stays.
std::uint8_t capped(std::uint8_t alpha, float cap) {
    return std::min(alpha, static_cast<std::uint8_t>(std::lround(cap * 255)));
}

bool bright(Color c) {
    return std::max({c.r, c.g, c.b}) > 127;
}

// Keeps a reference to the options, so it must not outlive them. On a 1920 by 1080 screen an item
// counts as large from 518400 square pixels.
class Filter {
public:
    Filter(const PictureOptions& options, const Screen& screen)
        : options_(options), largeArea_(PictureOptions::kLargeShare * static_cast<float>(screen.width) *
                                        static_cast<float>(screen.height)) {}

    Color colour(Color c, Blend blend, float area) const {
        Color out = options_.scheme == ColourScheme::Phosphor ? c : schemeColour(options_.scheme, c);
        if (options_.reducedFlashing) {
            if (area >= largeArea_ && bright(c)) {
                out.a = capped(out.a, PictureOptions::kLargeBrightCap);
            }
            // Both caps may hit one item; as each only lowers alpha, the smaller one wins in
            // either order.
            if (blend == Blend::Add) {
                out.a = capped(out.a, PictureOptions::kGlowCap);
            }
        }
        return out;
    }

    void operator()(DrawLine& item) const {
        const float length = (item.to - item.from).length();
        item.color = colour(item.color, item.blend, length * item.width);
    }
    void operator()(DrawCircle& item) const {
        const float side = 2 * item.radius;
        // A width of 0 or less marks a filled disc, sized by its bounding square; an outline
        // passes 0 and so does not count as large.
        item.color = colour(item.color, item.blend, item.width <= 0 ? side * side : 0);
    }
    void operator()(DrawPolygon& item) const {
        item.color = colour(item.color, item.blend, item.filled ? boxOf(item.points).area() : 0);
    }
    void operator()(DrawGradientFan& item) const {
        std::vector<Vec2> corners = item.rim;
        // The rim of a narrow fan spans little of it, so the centre joins the box too.
        corners.push_back(item.centre);
        const float area = boxOf(corners).area();
        for (Color& c : item.colors) {
            c = colour(c, item.blend, area);
        }
    }
    void operator()(DrawRect& item) const {
        const float area = std::fabs((item.max.x - item.min.x) * (item.max.y - item.min.y));
        item.fill = colour(item.fill, Blend::Alpha, area);
        item.border = colour(item.border, Blend::Alpha, 0);
    }
    void operator()(DrawText& item) const { item.color = colour(item.color, Blend::Alpha, 0); }
    void operator()(DrawImage& item) const { item.tint = colour(item.tint, Blend::Alpha, 0); }
    // Layer marks carry no colour.
    void operator()(DrawLayerBegin&) const {}
    void operator()(DrawLayerEnd&) const {}

private:
    const PictureOptions& options_;
    float largeArea_;
};

} // namespace

Color schemeColour(ColourScheme scheme, Color colour) {
    switch (scheme) {
    case ColourScheme::Phosphor:
        return colour;
    case ColourScheme::HighContrast:
        return fromHsv(highContrast(toHsv(colour)), colour.a);
    case ColourScheme::ColourSafe:
        return fromHsv(colourSafe(toHsv(colour)), colour.a);
    }
    return colour;
}

// Run it once per list, since a second pass moves the colours again: colour-safe green goes from
// hue 120 to about 200, then to about 221.
void applyPictureOptions(const PictureOptions& options, const Screen& screen, DrawList& list) {
    if (options.scheme == ColourScheme::Phosphor && !options.reducedFlashing) {
        return;
    }
    const Filter filter(options, screen);
    list.clear = schemeColour(options.scheme, list.clear);
    for (DrawItem& item : list.items) {
        std::visit(filter, item);
    }
}

} // namespace radarline
