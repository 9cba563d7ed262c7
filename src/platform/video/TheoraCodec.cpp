/*
 * Hands the file straight to TheoraStream::open(), which returns the stream, or null with the
 * reason in error.
 */
#include "platform/video/TheoraCodec.h"

#include "platform/video/TheoraStream.h"

namespace radarline {

std::unique_ptr<VideoStream> TheoraCodec::open(std::shared_ptr<const std::vector<std::uint8_t>> file,
                                               std::string& error) {
    return TheoraStream::open(std::move(file), error);
}

} // namespace radarline
