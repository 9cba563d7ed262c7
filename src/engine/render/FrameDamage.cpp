#include "engine/render/FrameDamage.h"

#include <algorithm>

namespace radarline {

namespace {

// How far ahead the pairing looks for an item that came or went, before it takes the two items at hand
// as both changed.
constexpr std::size_t kLookAhead = 8;
// Rectangles this close are joined: the strip between them costs less than another pass.
constexpr int kNear = 16;
// Damage over this share of the screen is drawn as the whole screen.
constexpr long long kMostPercent = 70;
// More rectangles than this are not worth pairing up one by one: they are taken as one.
constexpr std::size_t kManyRects = 128;

// What a picture holds is told by its serial; other items have none.
std::uint64_t serialOf(const DrawItem& item) {
    const auto* image = std::get_if<DrawImage>(&item);
    return image != nullptr ? shownSerial(*image) : 0;
}

bool near(const PixelRect& a, const PixelRect& b) {
    return a.left <= b.right + kNear && b.left <= a.right + kNear && a.top <= b.bottom + kNear &&
           b.top <= a.bottom + kNear;
}

} // namespace

PixelRect PixelRect::united(const PixelRect& other) const {
    if (empty()) {
        return other;
    }
    if (other.empty()) {
        return *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelRect PixelRect::clipped(int width, int height) const {
    return {std::max(left, 0), std::max(top, 0), std::min(right, width), std::min(bottom, height)};
}

std::vector<PixelRect> mergeDamage(std::vector<PixelRect> rects, std::size_t maxRects, int width,
                                   int height) {
    std::vector<PixelRect> merged;
    for (const PixelRect& rect : rects) {
        if (PixelRect r = rect.clipped(width, height); !r.empty()) {
            merged.push_back(r);
        }
    }
    if (merged.size() > kManyRects) {
        PixelRect all{};
        for (const PixelRect& r : merged) {
            all = all.united(r);
        }
        merged.assign(1, all);
    }
    // Join whatever overlaps or lies close; a join can bring a third one close, so until none do.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < merged.size(); ++i) {
            for (std::size_t j = i + 1; j < merged.size();) {
                if (near(merged[i], merged[j])) {
                    merged[i] = merged[i].united(merged[j]);
                    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }
    // Too many: join the pair whose joining adds the fewest pixels.
    while (merged.size() > std::max<std::size_t>(maxRects, 1)) {
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        long long bestCost = -1;
        for (std::size_t i = 0; i < merged.size(); ++i) {
            for (std::size_t j = i + 1; j < merged.size(); ++j) {
                const long long cost =
                    merged[i].united(merged[j]).area() - merged[i].area() - merged[j].area();
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        merged[bestI] = merged[bestI].united(merged[bestJ]);
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    long long area = 0;
    for (const PixelRect& r : merged) {
        area += r.area();
    }
    const long long screen = static_cast<long long>(std::max(width, 0)) * std::max(height, 0);
    if (area * 100 > screen * kMostPercent) {
        return {PixelRect{0, 0, width, height}};
    }
    return merged;
}

std::vector<PixelRect> FrameDamage::damage(const DrawList& list, std::span<const PixelRect> bounds, int width,
                                           int height, std::span<const PixelRect> extra) const {
    if (!known_ || width != width_ || height != height_ || list.clear != shown_.clear) {
        return {PixelRect{0, 0, width, height}};
    }
    const std::vector<DrawItem>& before = shown_.items;
    const std::vector<DrawItem>& now = list.items;
    auto same = [&](std::size_t i, std::size_t j) {
        return before[i] == now[j] && serials_[i] == serialOf(now[j]);
    };
    std::vector<PixelRect> rects(extra.begin(), extra.end());
    // A growing rectangle per run of changes, so that a crowd of moved items makes a few, not hundreds.
    PixelRect run{};
    auto changed = [&](const PixelRect& r) {
        if (r.empty()) {
            return;
        }
        if (!run.empty() && !near(run, r)) {
            rects.push_back(run);
            run = r;
        } else {
            run = run.united(r);
        }
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < now.size()) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        // One that came (found ahead among the old ones' partners), or one that went.
        std::size_t came = 0;
        std::size_t went = 0;
        for (std::size_t k = 1; k <= kLookAhead && came == 0 && went == 0; ++k) {
            if (j + k < now.size() && same(i, j + k)) {
                came = k;
            } else if (i + k < before.size() && same(i + k, j)) {
                went = k;
            }
        }
        if (came > 0) {
            for (; came > 0; --came, ++j) {
                changed(bounds[j]);
            }
        } else if (went > 0) {
            for (; went > 0; --went, ++i) {
                changed(bounds_[i]);
            }
        } else {
            changed(bounds_[i++]);
            changed(bounds[j++]);
        }
    }
    for (; i < before.size(); ++i) {
        changed(bounds_[i]);
    }
    for (; j < now.size(); ++j) {
        changed(bounds[j]);
    }
    if (!run.empty()) {
        rects.push_back(run);
    }
    return mergeDamage(std::move(rects), kMaxRects, width, height);
}

void FrameDamage::remember(const DrawList& list, std::span<const PixelRect> bounds, int width, int height) {
    shown_.clear = list.clear;
    shown_.items = list.items;
    bounds_.assign(bounds.begin(), bounds.end());
    serials_.clear();
    for (const DrawItem& item : list.items) {
        serials_.push_back(serialOf(item));
    }
    width_ = width;
    height_ = height;
    known_ = true;
}

} // namespace radarline
