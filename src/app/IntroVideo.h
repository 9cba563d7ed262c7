#pragma once

#include "engine/video/VideoCodec.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace radarline {

// The video decoder of this build, or null in a build made without one.
std::unique_ptr<VideoCodec> makeVideoCodec();
// The intro clip embedded into this build, or null in a build without video.
std::shared_ptr<const std::vector<std::uint8_t>> introVideoClip();

} // namespace radarline
