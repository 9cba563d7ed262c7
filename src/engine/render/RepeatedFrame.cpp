#include "engine/render/RepeatedFrame.h"

#include "engine/render/Picture.h"

#include <utility>

namespace radarline {

bool RepeatedFrame::repeats(const DrawList& list, int width, int height) const {
    if (!known_ || width != width_ || height != height_ || list.clear != shown_.clear ||
        list.items != shown_.items) {
        return false;
    }
    // The items compare pictures by what they point at; what a picture holds is told by its serial.
    // Equal items hold their pictures in the same places, one serial each.
    std::size_t next = 0;
    for (const DrawItem& item : list.items) {
        if (const auto* image = std::get_if<DrawImage>(&item);
            image && serials_[next++] != shownSerial(*image)) {
            return false;
        }
    }
    return true;
}

void RepeatedFrame::remember(DrawList& list, int width, int height) {
    std::swap(shown_, list);
    serials_.clear();
    for (const DrawItem& item : shown_.items) {
        if (const auto* image = std::get_if<DrawImage>(&item)) {
            serials_.push_back(shownSerial(*image));
        }
    }
    width_ = width;
    height_ = height;
    known_ = true;
}

} // namespace radarline
