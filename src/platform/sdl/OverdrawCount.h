#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace radarline {

// How many pixels each kind of draw item fills a frame inside the rectangles the frame drew again:
// where drawing by changes still spends its fill. An item is counted by its bounds (a fan or a ring
// fills less than its box, so the figures are an upper bound), items of the same kind, colour and
// blending together (every frame's sweep is one row however it turned); a cached layer counts as
// the one picture it is shown as, its items listed apart. Run with RADARLINE_OVERDRAW=1;
// the window writes the rows to its log when it closes.
class OverdrawCount {
public:
    // One drawn frame: its items, the pixels each can touch, and the rectangles drawn again.
    void add(const DrawList& list, std::span<const PixelRect> bounds, std::span<const PixelRect> redrawn);
    // The rows, largest first, each with its mean pixels a frame; the first line sums them up.
    std::vector<std::string> report(std::size_t rows) const;

private:
    std::map<std::string, double> filled_;
    std::map<std::string, double> inLayers_;
    double redrawn_ = 0;
    int frames_ = 0;
};

} // namespace radarline
