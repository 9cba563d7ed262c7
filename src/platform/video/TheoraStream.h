#pragma once

#include "engine/video/VideoCodec.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace radarline {

// An Ogg Theora clip decoded from a file held in memory. The first Theora stream in the file is
// played; any other stream (sound, say) is skipped. Frames come out as RGBA, cropped to the picture.
class TheoraStream : public VideoStream {
public:
    // The stream, or null with the reason in `error` when the file holds no readable Theora video.
    static std::unique_ptr<TheoraStream> open(std::shared_ptr<const std::vector<std::uint8_t>> file,
                                              std::string& error);
    ~TheoraStream() override;
    TheoraStream(const TheoraStream&) = delete;
    TheoraStream& operator=(const TheoraStream&) = delete;

    float framesPerSecond() const override;
    int width() const override { return static_cast<int>(info_.pic_width); }
    int height() const override { return static_cast<int>(info_.pic_height); }
    std::int64_t frameCount() const override { return frameCount_; }
    bool nextFrame(Picture& out) override;

private:
    explicit TheoraStream(std::shared_ptr<const std::vector<std::uint8_t>> file);
    std::string readHeaders();
    // The frames of the video stream, from the position of its last page that ends a frame.
    std::int64_t countFrames() const;
    // The next packet of the video stream, or false at the end of the file.
    bool nextPacket(ogg_packet& packet);
    // Feeds the next piece of the file to the Ogg reader; false once it has all been fed.
    bool feed();
    void convert(Picture& out) const;

    std::shared_ptr<const std::vector<std::uint8_t>> file_;
    std::size_t fed_ = 0;
    ogg_sync_state sync_{};
    ogg_stream_state stream_{};
    bool streamOpen_ = false;
    th_info info_{};
    th_comment comment_{};
    th_setup_info* setup_ = nullptr;
    th_dec_ctx* decoder_ = nullptr;
    // The first frame, decoded while the headers were read and not yet handed out.
    bool pendingFrame_ = false;
    th_ycbcr_buffer frame_{};
    bool failed_ = false;
    std::int64_t frameCount_ = 0;
};

} // namespace radarline
