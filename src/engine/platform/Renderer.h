#pragma once

#include "engine/render/DrawList.h"

namespace radarline {

// Implemented by a backend: shows a frame's draw list.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const DrawList& list, int screenWidth, int screenHeight) = 0;
};

} // namespace radarline
