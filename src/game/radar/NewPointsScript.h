#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace radarline {

struct Screen;

// The floating label of a kill or a pulse strike: placed where it happened, it rises 8 units a frame
// until it is out of the picture, and rests there until it is placed again. It moves per frame, not
// with game time, so it clears the screen even while the battle is paused. Its words are drawn on a
// dark plate, so they read over the sweep's glow and a burst as the captions do, never under 12 dp,
// and kept whole inside the camera's view, plate and all: a kill at the picture's edge is read whole,
// and the words go once the label has risen past the top.
class NewPointsScript : public BehaviourOf<NewPointsScript> {
public:
    // The words' line height in world units, where the screen's density asks no more.
    static constexpr float kWordsSize = 30;
    // How far the plate reaches past the words: at the sides and above and below, in line heights.
    static constexpr float kPlateSides = 0.25f;
    static constexpr float kPlateEnds = 0.08f;
    // How far in from the view's edges the plate keeps, in world units.
    static constexpr float kEdgeGap = 8;
    static constexpr float kTopMargin = 40;
    // The words stand this far over the label's point, and stay under the top edge until the label has
    // risen this far past it.
    static constexpr float kWordsAbove = 18;
    static constexpr float kLingerAtTop = 120;
    static constexpr float kRisePerFrame = 8;
    // Anywhere at or beyond these it rests.
    static constexpr float kRestAbove = 1000;
    static constexpr float kRestBelow = -1000;

    void update() override;
    std::string_view typeName() const override { return "NewPointsScript"; }

private:
    // The words as drawn this frame, in the label's own units: where their bottom centre goes, their
    // line height and their width; `shown` false once they have risen away.
    struct Words {
        Vec2 at;
        float size = kWordsSize;
        float width = 0;
        bool shown = true;
    };
    Words layWords(const std::string& text, bool bold) const;
};

} // namespace radarline
