#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace radarline {

// One opened video clip, decoded frame by frame in order.
class VideoStream {
public:
    virtual ~VideoStream() = default;
    virtual float framesPerSecond() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // How many frames the whole clip holds; 0 where the file does not tell.
    virtual std::int64_t frameCount() const { return 0; }
    // Decodes the next frame into `out` (its serial is the caller's business). False at the end of the
    // clip, or where the rest of it cannot be decoded.
    virtual bool nextFrame(Picture& out) = 0;
};

// Implemented by a backend that can decode the game's video format (Ogg Theora). A build without one
// still runs: a video that cannot be opened simply ends at once.
class VideoCodec {
public:
    virtual ~VideoCodec() = default;
    // The stream, or null with the reason in `error`.
    virtual std::unique_ptr<VideoStream> open(std::shared_ptr<const std::vector<std::uint8_t>> file,
                                              std::string& error) = 0;
};

} // namespace radarline
