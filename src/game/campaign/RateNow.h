#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// The rating prompt's two buttons. Rating opens the game's store page with the device's handler and
// remembers, across runs, that the player did, so the prompt never comes back; "later" only closes it.
class RateNow : public BehaviourOf<RateNow> {
public:
    SceneObject* canvasRate = nullptr;

    void Rate();
    void CancelRate();
    std::string_view typeName() const override { return "RateNow"; }
    void fields(FieldWalk& visit) override { visit("canvasRate", canvasRate); }

private:
    void hidePrompt();
};

} // namespace radarline
