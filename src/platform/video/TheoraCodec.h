#pragma once

#include "engine/video/VideoCodec.h"

namespace radarline {

// The game's video decoder: Ogg Theora through libtheora and libogg.
class TheoraCodec : public VideoCodec {
public:
    std::unique_ptr<VideoStream> open(std::shared_ptr<const std::vector<std::uint8_t>> file,
                                      std::string& error) override;
};

} // namespace radarline
