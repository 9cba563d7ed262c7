#pragma once

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace radarline {

// Encodes RGBA pictures, one a frame, as an Ogg Theora clip in memory (4:2:0, the colour conversion
// the game's decoder reads back with). Every frame must have the size the writer was made with.
class TheoraWriter {
public:
    struct Settings {
        int width = 640;
        int height = 360;
        int framesPerSecond = 25;
        // Theora's quality index, 0 to 63.
        int quality = 40;
        // At most this many frames between key frames, so that a damaged stretch does not last.
        int keyFrameInterval = 64;
    };

    explicit TheoraWriter(Settings settings);
    ~TheoraWriter();
    TheoraWriter(const TheoraWriter&) = delete;
    TheoraWriter& operator=(const TheoraWriter&) = delete;

    // The reason the encoder could not be set up, if it could not.
    const std::optional<std::string>& error() const { return error_; }

    // Adds a frame: `rgba` is width x height pixels, rows from the top. `last` ends the clip.
    std::optional<std::string> add(const std::vector<std::uint8_t>& rgba, bool last);
    // The clip so far; complete once the last frame is in.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    void writePages(bool flush);
    void convert(const std::vector<std::uint8_t>& rgba);

    Settings settings_;
    th_info info_{};
    th_enc_ctx* encoder_ = nullptr;
    ogg_stream_state stream_{};
    bool streamOpen_ = false;
    bool ended_ = false;
    std::vector<unsigned char> planes_[3];
    std::vector<std::uint8_t> bytes_;
    std::optional<std::string> error_;
};

} // namespace radarline
