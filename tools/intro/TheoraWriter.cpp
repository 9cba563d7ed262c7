/*
 * Turns RGBA frames into Ogg Theora bytes held in memory. The constructor sets up the encoder and
 * the Ogg stream and writes the headers, so there are bytes before the first frame. After that,
 * each added frame is converted into three planes, encoded into packets, and gathered into pages
 * that are appended to the output. Frames must come in display order with the final one flagged,
 * since later ones are refused. A setup failure is kept and returned for every frame.
 */
#include "intro/TheoraWriter.h"

#include "platform/video/YCbCr.h"

namespace radarline {

namespace {

constexpr int kMacroBlock = 16;

// Integer division drops the remainder: 360 in steps of 16 gives 375 / 16 = 23, so 368, while 640
// stays 640.
int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

} // namespace

TheoraWriter::TheoraWriter(Settings settings) : settings_(settings) {
    // Odd sizes are refused because the chroma loop in convert() reads pixels in pairs of rows and
    // columns.
    if (settings_.width <= 0 || settings_.height <= 0 || settings_.width % 2 != 0 ||
        settings_.height % 2 != 0) {
        error_ = "the clip's size must be even and positive";
        return;
    }
    th_info_init(&info_);
    // Theora codes whole macro blocks; the picture is the top-left part of the frame.
    info_.frame_width = static_cast<ogg_uint32_t>(roundUp(settings_.width, kMacroBlock));
    info_.frame_height = static_cast<ogg_uint32_t>(roundUp(settings_.height, kMacroBlock));
    info_.pic_width = static_cast<ogg_uint32_t>(settings_.width);
    info_.pic_height = static_cast<ogg_uint32_t>(settings_.height);
    info_.pic_x = 0;
    info_.pic_y = 0;
    info_.fps_numerator = static_cast<ogg_uint32_t>(settings_.framesPerSecond);
    info_.fps_denominator = 1;
    info_.aspect_numerator = 1;
    info_.aspect_denominator = 1;
    info_.colorspace = TH_CS_UNSPECIFIED;
    info_.pixel_fmt = TH_PF_420;
    // With no target bitrate, the encoder works to the quality index instead.
    info_.target_bitrate = 0;
    info_.quality = settings_.quality;
    // Room for the key frame interval asked for.
    int shift = 0;
    // Finds the smallest power of two that holds the interval: 64 gives 6, 65 gives 7. A granule
    // position counts the frames since the last key frame in that many low bits.
    while ((1 << shift) < settings_.keyFrameInterval) {
        ++shift;
    }
    info_.keyframe_granule_shift = shift;
    encoder_ = th_encode_alloc(&info_);
    if (encoder_ == nullptr) {
        error_ = "libtheora refused the clip's settings";
        return;
    }
    auto interval = static_cast<ogg_uint32_t>(settings_.keyFrameInterval);
    th_encode_ctl(encoder_, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, &interval, sizeof(interval));

    // One stream in the file, always numbered the same: the same frames make the same bytes.
    ogg_stream_init(&stream_, 0x52444c4e);
    streamOpen_ = true;
    th_comment comment;
    th_comment_init(&comment);
    // libtheora takes the tag as writable strings, though it only copies them.
    char tag[] = "TITLE";
    char title[] = "Radarline: how to play";
    th_comment_add_tag(&comment, tag, title);
    ogg_packet packet;
    bool first = true;
    // The headers must be drained before any frame goes in. Each packet's data belongs to the
    // encoder, and ogg_stream_packetin copies it, so one packet variable serves them all.
    while (th_encode_flushheader(encoder_, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream_, &packet);
        if (first) {
            // The identifying header has a page of its own, as players expect.
            writePages(true);
            first = false;
        }
    }
    // Ends the header pages here, so that the first frame's data starts on a fresh page.
    writePages(true);
    th_comment_clear(&comment);

    for (int plane = 0; plane < 3; ++plane) {
        const int shiftBy = plane == 0 ? 0 : 1;
        // Planes cover the whole coded frame: 640x360 needs 640x368 luma and 320x184 chroma. The
        // fill is video black, and convert() writes only the picture, so the padding keeps it.
        planes_[plane].assign(static_cast<std::size_t>(info_.frame_width >> shiftBy) *
                                  (info_.frame_height >> shiftBy),
                              plane == 0 ? 16 : 128);
    }
}

// An early return in the constructor leaves the encoder null and the stream unopened, hence the
// two checks.
TheoraWriter::~TheoraWriter() {
    if (encoder_ != nullptr) {
        th_encode_free(encoder_);
    }
    if (streamOpen_) {
        ogg_stream_clear(&stream_);
    }
    th_info_clear(&info_);
}

void TheoraWriter::writePages(bool flush) {
    ogg_page page;
    // Without a flush, libogg gives a page only once enough data has gathered; a flush forces out
    // what remains. A page points into the stream's own storage, so it is copied at once.
    while ((flush ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) != 0) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }
}

void TheoraWriter::convert(const std::vector<std::uint8_t>& rgba) {
    const int width = settings_.width;
    const int height = settings_.height;
    // Rows are spaced by the coded width, not the picture's: a width of 650 has a luma stride of
    // 656 and a chroma stride of 328.
    const auto lumaStride = static_cast<int>(info_.frame_width);
    const int chromaStride = lumaStride / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            const YCbCr c = toYCbCr({rgba[at], rgba[at + 1], rgba[at + 2]});
            planes_[0][static_cast<std::size_t>(y) * lumaStride + x] = c.y;
        }
    }
    // Each chroma sample stands for a 2x2 block: the mean of its four colours, converted once.
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const std::size_t at = (static_cast<std::size_t>(y + dy) * width + x + dx) * 4;
                    for (int channel = 0; channel < 3; ++channel) {
                        sum[channel] += rgba[at + channel];
                    }
                }
            }
            // Adding 2 rounds to nearest: a sum of 10 gives 3, and the largest, 1020, still gives
            // 255.
            const YCbCr c = toYCbCr({static_cast<std::uint8_t>((sum[0] + 2) / 4),
                                     static_cast<std::uint8_t>((sum[1] + 2) / 4),
                                     static_cast<std::uint8_t>((sum[2] + 2) / 4)});
            const std::size_t at = static_cast<std::size_t>(y / 2) * chromaStride + x / 2;
            planes_[1][at] = c.cb;
            planes_[2][at] = c.cr;
        }
    }
}

std::optional<std::string> TheoraWriter::add(const std::vector<std::uint8_t>& rgba, bool last) {
    if (error_) {
        return error_;
    }
    if (ended_) {
        return "the clip has ended";
    }
    // Checked before convert(), which indexes by the settings alone. A refused frame leaves the
    // encoder untouched.
    if (rgba.size() != static_cast<std::size_t>(settings_.width) * settings_.height * 4) {
        return "a frame of the wrong size";
    }
    convert(rgba);
    th_ycbcr_buffer buffer;
    for (int plane = 0; plane < 3; ++plane) {
        const int shiftBy = plane == 0 ? 0 : 1;
        buffer[plane].width = static_cast<int>(info_.frame_width >> shiftBy);
        buffer[plane].height = static_cast<int>(info_.frame_height >> shiftBy);
        buffer[plane].stride = buffer[plane].width;
        buffer[plane].data = planes_[plane].data();
    }
    if (th_encode_ycbcr_in(encoder_, buffer) != 0) {
        return "libtheora refused a frame";
    }
    ogg_packet packet;
    // The flag lets the encoder mark the final packet as the end of the stream.
    while (th_encode_packetout(encoder_, last ? 1 : 0, &packet) > 0) {
        ogg_stream_packetin(&stream_, &packet);
    }
    // Before the last frame, packets may wait in the stream for a full page, so the output can lag
    // behind the frames added.
    writePages(last);
    ended_ = last;
    return std::nullopt;
}

} // namespace radarline
