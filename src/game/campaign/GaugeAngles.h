#pragma once

namespace radarline {

// Where the shop's needles stand, in degrees counter-clockwise from straight up: 52.3 at an empty
// scale, 0 at mid scale, -52.3 at full scale (value 8, or 250 missiles). Values beyond the scale turn
// the needle further; nothing clamps it, so a pulse-worn or over-bought value shows as it is.
inline float upgradeNeedleAngle(float upgrade) {
    return upgrade * -0.523f * 25 + 52.3f;
}

inline float missilesNeedleAngle(float ammo) {
    return ammo * -0.4184f + 52.3f;
}

} // namespace radarline
