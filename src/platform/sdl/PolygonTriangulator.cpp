/*
 * Cuts an outline into triangles given as indices into the caller's points. Repeated neighbours
 * are dropped first, outlines with no area return nothing, and the rest is put in
 * counter-clockwise order, which the later turn and inside tests depend on. A ring with no inward
 * turn is fanned at once; otherwise corners are clipped one by one until three are left or no
 * corner can be clipped. The points are never changed: clipping only removes indices from the
 * ring.
 */
#include "platform/sdl/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>

namespace radarline {

namespace {

// Twice the signed area of the triangle, positive when a, b, c turn counter-clockwise: (0,0),
// (4,0), (0,3) gives 4 * 3 - 0 = 12.
float cross(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The shoelace sum over the ring, with the modulo closing it from last point to first. It is added
// up in double to limit rounding before the sign is used.
float signedArea(std::span<const SDL_FPoint> points, const std::vector<int>& ring) {
    double area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const SDL_FPoint a = points[static_cast<std::size_t>(ring[i])];
        const SDL_FPoint b = points[static_cast<std::size_t>(ring[(i + 1) % ring.size()])];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(area / 2);
}

// Inclusive of the edges, so that a point lying on an ear's edge blocks it: clipping such an ear would
// leave a sliver that overlaps the rest.
bool insideTriangle(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    const float d1 = cross(a, b, p);
    const float d2 = cross(b, c, p);
    const float d3 = cross(c, a, p);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

} // namespace

std::vector<PolygonTriangulator::Triangle>
PolygonTriangulator::triangulate(std::span<const SDL_FPoint> points) {
    std::vector<Triangle> triangles;
    std::vector<int> ring;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!ring.empty()) {
            const SDL_FPoint last = points[static_cast<std::size_t>(ring.back())];
            // Compared with the last point kept, not the last one read, so a string of tiny steps
            // still yields a point once it has moved far enough.
            if (std::fabs(last.x - points[i].x) < 1e-4f && std::fabs(last.y - points[i].y) < 1e-4f) {
                continue;
            }
        }
        ring.push_back(static_cast<int>(i));
    }
    // An outline may repeat its start to close itself; the loop removes several such points if
    // need be.
    while (ring.size() > 1) {
        const SDL_FPoint first = points[static_cast<std::size_t>(ring.front())];
        const SDL_FPoint last = points[static_cast<std::size_t>(ring.back())];
        if (std::fabs(last.x - first.x) < 1e-4f && std::fabs(last.y - first.y) < 1e-4f) {
            ring.pop_back();
        } else {
            break;
        }
    }
    if (ring.size() < 3) {
        return triangles;
    }
    // Work on a counter-clockwise ring (in the points' own axes) so that a convex corner has a positive turn.
    bool flat = true;
    for (std::size_t i = 2; i < ring.size() && flat; ++i) {
        flat = std::fabs(cross(points[static_cast<std::size_t>(ring[0])],
                               points[static_cast<std::size_t>(ring[1])],
                               points[static_cast<std::size_t>(ring[i])])) < 1e-6f;
    }
    if (flat) {
        return triangles; // all on one line: nothing to fill
    }
    if (signedArea(points, ring) < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    // Holds the ring by reference, so after an erase it wraps at the new size.
    auto at = [&](std::size_t i) { return points[static_cast<std::size_t>(ring[i % ring.size()])]; };

    // Most shapes (discs, sectors, buttons) are convex: a fan is right for them and costs no search.
    bool convex = true;
    for (std::size_t i = 0; i < ring.size() && convex; ++i) {
        convex = cross(at(i), at(i + 1), at(i + 2)) >= 0;
    }
    if (convex) {
        // A counter-clockwise square gives {0,1,2} and {0,2,3}: two triangles fewer than there are
        // corners.
        for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
            triangles.push_back({ring[0], ring[i], ring[i + 1]});
        }
        return triangles;
    }

    // Counts corners rejected in a row since the last removal. Once it reaches the ring's size,
    // every corner has failed and the search ends instead of looping forever.
    std::size_t misses = 0;
    std::size_t index = 0;
    while (ring.size() > 3 && misses < ring.size()) {
        const std::size_t i0 = index % ring.size();
        const std::size_t i1 = (index + 1) % ring.size();
        const std::size_t i2 = (index + 2) % ring.size();
        const SDL_FPoint a = at(i0), b = at(i1), c = at(i2);
        const float turn = cross(a, b, c);
        if (std::fabs(turn) < 1e-6f) {
            // A collinear middle point adds no area; dropping it keeps the ring simple.
            ring.erase(ring.begin() + static_cast<long>(i1));
            misses = 0;
            continue;
        }
        // A negative turn is an inward corner, whose triangle lies outside the shape there.
        bool ear = turn > 0;
        for (std::size_t k = 0; ear && k < ring.size(); ++k) {
            if (k == i0 || k == i1 || k == i2) {
                continue;
            }
            const SDL_FPoint p = at(k);
            // A ring may pass through the same place twice. Such a twin lies on the triangle's
            // edge and would otherwise block the ear by the inclusive test.
            const bool sharesCorner =
                (p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y);
            if (!sharesCorner && insideTriangle(p, a, b, c)) {
                ear = false;
            }
        }
        if (ear) {
            // For (0,0), (4,0), (1,1), (0,4) the first corner tried turns by 4 and (0,4) is
            // outside it, so {0,1,2} is cut and {0,2,3} remains for the end.
            triangles.push_back({ring[i0], ring[i1], ring[i2]});
            ring.erase(ring.begin() + static_cast<long>(i1));
            misses = 0;
        } else {
            ++index;
            ++misses;
        }
    }
    // Three corners are the normal end, skipped if they have no area. More than three means no ear
    // was found, and the remainder is fanned.
    if (ring.size() == 3) {
        if (std::fabs(cross(at(0), at(1), at(2))) >= 1e-6f) {
            triangles.push_back({ring[0], ring[1], ring[2]});
        }
    } else {
        for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
            triangles.push_back({ring[0], ring[i], ring[i + 1]});
        }
    }
    return triangles;
}

} // namespace radarline
