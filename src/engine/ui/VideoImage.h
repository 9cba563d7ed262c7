#pragma once

#include "engine/render/Color.h"
#include "engine/ui/UiWidget.h"

namespace radarline {

class VideoPlayer;

// Shows a video player's current frame in its rectangle, letterboxed to keep the picture's shape.
// Before the first frame, or with no picture at all, it shows its background alone.
class VideoImage : public ComponentOf<VideoImage, UiWidget> {
public:
    VideoPlayer* source = nullptr;
    Color background{0, 0, 0, 255};
    Color border{0, 0, 0, 0};
    float borderWidth = 0;

    VideoImage() = default;
    VideoImage(const VideoImage&) = default;

    void visitReferences(ReferenceVisitor& visitor) override { visitor(source); }
    void paint(const UiPaintState& state, DrawList& out) const override;
};

} // namespace radarline
