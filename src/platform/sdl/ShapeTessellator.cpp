/*
 * Turns shapes into coloured vertices and triangles that are appended to the shared mesh_; drawing
 * them is left to whoever holds the mesh. Lines and rings pass through polyline, which picks a
 * cross-section for the width, and then strip, which sweeps that cross-section along the path.
 * Smooth edges come from vertex alpha falling to zero across about a pixel, so coordinates are
 * taken to be in pixels. Filled polygons reuse strip for their soft rim, while discs build their
 * own; fans and rectangles get hard edges. Vertex indices are read from the mesh as it stands, so
 * shapes can follow one another in one mesh.
 */
#include "platform/sdl/ShapeTessellator.h"

#include "platform/sdl/PolygonTriangulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace radarline {

namespace {

SDL_Color scaledAlpha(SDL_Color color, float factor) {
    // The cast cuts off the fraction, so adding 0.5 first rounds to nearest: 255 at factor 0.5
    // gives 128. Clamping comes before the cast, as a value outside 0 to 255 would not fit the
    // byte.
    color.a = static_cast<Uint8>(std::clamp(static_cast<float>(color.a) * factor + 0.5f, 0.0f, 255.0f));
    return color;
}

bool samePoint(SDL_FPoint a, SDL_FPoint b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
}

// Leaves neighbouring points measurably apart, which strip relies on when it divides by a
// segment's length. Points are compared with the last one kept, not the last one read, so a run of
// tiny steps still advances once it adds up.
std::vector<SDL_FPoint> withoutRepeats(std::span<const SDL_FPoint> points, PathEnds ends) {
    std::vector<SDL_FPoint> clean;
    for (SDL_FPoint p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            continue;
        }
        if (clean.empty() || !samePoint(clean.back(), p)) {
            clean.push_back(p);
        }
    }
    // A closed path gets its last segment by wrapping round to the start, so a repeated start
    // point at the end would make a segment of no length.
    while (ends == PathEnds::Closed && clean.size() > 1 && samePoint(clean.front(), clean.back())) {
        clean.pop_back();
    }
    return clean;
}

// A stroke's cross-section whose coverage adds up to its width: full inside, fading over the pixel
// across each edge. Strokes thinner than a pixel fade instead of shrinking below one.
std::vector<std::array<float, 2>> strokeProfile(float width) {
    if (width >= 1) {
        const float half = width / 2;
        // For width 4 the offsets are -2.5, -1.5, 1.5 and 2.5: a solid middle of 3 and two fading
        // pixels worth a half each, 4 in total.
        return {{-(half + 0.5f), 0}, {-(half - 0.5f), 1}, {half - 0.5f, 1}, {half + 0.5f, 0}};
    }
    // Width 0.4 peaks at alpha 0.4 over a base of 2 pixels, which again sums to 0.4.
    return {{-1, 0}, {0, width}, {1, 0}};
}

std::vector<SDL_FPoint> circlePoints(SDL_FPoint centre, float radius, int segments) {
    std::vector<SDL_FPoint> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        points.push_back({centre.x + radius * static_cast<float>(std::cos(angle)),
                          centre.y + radius * static_cast<float>(std::sin(angle))});
    }
    return points;
}

} // namespace

// Picks enough segments that a chord strays at most a quarter pixel from the true circle, until
// the upper limit is reached. Half a segment's angle is acos(1 - 0.25 / radius), hence pi rather
// than two pi below; radius 100 gives 44.4, rounded up to 45.
int ShapeTessellator::circleSegments(float radius) {
    constexpr int kMin = 12;
    constexpr int kMax = 1024;
    // Written as a negation so that NaN also ends here. Past this point the argument of acos stays
    // above 0.5.
    if (!(radius > 0.5f)) {
        return kMin;
    }
    const double step = std::acos(1.0 - 0.25 / radius);
    const double segments = std::ceil(std::numbers::pi / step);
    return static_cast<int>(std::clamp(segments, static_cast<double>(kMin), static_cast<double>(kMax)));
}

void ShapeTessellator::strip(std::span<const SDL_FPoint> input, PathEnds ends,
                             std::span<const ProfilePoint> profile, SDL_Color color) {
    const std::vector<SDL_FPoint> points = withoutRepeats(input, ends);
    bool closed = ends == PathEnds::Closed;
    const std::size_t count = points.size();
    if (count < 2 || profile.size() < 2) {
        return;
    }
    if (count == 2) {
        closed = false; // going there and back again would double the stroke
    }
    const std::size_t segments = closed ? count : count - 1;
    std::vector<SDL_FPoint> normals(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        const SDL_FPoint a = points[i];
        const SDL_FPoint b = points[(i + 1) % count];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // The left normal, the direction turned a quarter from (dx, dy) to (-dy, dx). Positive
        // profile offsets lie on this side, which filledPolygon depends on.
        normals[i] = {-dy / length, dx / length};
    }

    std::vector<int> firstVertex(count);
    for (std::size_t i = 0; i < count; ++i) {
        SDL_FPoint direction{};
        float scale = 1;
        if (!closed && i == 0) {
            direction = normals.front();
        } else if (!closed && i == count - 1) {
            direction = normals.back();
        } else {
            // Adding segments - 1 before the remainder makes point 0 of a closed path look back to
            // the last segment without going below zero.
            const SDL_FPoint before = normals[(i + segments - 1) % segments];
            const SDL_FPoint after = normals[i % segments];
            const float sx = before.x + after.x;
            const float sy = before.y + after.y;
            const float length = std::sqrt(sx * sx + sy * sy);
            // The path turns straight back here, so the two normals cancel and their sum has no
            // usable direction.
            if (length < 1e-3f) {
                direction = after;
            } else {
                direction = {sx / length, sy / length};
                // The miter keeps the stroke's width through the corner; the limit stops a spike at sharp
                // ones.
                scale = 1 / std::max(direction.x * after.x + direction.y * after.y, 0.25f);
            }
        }
        // A point owns a row of profile.size() consecutive vertices, and this is where its row
        // starts. The quads below join equal positions in neighbouring rows.
        firstVertex[i] = static_cast<int>(mesh_.vertices().size());
        for (const ProfilePoint& p : profile) {
            mesh_.addVertex(points[i].x + direction.x * p.offset * scale,
                            points[i].y + direction.y * p.offset * scale, scaledAlpha(color, p.alpha));
        }
    }
    const int across = static_cast<int>(profile.size());
    for (std::size_t i = 0; i < segments; ++i) {
        const int a = firstVertex[i];
        const int b = firstVertex[(i + 1) % count];
        for (int j = 0; j + 1 < across; ++j) {
            mesh_.addQuad(a + j, b + j, b + j + 1, a + j + 1);
        }
    }
}

void ShapeTessellator::polyline(std::span<const SDL_FPoint> points, PathEnds ends, float width,
                                SDL_Color color) {
    if (!(width > 0) || color.a == 0) {
        return;
    }
    std::vector<ProfilePoint> profile;
    for (const auto& [offset, alpha] : strokeProfile(width)) {
        profile.push_back({offset, alpha});
    }
    strip(points, ends, profile, color);
}

void ShapeTessellator::line(SDL_FPoint from, SDL_FPoint to, float width, SDL_Color color) {
    const std::array<SDL_FPoint, 2> points{from, to};
    polyline(points, PathEnds::Open, width, color);
}

void ShapeTessellator::ring(SDL_FPoint centre, float radius, float width, SDL_Color color) {
    if (!(radius > 0)) {
        return;
    }
    // The segment count follows the stroke's outer edge, where the chords' flatness shows most.
    const std::vector<SDL_FPoint> points = circlePoints(centre, radius, circleSegments(radius + width / 2));
    polyline(points, PathEnds::Closed, width, color);
}

void ShapeTessellator::disc(SDL_FPoint centre, float radius, SDL_Color color) {
    if (!(radius > 0) || color.a == 0 || !std::isfinite(centre.x) || !std::isfinite(centre.y)) {
        return;
    }
    const int segments = circleSegments(radius);
    // The fade straddles the radius, half a pixel in and half out. At radius 0.5 or less the solid
    // core shrinks to the centre point.
    const float core = std::max(radius - 0.5f, 0.0f);
    const float outer = radius + 0.5f;
    // A disc smaller than a pixel shows as a faint dot rather than a full-strength one.
    const SDL_Color inner = radius < 0.5f ? scaledAlpha(color, radius * 2) : color;
    const SDL_Color edge = scaledAlpha(color, 0);

    const int middle = mesh_.addVertex(centre.x, centre.y, inner);
    // Vertices go in pairs from here, core then outer, so segment i has its core at first + 2 * i
    // and its outer vertex one further on.
    const int first = static_cast<int>(mesh_.vertices().size());
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        const auto c = static_cast<float>(std::cos(angle));
        const auto s = static_cast<float>(std::sin(angle));
        mesh_.addVertex(centre.x + core * c, centre.y + core * s, inner);
        mesh_.addVertex(centre.x + outer * c, centre.y + outer * s, edge);
    }
    for (int i = 0; i < segments; ++i) {
        const int coreHere = first + 2 * i;
        const int coreNext = first + 2 * ((i + 1) % segments);
        mesh_.addTriangle(middle, coreHere, coreNext);
        mesh_.addQuad(coreHere, coreNext, coreNext + 1, coreHere + 1);
    }
}

void ShapeTessellator::filledPolygon(std::span<const SDL_FPoint> input, SDL_Color color) {
    if (color.a == 0) {
        return;
    }
    // The triangles' indices refer to this cleaned list, so the same list must supply the
    // vertices.
    const std::vector<SDL_FPoint> points = withoutRepeats(input, PathEnds::Closed);
    const auto triangles = PolygonTriangulator::triangulate(points);
    if (triangles.empty()) {
        return;
    }
    const int first = static_cast<int>(mesh_.vertices().size());
    for (SDL_FPoint p : points) {
        mesh_.addVertex(p.x, p.y, color);
    }
    for (const auto& t : triangles) {
        mesh_.addTriangle(first + t[0], first + t[1], first + t[2]);
    }
    // The fringe goes outwards only, so it never blends twice over the fill. Which side is out follows
    // from the winding: with a positive area the left normal points inside.
    double area = 0;
    // Sums twice the signed area; only its sign is used. The square (0,0), (1,0), (1,1), (0,1)
    // gives 2, and its first edge has the left normal (0,1), which points inside, so the fringe
    // takes offset -1.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SDL_FPoint a = points[i];
        const SDL_FPoint b = points[(i + 1) % points.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    const float outwards = area > 0 ? -1.0f : 1.0f;
    const std::array<ProfilePoint, 2> fringe{ProfilePoint{0, 1}, ProfilePoint{outwards, 0}};
    strip(points, PathEnds::Closed, fringe, color);
}

void ShapeTessellator::gradientFan(SDL_FPoint centre, std::span<const SDL_FPoint> rim,
                                   std::span<const SDL_Color> colors) {
    // The fan is not closed by itself: a full circle needs its first rim point repeated at the
    // end.
    if (rim.size() < 2 || colors.size() != rim.size()) {
        return;
    }
    int previous = mesh_.addVertex(rim[0].x, rim[0].y, colors[0]);
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        // The centre gets a fresh vertex per triangle, in the colour of that triangle's first rim
        // point. One shared centre would pull the whole fan towards a single colour.
        const int hub = mesh_.addVertex(centre.x, centre.y, colors[i]);
        const int next = mesh_.addVertex(rim[i + 1].x, rim[i + 1].y, colors[i + 1]);
        mesh_.addTriangle(hub, previous, next);
        previous = next;
    }
}

void ShapeTessellator::quad(float x0, float y0, float x1, float y1, SDL_Color color) {
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const int a = mesh_.addVertex(x0, y0, color);
    const int b = mesh_.addVertex(x1, y0, color);
    const int c = mesh_.addVertex(x1, y1, color);
    const int d = mesh_.addVertex(x0, y1, color);
    mesh_.addQuad(a, b, c, d);
}

void ShapeTessellator::rect(SDL_FPoint min, SDL_FPoint max, SDL_Color fill, SDL_Color border,
                            float borderWidth) {
    const float x0 = std::min(min.x, max.x), x1 = std::max(min.x, max.x);
    const float y0 = std::min(min.y, max.y), y1 = std::max(min.y, max.y);
    if (fill.a > 0) {
        quad(x0, y0, x1, y1, fill);
    }
    if (border.a == 0 || !(borderWidth > 0)) {
        return;
    }
    // The border lies inside the rectangle and is held to half the shorter side, so opposite
    // strips never cross. A 10 by 4 rectangle with border 3 gets 2: the top and bottom strips fill
    // it, and the side strips have no height, so quad drops them.
    const float b = std::min({borderWidth, (x1 - x0) / 2, (y1 - y0) / 2});
    quad(x0, y0, x1, y0 + b, border);
    quad(x0, y1 - b, x1, y1, border);
    // The side strips stop short of the top and bottom ones, so a translucent border does not
    // blend twice at the corners.
    quad(x0, y0 + b, x0 + b, y1 - b, border);
    quad(x1 - b, y0 + b, x1, y1 - b, border);
}

} // namespace radarline
