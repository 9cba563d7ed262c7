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

// Inside this distance of the radar aircraft show without the sweep.
constexpr float kVisibilityZoneRadius = 215;
// Ground returns fade after half their blink, well before the sweep comes round again (3.6 s at the
// slowest).
constexpr float kGroundReturnBlinkSeconds = 1.6f;

// The trackball sits right of the radar, where the right thumb rests; it must stay in view on every
// screen from 4:3 to 21:9, whose visible half-widths are 880 to 1073 units about the radar.
constexpr Vec2 kTrackballCentre{560, -160};
constexpr float kTrackballRadius = 190;
// The drag hint stands over the ball, clear of its outer ring, in letters a thumb's length away reads.
constexpr float kAimHintGap = 30;
constexpr float kAimHintSize = 36;

// Templates stand far out of everyone's reach, 200 units apart so that no two touch. The aircraft
// take the yard's first row; the battle core's interceptor and the player's flare a row of their own.
constexpr Vec2 kTemplateYard{-3000, 3000};
constexpr Vec2 kLauncherTemplateRow{-3000, 3600};
constexpr float kTemplateSpacing = 200;

// The radar screen's phosphor.
constexpr Color kPhosphor{120, 255, 140, 255};
constexpr Color kPhosphorDim{50, 150, 75, 255};
constexpr Color kPhosphorFaint{30, 90, 45, 255};
// Captions and notes: quieter than the readings, yet 4.5:1 against the glass in every colour scheme.
constexpr Color kCaption{72, 196, 104, 255};
// Under the captions drawn over the scope: dark enough that the sweep at its brightest, passing under
// them, leaves them readable (4.5:1 and more in every colour scheme).
constexpr Color kCaptionPlate{2, 10, 5, 225};
constexpr Color kGlass{3, 14, 7, 255};
constexpr Color kWarning{255, 190, 60, 255};
constexpr Color kWarningPlate{44, 30, 6, 235};

// A damaged bomber's mark round its blip, in world units.
constexpr float kDamageMarkRadius = 14;

// The head-up display's points won today stand right of the campaign's total, far enough for a total
// of five figures.
constexpr float kTodayReadoutX = 236;

// The incoming-fire sign's top-right corner from the screen's top-right, under the pause button and
// clear of the scope, and its size.
constexpr Vec2 kWarningSignAt{-148, -300};
constexpr Vec2 kWarningSignSize{96, 84};

// The lost battle's banner across the scope's middle, on a near-opaque plate so that its words stay
// readable over the fireball; below the middle, so the fireball at the radar stays in sight.
constexpr Vec2 kDefeatBannerSize{860, 160};
constexpr float kDefeatBannerDrop = -250;
constexpr Color kDefeatPlate{6, 10, 6, 235};

} // namespace radarline::battle_layout
