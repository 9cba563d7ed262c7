#pragma once

#include "engine/render/Color.h"
#include "engine/ui/UiWidget.h"

namespace radarline {

// A shop gauge drawn as a dial: an arc from the empty mark (upper left) to the full mark (upper right)
// with a tick at each eighth, and a needle from the hub at the bottom of the widget. The needle follows
// its object's rotation about z, which the gauge behaviour sets, so what is drawn is what a dump shows.
class DialGauge : public ComponentOf<DialGauge, UiWidget> {
public:
    // Degrees counter-clockwise from straight up at the empty and the full end of the scale.
    float emptyAngle = 52.3f;
    float fullAngle = -52.3f;
    int ticks = 8;
    Color scaleColor{50, 150, 75, 255};
    Color needleColor{120, 255, 140, 255};
    Color fullColor{255, 190, 60, 255};

    DialGauge() = default;
    DialGauge(const DialGauge&) = default;

    void paint(const UiPaintState& state, DrawList& out) const override;
};

} // namespace radarline
