#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>

struct _TTF_Font;

namespace radarline {

// The game's font opened at the sizes the frames ask for. Sizes are line heights in whole pixels; each
// (size, bold) pair is opened once and kept while it is among the most recently used.
class FontCache {
public:
    // `fontData` must outlive the cache (the embedded font does).
    explicit FontCache(std::span<const unsigned char> fontData);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // False when the font library or the font data could not be set up; text is then not drawn.
    bool available() const { return available_; }
    // The font whose line height is closest to `lineHeight` pixels, or null.
    _TTF_Font* font(int lineHeight, bool bold);

    static constexpr int kMinLineHeight = 2;
    static constexpr int kMaxLineHeight = 512;

private:
    _TTF_Font* open(int pointSize) const;

    std::span<const unsigned char> fontData_;
    bool ttfStarted_ = false;
    bool available_ = false;
    // Line height per point of size, measured once on the font itself.
    double heightPerPoint_ = 1;
    struct Entry {
        _TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<std::pair<int, bool>, Entry> fonts_;
    std::uint64_t useCounter_ = 0;
};

} // namespace radarline
