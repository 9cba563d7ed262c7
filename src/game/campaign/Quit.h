#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

// The table's quit button: saves, so the shop's purchases are kept, and goes back to the main menu.
// A save that fails where the table has not yet said so keeps the player on the table for that press:
// leaving at once would take them to the menu before they could read that the day was not kept. The
// next press leaves.
class Quit : public BehaviourOf<Quit> {
public:
    explicit Quit(GameState& state) : state_(&state) {}

    std::shared_ptr<const AudioClip> impact3;

    void QuitApp();
    std::string_view typeName() const override { return "Quit"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
    bool toldFailure_ = false;
};

} // namespace radarline
