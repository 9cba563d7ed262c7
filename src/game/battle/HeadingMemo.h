#pragma once

#include "engine/util/BitCast.h"
#include "game/battle/Heading.h"

#include <cstdint>

namespace radarline {

// A mover's last heading and the vector it gave: flares and pulses hold one heading their whole
// flight, and its cosine and sine in double precision are the dearest part of their step. Keyed by the
// heading's bits, so what comes out is exactly what headingVector gives, whatever changed the heading;
// it is no part of the mover's state, and a copy's memo holds as well as the original's.
class HeadingMemo {
public:
    Vec2 operator()(float degrees) {
        const auto bits = bitCast<std::uint32_t>(degrees);
        if (!known_ || bits != degreesBits_) {
            along_ = headingVector(degrees);
            degreesBits_ = bits;
            known_ = true;
        }
        return along_;
    }

private:
    Vec2 along_{};
    std::uint32_t degreesBits_ = 0;
    bool known_ = false;
};

} // namespace radarline
