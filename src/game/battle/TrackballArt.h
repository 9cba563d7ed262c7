#pragma once

#include "engine/render/Color.h"
#include "engine/render/WorldDrawable.h"

namespace radarline {

// The trackball drawn as a ball seen face on: its outline stays a circle while the meridians and
// parallels on its near side follow the object's rotation in three dimensions, so a drag shows it
// rolling under the thumb.
class TrackballArt : public ComponentOf<TrackballArt, WorldDrawable> {
public:
    float radius = 150;
    Color fill{14, 60, 28, 255};
    Color grid{50, 150, 75, 255};
    Color rim{120, 255, 140, 255};

    void draw(WorldPainter& painter) const override;
};

} // namespace radarline
