#pragma once

#include "engine/math/Vec.h"

namespace radarline::battle_layout {

// The launcher's buttons sit in the left thumb's corner, on the HUD's 1920x1080 reference canvas
// (lower-left corners, reference units), well clear of the trackball on the right.
constexpr Vec2 kFireButtonAt{56, 56};
constexpr float kFireButtonSize = 250;
constexpr Vec2 kFlareButtonAt{56, 350};
constexpr Vec2 kFlareButtonSize{250, 100};
// The rearm ring stands this far outside the fire button, this wide, with the seconds left in the
// button's lower half.
constexpr float kRearmRingMargin = 16;
constexpr float kRearmRingWidth = 12;
constexpr float kRearmSecondsSize = 36;
// A refused press's word (AIM, REARMING, NO MISSILES; 1000 W NEEDED) takes the caption's place at a
// size the longest fits in its button.
constexpr float kFireWordSize = 34;
constexpr float kFlareWordSize = 28;

// The interceptor: a small body that hits, inside a wider trigger that sets how near an aircraft or
// enemy missile must come before the missile turns towards it. 0 on the template's turn sum gives
// the full 120-degree budget either way.
constexpr float kInterceptorBodyRadius = 5;
constexpr float kInterceptorHomingRadius = 90;
constexpr float kInterceptorTemplateTurns = 0;
constexpr float kInterceptorBlinkSeconds = 1;

} // namespace radarline::battle_layout
