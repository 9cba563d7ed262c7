#include "platform/sdl/TriangleRaster.h"

#include "platform/sdl/PixelBlend.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace radarline {

namespace {

using pixel_blend::add;
using pixel_blend::over;

// Colours run in fixed point with 16 bits of fraction across a row.
constexpr double kFixed = 65536.0;

// One edge, its ends in a fixed order whichever triangle it belongs to, so that two triangles that
// share it compute the same crossing on every row and split the pixels on it exactly.
struct Edge {
    double px = 0;
    double py = 0;
    double dx = 0;
    double dy = 0;
    // For an edge that is not level: where it crosses row y (less the half pixel to a centre) is
    // crossing0 + slope * y.
    double slope = 0;
    double crossing0 = 0;
    // Whether the triangle lies on the side that takes the pixels exactly on the edge.
    bool takesTies = false;
};

Edge makeEdge(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& third) {
    const bool ordered = a.y < b.y || (a.y == b.y && a.x < b.x);
    const SDL_FPoint& p = ordered ? a : b;
    const SDL_FPoint& q = ordered ? b : a;
    Edge edge{p.x, p.y, static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y, false};
    const double side = edge.dx * (third.y - edge.py) - edge.dy * (third.x - edge.px);
    edge.takesTies = side > 0;
    if (edge.dy != 0) {
        edge.slope = edge.dx / edge.dy;
        edge.crossing0 = edge.px + edge.slope * (0.5 - edge.py) - 0.5;
    }
    return edge;
}

// floor(), for a value well within an int: one conversion, no call.
inline double wholeBelow(double value) {
    const auto truncated = static_cast<double>(static_cast<std::int64_t>(value));
    return truncated > value ? truncated - 1 : truncated;
}

// Rounded to the nearest whole number, as a conversion: no call.
inline std::int64_t nearest(double value) {
    return static_cast<std::int64_t>(value >= 0 ? value + 0.5 : value - 0.5);
}

// Narrows the row's pixel span [first, last] to the pixels on the triangle's side of `edge`, whose
// centres lie at x + 0.5 on a row whose centre is `rowY`.
inline void narrow(const Edge& edge, int row, double rowY, double& first, double& last) {
    if (edge.dy == 0) {
        const double value = edge.dx * (rowY - edge.py);
        const bool inside = edge.takesTies ? value >= 0 : value < 0;
        if (!inside) {
            last = first - 1;
        }
        return;
    }
    // Where the edge crosses the row, less the half pixel to a centre; left of it is the side
    // `takesTies` names (dy > 0). Held to the span first: whole numbers are taken from it.
    const double crossing = std::clamp(edge.crossing0 + edge.slope * row, first - 2, last + 2);
    const double whole = wholeBelow(crossing);
    if (edge.takesTies) {
        last = std::min(last, whole);
    } else {
        first = std::max(first, whole + 1);
    }
}

struct Channels {
    std::array<double, 4> at0{};
    std::array<double, 4> perX{};
    std::array<double, 4> perY{};
};

Channels gradient(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2, double area) {
    const double x1 = static_cast<double>(v1.position.x) - v0.position.x;
    const double y1 = static_cast<double>(v1.position.y) - v0.position.y;
    const double x2 = static_cast<double>(v2.position.x) - v0.position.x;
    const double y2 = static_cast<double>(v2.position.y) - v0.position.y;
    const std::array<double, 3> r{double(v0.color.r), double(v1.color.r), double(v2.color.r)};
    const std::array<double, 3> g{double(v0.color.g), double(v1.color.g), double(v2.color.g)};
    const std::array<double, 3> b{double(v0.color.b), double(v1.color.b), double(v2.color.b)};
    const std::array<double, 3> a{double(v0.color.a), double(v1.color.a), double(v2.color.a)};
    const std::array<const std::array<double, 3>*, 4> channels{&a, &r, &g, &b};
    Channels out;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& c = *channels[k];
        out.at0[k] = c[0];
        out.perX[k] = ((c[1] - c[0]) * y2 - (c[2] - c[0]) * y1) / area;
        out.perY[k] = ((c[2] - c[0]) * x1 - (c[1] - c[0]) * x2) / area;
    }
    return out;
}

inline std::uint32_t channel(std::int64_t fixed) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(fixed >> 16, 0, 255));
}

template <PixelBlendMode Mode>
inline void blendPixel(std::uint32_t& pixel, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                       std::uint32_t a) {
    if constexpr (Mode == PixelBlendMode::Over) {
        pixel = over(pixel, r, g, b, a);
    } else {
        pixel = add(pixel, r, g, b, a);
    }
}

// One colour throughout: what it brings is worked out once for the span.
template <PixelBlendMode Mode>
void blendSpan(std::uint32_t* row, int count, std::uint32_t r, std::uint32_t g, std::uint32_t b,
               std::uint32_t a) {
    if (a == 0) {
        return;
    }
    if constexpr (Mode == PixelBlendMode::Over) {
        if (a == 255) {
            std::fill_n(row, count, pixel_blend::pack(255, r, g, b));
            return;
        }
        const std::uint32_t keep = 255 - a;
        const std::uint32_t rb = ((r << 16) | b) * a;
        const std::uint32_t ag = ((255u << 16) | g) * a;
        for (int i = 0; i < count; ++i) {
            const std::uint32_t d = row[i];
            row[i] = (pixel_blend::divide255Pair(ag + ((d >> 8) & 0x00ff00ffu) * keep) << 8) |
                     pixel_blend::divide255Pair(rb + (d & 0x00ff00ffu) * keep);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            blendPixel<Mode>(row[i], r, g, b, a);
        }
    }
}

// The colours along a row run straight, so where they start and end within 0..255 every pixel between
// does, and none needs holding in range.
template <PixelBlendMode Mode>
void shadeSpan(std::uint32_t* row, int count, std::array<std::int64_t, 4> value,
               const std::array<std::int64_t, 4>& step) {
    constexpr std::int64_t kTop = (std::int64_t{256} << 16) - 1;
    bool inRange = true;
    for (std::size_t k = 0; k < 4; ++k) {
        const std::int64_t end = value[k] + step[k] * (count - 1);
        inRange = inRange && value[k] >= 0 && value[k] <= kTop && end >= 0 && end <= kTop;
    }
    if (inRange) {
        auto a = static_cast<std::int32_t>(value[0]);
        auto r = static_cast<std::int32_t>(value[1]);
        auto g = static_cast<std::int32_t>(value[2]);
        auto b = static_cast<std::int32_t>(value[3]);
        const auto da = static_cast<std::int32_t>(step[0]);
        const auto dr = static_cast<std::int32_t>(step[1]);
        const auto dg = static_cast<std::int32_t>(step[2]);
        const auto db = static_cast<std::int32_t>(step[3]);
        for (int i = 0; i < count; ++i, a += da, r += dr, g += dg, b += db) {
            const auto alpha = static_cast<std::uint32_t>(a >> 16);
            if (alpha != 0) {
                blendPixel<Mode>(row[i], static_cast<std::uint32_t>(r >> 16),
                                 static_cast<std::uint32_t>(g >> 16), static_cast<std::uint32_t>(b >> 16),
                                 alpha);
            }
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::uint32_t a = channel(value[0]);
        if (a != 0) {
            blendPixel<Mode>(row[i], channel(value[1]), channel(value[2]), channel(value[3]), a);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            value[k] += step[k];
        }
    }
}

// What one colour added at each coverage brings to a pixel, worked out once for a colour: an added
// afterglow fills tens of thousands of pixels a frame with one colour fading.
class AddedLight {
public:
    void use(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
        const std::uint32_t colour = (r << 16) | (g << 8) | b;
        if (made_ && colour == colour_) {
            return;
        }
        for (std::uint32_t a = 0; a < 256; ++a) {
            redBlue_[a] = pixel_blend::divide255Pair(((r << 16) | b) * a);
            green_[a] = pixel_blend::divide255Pair(g * a);
        }
        colour_ = colour;
        made_ = true;
    }
    // pixel_blend::add of the colour at coverage `a`, to the bit.
    std::uint32_t onto(std::uint32_t pixel, std::uint32_t a) const {
        const std::uint32_t rb = pixel_blend::saturatePair((pixel & 0x00ff00ffu) + redBlue_[a]);
        const std::uint32_t g = std::min<std::uint32_t>(((pixel >> 8) & 0xffu) + green_[a], 255);
        return (pixel & 0xff000000u) | rb | (g << 8);
    }

private:
    // Filled by use() before any is read: left unset, so a mesh with no added light pays nothing.
    std::array<std::uint32_t, 256> redBlue_;
    std::array<std::uint32_t, 256> green_;
    std::uint32_t colour_ = 0;
    bool made_ = false;
};

// One colour whose coverage alone runs across the span: every shape's fringe, a fading afterglow.
template <PixelBlendMode Mode>
void shadeAlphaSpan(std::uint32_t* row, int count, std::int64_t value, std::int64_t step, std::uint32_t r,
                    std::uint32_t g, std::uint32_t b, const AddedLight& light) {
    constexpr std::int64_t kTop = (std::int64_t{256} << 16) - 1;
    const std::int64_t end = value + step * (count - 1);
    if (value >= 0 && value <= kTop && end >= 0 && end <= kTop) {
        auto a = static_cast<std::int32_t>(value);
        const auto da = static_cast<std::int32_t>(step);
        for (int i = 0; i < count; ++i, a += da) {
            if (const auto alpha = static_cast<std::uint32_t>(a >> 16); alpha != 0) {
                if constexpr (Mode == PixelBlendMode::Add) {
                    row[i] = light.onto(row[i], alpha);
                } else {
                    blendPixel<Mode>(row[i], r, g, b, alpha);
                }
            }
        }
        return;
    }
    for (int i = 0; i < count; ++i, value += step) {
        if (const std::uint32_t alpha = channel(value); alpha != 0) {
            blendPixel<Mode>(row[i], r, g, b, alpha);
        }
    }
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

template <PixelBlendMode Mode>
void fillTriangle(const PixelTarget& target, const PixelRect& clip, const SDL_Vertex& v0,
                  const SDL_Vertex& in1, const SDL_Vertex& in2, AddedLight& light) {
    const double area0 = (static_cast<double>(in1.position.x) - v0.position.x) *
                             (static_cast<double>(in2.position.y) - v0.position.y) -
                         (static_cast<double>(in2.position.x) - v0.position.x) *
                             (static_cast<double>(in1.position.y) - v0.position.y);
    if (!(std::abs(area0) > 1e-9)) {
        // Too thin to cover a pixel centre, or not a number.
        return;
    }
    const bool flip = area0 < 0;
    const SDL_Vertex& v1 = flip ? in2 : in1;
    const SDL_Vertex& v2 = flip ? in1 : in2;
    const double area = std::abs(area0);
    const std::array<Edge, 3> edges{makeEdge(v0.position, v1.position, v2.position),
                                    makeEdge(v1.position, v2.position, v0.position),
                                    makeEdge(v2.position, v0.position, v1.position)};
    const double minY = std::min({v0.position.y, v1.position.y, v2.position.y});
    const double maxY = std::max({v0.position.y, v1.position.y, v2.position.y});
    const double minX = std::min({v0.position.x, v1.position.x, v2.position.x});
    const double maxX = std::max({v0.position.x, v1.position.x, v2.position.x});
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) {
        return;
    }
    const int top = static_cast<int>(std::max<double>(clip.top, std::floor(minY - 0.5)));
    const int bottom = static_cast<int>(std::min<double>(clip.bottom - 1, std::ceil(maxY - 0.5)));
    const double clipLeft = std::max<double>(clip.left, std::floor(minX - 0.5));
    const double clipRight = std::min<double>(clip.right - 1, std::ceil(maxX - 0.5));
    if (top > bottom || clipLeft > clipRight) {
        return;
    }
    const bool flat = sameColour(v0.color, v1.color) && sameColour(v0.color, v2.color);
    const auto sameHue = [](const SDL_Color& a, const SDL_Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    };
    const bool alphaOnly = !flat && sameHue(v0.color, v1.color) && sameHue(v0.color, v2.color);
    if (Mode == PixelBlendMode::Add && alphaOnly) {
        light.use(v0.color.r, v0.color.g, v0.color.b);
    }
    const Channels colour = flat ? Channels{} : gradient(v0, v1, v2, area);
    std::array<std::int64_t, 4> step{};
    for (std::size_t k = 0; k < 4 && !flat; ++k) {
        // A sliver's colours can change by thousands a pixel; held where no row can overflow.
        step[k] = nearest(std::clamp(colour.perX[k] * kFixed, -1e12, 1e12));
    }
    for (int y = top; y <= bottom; ++y) {
        const double rowY = y + 0.5;
        double first = clipLeft;
        double last = clipRight;
        for (const Edge& edge : edges) {
            narrow(edge, y, rowY, first, last);
        }
        if (first > last) {
            continue;
        }
        const int x0 = static_cast<int>(first);
        const int count = static_cast<int>(last) - x0 + 1;
        std::uint32_t* row = target.at(x0, y);
        if (flat) {
            blendSpan<Mode>(row, count, v0.color.r, v0.color.g, v0.color.b, v0.color.a);
            continue;
        }
        const double dx = x0 + 0.5 - v0.position.x;
        const double dy = rowY - v0.position.y;
        if (alphaOnly) {
            const double start = colour.at0[0] + colour.perX[0] * dx + colour.perY[0] * dy;
            shadeAlphaSpan<Mode>(row, count, nearest(std::clamp(start, -1.0, 256.0) * kFixed) + 0x8000,
                                 step[0], v0.color.r, v0.color.g, v0.color.b, light);
            continue;
        }
        std::array<std::int64_t, 4> value{};
        for (std::size_t k = 0; k < 4; ++k) {
            const double start = colour.at0[k] + colour.perX[k] * dx + colour.perY[k] * dy;
            value[k] = nearest(std::clamp(start, -1.0, 256.0) * kFixed) + 0x8000;
        }
        shadeSpan<Mode>(row, count, value, step);
    }
}

} // namespace

void fillTriangles(const PixelTarget& target, const PixelRect& clip, const TriangleMesh& mesh,
                   PixelBlendMode mode) {
    const PixelRect area = intersection(clip, target.bounds());
    if (area.empty()) {
        return;
    }
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    const auto count = static_cast<int>(vertices.size());
    AddedLight light;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            continue;
        }
        if (mode == PixelBlendMode::Over) {
            fillTriangle<PixelBlendMode::Over>(target, area, vertices[a], vertices[b], vertices[c], light);
        } else {
            fillTriangle<PixelBlendMode::Add>(target, area, vertices[a], vertices[b], vertices[c], light);
        }
    }
}

} // namespace radarline
