#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Color.h"

namespace radarline::battle_layout {

// Where things stand in the battle scene, in world units. The radar picture is centred on the radar;
// the aircraft fly inside the wide area, the sight lines inside the narrow one.
constexpr Vec2 kRadarCentre{-150, 75};
constexpr float kWideLeft = -620;
constexpr float kWideRight = 320;
constexpr float kWideBottom = -400;
constexpr float kWideTop = 550;
constexpr float kSightLeft = -580;
constexpr float kSightRight = 280;
constexpr float kSightBottom = -350;
constexpr float kSightTop = 510;
// The radar's outermost ring just holds the narrow area's corners in view.
constexpr float kOuterRingRadius = 430;

// The trackball sits right of the radar, where the right thumb rests; it must stay in view on every
// screen from 4:3 to 21:9, whose visible half-widths are 880 to 1073 units about the radar.
constexpr Vec2 kTrackballCentre{560, -160};
constexpr float kTrackballRadius = 190;

// Templates stand far out of everyone's reach.
constexpr Vec2 kTemplateYard{-3000, 3000};

// The radar screen's phosphor.
constexpr Color kPhosphor{120, 255, 140, 255};
constexpr Color kPhosphorDim{50, 150, 75, 255};
constexpr Color kPhosphorFaint{30, 90, 45, 255};
constexpr Color kGlass{3, 14, 7, 255};
constexpr Color kWarning{255, 190, 60, 255};

} // namespace radarline::battle_layout
