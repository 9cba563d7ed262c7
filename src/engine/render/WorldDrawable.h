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
    // Its picture seldom changes (a scope's rings and ticks): the render system marks what it draws as
    // a layer, which a backend may keep in a texture and show again while it stays the same.
    bool cacheAsLayer = false;

    virtual void draw(WorldPainter& painter) const = 0;

protected:
    WorldDrawable() = default;
    WorldDrawable(const WorldDrawable&) = default;
};

} // namespace radarline
