#include "platform/video/TheoraStream.h"

#include "platform/video/YCbCr.h"

#include <cstring>

namespace radarline {

namespace {

// The file goes to the Ogg reader in pieces of this size, as a stream read from a disc would.
constexpr std::size_t kFeedBytes = 4096;
// Larger pictures are refused before any frame memory is taken: the game's clips are far smaller, and a
// damaged header could otherwise ask for gigabytes.
constexpr std::uint32_t kMaxSide = 4096;
// An info, a comment and a setup header come before the first frame.
constexpr int kHeaderCount = 3;

} // namespace

TheoraStream::TheoraStream(std::shared_ptr<const std::vector<std::uint8_t>> file) : file_(std::move(file)) {
    ogg_sync_init(&sync_);
    th_info_init(&info_);
    th_comment_init(&comment_);
}

TheoraStream::~TheoraStream() {
    if (decoder_ != nullptr) {
        th_decode_free(decoder_);
    }
    th_setup_free(setup_);
    th_comment_clear(&comment_);
    th_info_clear(&info_);
    if (streamOpen_) {
        ogg_stream_clear(&stream_);
    }
    ogg_sync_clear(&sync_);
}

std::unique_ptr<TheoraStream> TheoraStream::open(std::shared_ptr<const std::vector<std::uint8_t>> file,
                                                 std::string& error) {
    if (!file || file->empty()) {
        error = "the video file is empty";
        return nullptr;
    }
    std::unique_ptr<TheoraStream> stream(new TheoraStream(std::move(file)));
    error = stream->readHeaders();
    if (!error.empty()) {
        return nullptr;
    }
    stream->frameCount_ = stream->countFrames();
    return stream;
}

std::int64_t TheoraStream::countFrames() const {
    // A reader of its own over the whole file: the one that decodes has only reached the first frame.
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_int64_t last = -1;
    std::size_t fed = 0;
    ogg_page page;
    while (true) {
        const int found = ogg_sync_pageout(&sync, &page);
        if (found > 0) {
            if (ogg_page_serialno(&page) == stream_.serialno && ogg_page_granulepos(&page) >= 0) {
                last = ogg_page_granulepos(&page);
            }
            continue;
        }
        if (found < 0) {
            continue;
        }
        if (fed >= file_->size()) {
            break;
        }
        const std::size_t count = std::min(kFeedBytes * 16, file_->size() - fed);
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(count));
        if (buffer == nullptr) {
            break;
        }
        std::memcpy(buffer, file_->data() + fed, count);
        ogg_sync_wrote(&sync, static_cast<long>(count));
        fed += count;
    }
    ogg_sync_clear(&sync);
    if (last < 0 || decoder_ == nullptr) {
        return 0;
    }
    // th_granule_frame numbers frames from 0.
    const ogg_int64_t index = th_granule_frame(decoder_, last);
    return index < 0 ? 0 : static_cast<std::int64_t>(index) + 1;
}

float TheoraStream::framesPerSecond() const {
    if (info_.fps_numerator == 0 || info_.fps_denominator == 0) {
        return 0;
    }
    return static_cast<float>(static_cast<double>(info_.fps_numerator) / info_.fps_denominator);
}

bool TheoraStream::feed() {
    if (fed_ >= file_->size()) {
        return false;
    }
    const std::size_t count = std::min(kFeedBytes, file_->size() - fed_);
    char* buffer = ogg_sync_buffer(&sync_, static_cast<long>(count));
    if (buffer == nullptr) {
        return false;
    }
    std::memcpy(buffer, file_->data() + fed_, count);
    ogg_sync_wrote(&sync_, static_cast<long>(count));
    fed_ += count;
    return true;
}

std::string TheoraStream::readHeaders() {
    int headers = 0;
    ogg_page page;
    while (true) {
        const int found = ogg_sync_pageout(&sync_, &page);
        if (found == 0) {
            if (feed()) {
                continue;
            }
            if (headers >= kHeaderCount && setup_ != nullptr) {
                break;
            }
            return headers == 0 ? "the file holds no Theora video" : "the video file ends in its headers";
        }
        if (found < 0) {
            // Bytes that are not a page; the reader has skipped them and looks on.
            continue;
        }
        if (!streamOpen_) {
            // Only a stream's first page can show that it is Theora; the others are not ours.
            if (ogg_page_bos(&page) == 0) {
                continue;
            }
            ogg_stream_init(&stream_, ogg_page_serialno(&page));
            streamOpen_ = true;
        } else if (ogg_page_serialno(&page) != stream_.serialno) {
            continue;
        }
        ogg_stream_pagein(&stream_, &page);

        ogg_packet packet;
        int got = 0;
        while ((got = ogg_stream_packetout(&stream_, &packet)) != 0) {
            if (got < 0) {
                continue;
            }
            const int read = th_decode_headerin(&info_, &comment_, &setup_, &packet);
            if (read == TH_ENOTFORMAT && headers == 0) {
                // Another kind of stream first; the Theora one may come next.
                ogg_stream_clear(&stream_);
                streamOpen_ = false;
                break;
            }
            if (read < 0) {
                return "the video's headers are damaged";
            }
            if (read > 0) {
                ++headers;
                continue;
            }
            // The first frame: the headers are complete.
            if (info_.pic_width == 0 || info_.pic_height == 0 || info_.frame_width > kMaxSide ||
                info_.frame_height > kMaxSide) {
                return "the video's picture is " + std::to_string(info_.pic_width) + "x" +
                       std::to_string(info_.pic_height) + ", which the game does not play";
            }
            if (info_.pixel_fmt == TH_PF_RSVD) {
                return "the video's pixel format is unknown";
            }
            decoder_ = th_decode_alloc(&info_, setup_);
            if (decoder_ == nullptr) {
                return "the video's headers are damaged";
            }
            // Decoded now, while the packet's bytes are still the reader's current ones.
            const int decoded = th_decode_packetin(decoder_, &packet, nullptr);
            if (decoded < 0) {
                return "the video's first frame is damaged";
            }
            pendingFrame_ = true;
            return {};
        }
    }
    // Headers and no frame at all: a clip that ends at once.
    decoder_ = th_decode_alloc(&info_, setup_);
    return decoder_ == nullptr ? "the video's headers are damaged" : std::string{};
}

bool TheoraStream::nextPacket(ogg_packet& packet) {
    while (true) {
        const int got = ogg_stream_packetout(&stream_, &packet);
        if (got > 0) {
            return true;
        }
        if (got < 0) {
            // A gap in the stream: the packets after it still decode.
            continue;
        }
        ogg_page page;
        int found = 0;
        while ((found = ogg_sync_pageout(&sync_, &page)) != 1) {
            if (found == 0 && !feed()) {
                return false;
            }
        }
        if (ogg_page_serialno(&page) == stream_.serialno) {
            ogg_stream_pagein(&stream_, &page);
        }
    }
}

bool TheoraStream::nextFrame(Picture& out) {
    if (failed_ || decoder_ == nullptr) {
        return false;
    }
    if (!pendingFrame_) {
        ogg_packet packet;
        if (!nextPacket(packet)) {
            return false;
        }
        // A dropped frame (TH_DUPFRAME) shows the last picture again, which the decoder still holds.
        if (th_decode_packetin(decoder_, &packet, nullptr) < 0) {
            failed_ = true;
            return false;
        }
    }
    pendingFrame_ = false;
    if (th_decode_ycbcr_out(decoder_, frame_) != 0) {
        failed_ = true;
        return false;
    }
    convert(out);
    return true;
}

void TheoraStream::convert(Picture& out) const {
    // Chroma planes are halved across (4:2:0 and 4:2:2) and down (4:2:0 only).
    const int acrossShift = (info_.pixel_fmt & 1) == 0 ? 1 : 0;
    const int downShift = (info_.pixel_fmt & 2) == 0 ? 1 : 0;
    const int left = static_cast<int>(info_.pic_x);
    const int top = static_cast<int>(info_.pic_y);
    out.width = width();
    out.height = height();
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    std::uint8_t* pixel = out.rgba.data();
    for (int row = 0; row < out.height; ++row) {
        const int y = top + row;
        const unsigned char* luma = frame_[0].data + static_cast<std::ptrdiff_t>(y) * frame_[0].stride;
        const unsigned char* blue =
            frame_[1].data + static_cast<std::ptrdiff_t>(y >> downShift) * frame_[1].stride;
        const unsigned char* red =
            frame_[2].data + static_cast<std::ptrdiff_t>(y >> downShift) * frame_[2].stride;
        for (int column = 0; column < out.width; ++column) {
            const int x = left + column;
            const Rgb rgb = toRgb({luma[x], blue[x >> acrossShift], red[x >> acrossShift]});
            pixel[0] = rgb.r;
            pixel[1] = rgb.g;
            pixel[2] = rgb.b;
            pixel[3] = 255;
            pixel += 4;
        }
    }
}

} // namespace radarline
