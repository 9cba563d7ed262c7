#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Behaviour.h"

namespace radarline {

// The floating label of a kill or a pulse strike: placed where it happened, it rises 8 units a frame
// until it is out of the picture, and rests there until it is placed again. It moves per frame, not
// with game time, so it clears the screen even while the battle is paused. Its words are drawn kept
// inside the camera's view, a margin in from each edge: a kill at the picture's edge is read whole, and
// the words go once the label has risen past the top.
class NewPointsScript : public BehaviourOf<NewPointsScript> {
public:
    // How far in from the view's edges the words keep, in world units: half the widest label and more.
    static constexpr float kSideMargin = 70;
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
    // Where the words go this frame, in the label's own units, and whether they show at all.
    Vec2 wordsOffset(bool& shown) const;
};

} // namespace radarline
