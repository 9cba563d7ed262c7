/*
 * Adds up, over many frames, how many pixels each kind of draw item covers inside the redrawn
 * rectangles, and turns the sums into log lines. add() clips each item's box to those rectangles
 * and adds the pixels to a row named by describe(), with layers as single pictures in one map and
 * their items in another. report() divides the sums by the number of frames and sorts both maps
 * into one list.
 */
#include "platform/sdl/OverdrawCount.h"

#include <algorithm>
#include <cstdio>

namespace radarline {

namespace {

// The text is the key of a row, so items that give the same text are summed together, for instance
// all under "disc 0,255,0,128 add". snprintf cuts the text to the buffer.
std::string describe(const DrawItem& item) {
    char name[96];
    const auto colour = [&name](const char* kind, Color c, Blend blend) {
        std::snprintf(name, sizeof name, "%s %d,%d,%d,%d%s", kind, c.r, c.g, c.b, c.a,
                      blend == Blend::Add ? " add" : "");
        return std::string(name);
    };
    if (const auto* line = std::get_if<DrawLine>(&item)) {
        return colour("line", line->color, line->blend);
    }
    if (const auto* circle = std::get_if<DrawCircle>(&item)) {
        return colour(circle->width <= 0 ? "disc" : "ring", circle->color, circle->blend);
    }
    if (const auto* polygon = std::get_if<DrawPolygon>(&item)) {
        return colour(polygon->filled ? "polygon" : "outline", polygon->color, polygon->blend);
    }
    if (const auto* fan = std::get_if<DrawGradientFan>(&item)) {
        // A fan goes by its first colour alone, so fans that differ only in later colours share a
        // row; one without colours takes the default Color.
        return colour("fan", fan->colors.empty() ? Color{} : fan->colors.front(), fan->blend);
    }
    if (const auto* rect = std::get_if<DrawRect>(&item)) {
        return colour("rect", rect->fill, Blend::Alpha);
    }
    if (std::holds_alternative<DrawText>(item)) {
        return "text";
    }
    if (std::holds_alternative<DrawImage>(item)) {
        return "image";
    }
    return "layer mark";
}

} // namespace

void OverdrawCount::add(const DrawList& list, std::span<const PixelRect> bounds,
                        std::span<const PixelRect> redrawn) {
    ++frames_;
    for (const PixelRect& rect : redrawn) {
        redrawn_ += static_cast<double>(rect.area());
    }
    // A pixel lying in two of the rectangles counts twice, here as in redrawn_, so the two sums
    // stay comparable.
    const auto inside = [&redrawn](const PixelRect& box) {
        long long pixels = 0;
        for (const PixelRect& rect : redrawn) {
            pixels += PixelRect{std::max(rect.left, box.left), std::max(rect.top, box.top),
                                std::min(rect.right, box.right), std::min(rect.bottom, box.bottom)}
                          .area();
        }
        return static_cast<double>(pixels);
    };
    // A layer kept in a texture is shown as one picture over the union of its items' boxes: that is
    // what it fills. Its items are listed too, apart, as what drawing them straight would fill.
    PixelRect layer{};
    bool inLayer = false;
    // Numbered afresh in each call, so "layer 1" gathers the first layer of each frame, whichever
    // one that is.
    int layers = 0;
    const auto count = [](std::map<std::string, double>& rows, const std::string& name, double pixels) {
        if (pixels > 0) {
            rows[name] += pixels;
        }
    };
    // bounds runs parallel to the items, entry i belonging to item i; the shorter of the two ends
    // the loop.
    for (std::size_t i = 0; i < list.items.size() && i < bounds.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (std::holds_alternative<DrawLayerBegin>(item)) {
            inLayer = true;
            layer = {};
            continue;
        }
        if (std::holds_alternative<DrawLayerEnd>(item)) {
            inLayer = false;
            // The union is complete only at the end mark, after the boxes of the layer's items
            // have been joined.
            count(filled_, "layer " + std::to_string(++layers), inside(layer));
            continue;
        }
        if (inLayer) {
            layer = layer.united(bounds[i]);
            count(inLayers_, describe(item) + " (in a layer)", inside(bounds[i]));
        } else {
            count(filled_, describe(item), inside(bounds[i]));
        }
    }
}

std::vector<std::string> OverdrawCount::report(std::size_t rows) const {
    std::vector<std::pair<double, std::string>> sorted;
    double total = 0;
    // Only filled_ enters the total. Adding inLayers_ as well would count a layer once as a
    // picture and again by its items.
    for (const auto& [name, pixels] : filled_) {
        sorted.emplace_back(pixels, name);
        total += pixels;
    }
    for (const auto& [name, pixels] : inLayers_) {
        sorted.emplace_back(pixels, name);
    }
    // Sorting through reverse iterators puts the largest sum first; equal sums come in reverse
    // order of name.
    std::sort(sorted.rbegin(), sorted.rend());
    // At least 1, so a report before the first frame divides by one and prints zeros.
    const double frames = std::max(1, frames_);
    std::vector<std::string> lines;
    char line[160];
    // With 2 frames, 1000 pixels redrawn and 3000 filled, this prints 500, 1500 and 3.00 times.
    std::snprintf(line, sizeof line,
                  "overdraw: %d frames drawn, %.0f pixels drawn again a frame, items' boxes inside them %.0f "
                  "(%.2f times; items in layers apart)",
                  frames_, redrawn_ / frames, total / frames, redrawn_ > 0 ? total / redrawn_ : 0.0);
    lines.emplace_back(line);
    // The limit applies to the item rows alone; the summary line comes on top of it.
    for (std::size_t i = 0; i < sorted.size() && i < rows; ++i) {
        std::snprintf(line, sizeof line, "overdraw: %8.0f %s", sorted[i].first / frames,
                      sorted[i].second.c_str());
        lines.emplace_back(line);
    }
    return lines;
}

} // namespace radarline
