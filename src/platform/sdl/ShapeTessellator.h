#pragma once

#include "platform/sdl/TriangleMesh.h"

#include <SDL.h>

#include <span>

namespace radarline {

// Turns vector shapes into triangles. Edges get a one-pixel fringe that fades to transparent, which
// reads as anti-aliasing on every renderer, the software one included, without multisampling.
// Everything is in SDL's pixel space (y down).
// Whether a path's last point joins back to its first.
enum class PathEnds { Open, Closed };

class ShapeTessellator {
public:
    explicit ShapeTessellator(TriangleMesh& mesh) : mesh_(mesh) {}

    void line(SDL_FPoint from, SDL_FPoint to, float width, SDL_Color color);
    void disc(SDL_FPoint centre, float radius, SDL_Color color);
    void ring(SDL_FPoint centre, float radius, float width, SDL_Color color);
    void polyline(std::span<const SDL_FPoint> points, PathEnds ends, float width, SDL_Color color);
    void filledPolygon(std::span<const SDL_FPoint> points, SDL_Color color);
    // A fan from `centre` to the rim points, coloured per rim point; no fringe, so pieces never overlap.
    void gradientFan(SDL_FPoint centre, std::span<const SDL_FPoint> rim, std::span<const SDL_Color> colors);
    // Axis-aligned; the border lies inside the rectangle.
    void rect(SDL_FPoint min, SDL_FPoint max, SDL_Color fill, SDL_Color border, float borderWidth);

    // Enough sides that the polygon strays from the true circle by under a quarter pixel.
    static int circleSegments(float radius);

private:
    struct ProfilePoint {
        float offset;
        float alpha;
    };
    // A strip along the points, whose cross-section runs through `profile` (offsets along the left normal).
    void strip(std::span<const SDL_FPoint> points, PathEnds ends, std::span<const ProfilePoint> profile,
               SDL_Color color);
    void quad(float x0, float y0, float x1, float y1, SDL_Color color);

    TriangleMesh& mesh_;
};

} // namespace radarline
