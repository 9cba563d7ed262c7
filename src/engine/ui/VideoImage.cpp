/*
 * Adds a frame for the widget's whole rectangle, then the player's current picture, if there is
 * one, fitted and centred inside it.
 */
#include "engine/ui/VideoImage.h"

#include "engine/video/VideoPlayer.h"

#include <algorithm>

namespace radarline {

void VideoImage::paint(const UiPaintState& state, DrawList& out) const {
    DrawRect frame;
    frame.min = state.rect.min;
    frame.max = state.rect.max;
    frame.fill = background;
    frame.border = border;
    frame.borderWidth = borderWidth * state.scale;
    out.add(frame);

    const auto picture = source != nullptr ? source->picture() : nullptr;
    if (!picture || picture->empty()) {
        return;
    }
    const float boxW = state.rect.width();
    const float boxH = state.rect.height();
    // The smaller ratio lets the whole picture fit: a 200x100 picture in a 100x100 box gets
    // min(0.5, 1) = 0.5 and becomes 100x50, with 25 pixels free above and below.
    const float scale =
        std::min(boxW / static_cast<float>(picture->width), boxH / static_cast<float>(picture->height));
    const float w = static_cast<float>(picture->width) * scale;
    const float h = static_cast<float>(picture->height) * scale;
    const Vec2 centre = (state.rect.min + state.rect.max) * 0.5f;
    DrawImage image;
    image.min = {centre.x - w / 2, centre.y - h / 2};
    image.max = {centre.x + w / 2, centre.y + h / 2};
    image.picture = picture;
    out.add(image);
}

} // namespace radarline
