/*
 * Chooses at compile time between a Theora decoder with the embedded clip and null for both, so
 * callers can test either result for video support.
 */
#include "app/IntroVideo.h"

#ifdef RADARLINE_VIDEO
#include "platform/video/TheoraCodec.h"

#include <span>

namespace radarline::embedded {
extern const std::span<const unsigned char> kIntroVideo;
}
#endif

namespace radarline {

std::unique_ptr<VideoCodec> makeVideoCodec() {
#ifdef RADARLINE_VIDEO
    return std::make_unique<TheoraCodec>();
#else
    return nullptr;
#endif
}

std::shared_ptr<const std::vector<std::uint8_t>> introVideoClip() {
#ifdef RADARLINE_VIDEO
    // Each call copies the whole clip into a new vector.
    return std::make_shared<const std::vector<std::uint8_t>>(embedded::kIntroVideo.begin(),
                                                             embedded::kIntroVideo.end());
#else
    return nullptr;
#endif
}

} // namespace radarline
