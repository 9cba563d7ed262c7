#pragma once

#include "engine/scene/Component.h"

namespace radarline {

class WorldPainter;

// A component that shows in the world through the main camera: shapes, particles. The render system
// draws the drawables of live objects by (sortingOrder, object creation order).
class WorldDrawable : public Component {
public:
    // Higher draws later, over lower ones.
    int sortingOrder = 0;
    bool visible = true;

    virtual void draw(WorldPainter& painter) const = 0;

protected:
    WorldDrawable() = default;
    WorldDrawable(const WorldDrawable&) = default;
};

} // namespace radarline
