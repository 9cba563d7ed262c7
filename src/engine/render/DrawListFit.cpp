/*
 * Moves a finished list of draw items from one screen size to another. DrawFit::of works out a
 * single scale and offset, and appendFitted puts a copy of each item through them, behind what the
 * target already holds. The target's clear colour is left alone, so the bars show whatever its
 * owner put there.
 */
#include "engine/render/DrawListFit.h"

#include <algorithm>
#include <type_traits>

namespace radarline {

DrawFit DrawFit::of(float fromWidth, float fromHeight, float toWidth, float toHeight) {
    DrawFit fit;
    // Without a source area there is nothing to divide by, so the fit stays at scale 1 with no
    // offset.
    if (fromWidth <= 0 || fromHeight <= 0) {
        return fit;
    }
    // The smaller ratio keeps both sides inside: 800x600 on 1920x1080 takes 1.8 rather than 2.4,
    // is 1440 wide, and gets offset (240, 0).
    fit.scale = std::min(toWidth / fromWidth, toHeight / fromHeight);
    fit.offset = Vec2{(toWidth - fromWidth * fit.scale) / 2, (toHeight - fromHeight * fit.scale) / 2};
    return fit;
}

void appendFitted(const DrawList& from, const DrawFit& fit, DrawList& to) {
    to.items.reserve(to.items.size() + from.items.size());
    // Taken by value, so the visitor can change the item while `from` stays as it was.
    for (DrawItem item : from.items) {
        std::visit(
            [&fit](auto& it) {
                using T = std::decay_t<decltype(it)>;
                // Types without a branch, the layer marks, pass through unchanged and keep their
                // place around their items.
                if constexpr (std::is_same_v<T, DrawLine>) {
                    it.from = fit.apply(it.from);
                    it.to = fit.apply(it.to);
                    it.width *= fit.scale;
                } else if constexpr (std::is_same_v<T, DrawCircle>) {
                    it.centre = fit.apply(it.centre);
                    it.radius *= fit.scale;
                    // A filled disc's width of 0 stays 0, so it remains filled.
                    it.width *= fit.scale;
                } else if constexpr (std::is_same_v<T, DrawPolygon>) {
                    for (Vec2& p : it.points) {
                        p = fit.apply(p);
                    }
                    it.width *= fit.scale;
                } else if constexpr (std::is_same_v<T, DrawGradientFan>) {
                    it.centre = fit.apply(it.centre);
                    for (Vec2& p : it.rim) {
                        p = fit.apply(p);
                    }
                } else if constexpr (std::is_same_v<T, DrawRect>) {
                    it.min = fit.apply(it.min);
                    it.max = fit.apply(it.max);
                    it.borderWidth *= fit.scale;
                } else if constexpr (std::is_same_v<T, DrawText>) {
                    it.min = fit.apply(it.min);
                    it.max = fit.apply(it.max);
                    it.size *= fit.scale;
                } else if constexpr (std::is_same_v<T, DrawImage>) {
                    it.min = fit.apply(it.min);
                    it.max = fit.apply(it.max);
                }
            },
            item);
        to.items.push_back(std::move(item));
    }
}

} // namespace radarline
