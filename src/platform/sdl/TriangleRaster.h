#pragma once

#include "platform/sdl/PixelTarget.h"
#include "platform/sdl/TriangleMesh.h"

namespace radarline {

// How a shape's pixels go onto what is there already (see PixelBlend).
enum class PixelBlendMode { Over, Add };

// Fills a mesh's triangles with their corners' colours run smoothly across them, as OpenGL does: a
// pixel is filled where its centre lies inside, and a centre on an edge two triangles share goes to
// one of them only, so a translucent shape cut into triangles shows no seams. Row by row, only the
// pixels inside are visited: a long thin fringe costs its own pixels, not its bounding box's.
// Draws nothing outside `clip` or the target; triangles with a corner that is not a number are left
// out.
void fillTriangles(const PixelTarget& target, const PixelRect& clip, const TriangleMesh& mesh,
                   PixelBlendMode mode);

} // namespace radarline
