#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <optional>
#include <string_view>

namespace radarline {

class TextLabel;

// The captions that open each of the first seven days: what joins the battle today. They go after
// six seconds of game time, so a paused game keeps them up.
class OpisNeprijatelja : public BehaviourOf<OpisNeprijatelja> {
public:
    static constexpr float kShownSeconds = 6;

    struct Caption {
        std::string_view headline;
        std::string_view detail;
    };
    // The caption of a level, or nothing after the seventh day.
    static std::optional<Caption> captionFor(int level);

    explicit OpisNeprijatelja(GameState& state) : state_(&state) {}

    TextLabel* Opis = nullptr;
    TextLabel* Opis2 = nullptr;

    void start() override;
    void update() override;
    std::string_view typeName() const override { return "OpisNeprijatelja"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
    float vrem = 0;
};

} // namespace radarline
