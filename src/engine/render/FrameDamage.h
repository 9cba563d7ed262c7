#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace radarline {

// Whole pixels of a backend's screen, y down: left and top inside, right and bottom just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    long long area() const { return empty() ? 0 : static_cast<long long>(right - left) * (bottom - top); }
    PixelRect united(const PixelRect& other) const;
    PixelRect clipped(int width, int height) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Which parts of the screen a frame must draw again when the screen still holds the last frame drawn.
// Each item comes with the pixels it can touch. The two frames' items are paired in order, equal with
// equal (a picture also at the same serial); a pixel that no unpaired item touches is covered by the
// same items in the same order in both frames, so it already shows what the new frame would draw there.
// The rest, the places of the items that changed, came, or went, is the damage: a few rectangles.
class FrameDamage {
public:
    // At most this many rectangles: each one is a pass over the frame's items.
    static constexpr std::size_t kMaxRects = 4;

    // The rectangles to draw again for `list` at this size, whose items touch `bounds` (one a item), and
    // which must also draw `extra` again. The whole screen when no frame is remembered, the size or the
    // clear colour changed, or the damage would cover most of it anyway.
    std::vector<PixelRect> damage(const DrawList& list, std::span<const PixelRect> bounds, int width,
                                  int height, std::span<const PixelRect> extra = {}) const;
    // Takes `list` and its bounds as what the screen now shows.
    void remember(const DrawList& list, std::span<const PixelRect> bounds, int width, int height);
    // The screen's content is unknown (it was lost, or drawn by something else): the next frame draws all.
    void forget() { known_ = false; }

private:
    DrawList shown_;
    std::vector<PixelRect> bounds_;
    std::vector<std::uint64_t> serials_;
    int width_ = 0;
    int height_ = 0;
    bool known_ = false;
};

// Joins rectangles that overlap or lie close, then the pairs that cost least to join until at most
// `maxRects` are left; the whole screen when they would cover more than most of it.
std::vector<PixelRect> mergeDamage(std::vector<PixelRect> rects, std::size_t maxRects, int width, int height);

} // namespace radarline
