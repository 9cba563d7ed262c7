#pragma once

#include "engine/scene/Behaviour.h"

#include <memory>

namespace radarline {

class TextLabel;
struct GameContext;

// The main menu's DAILY CHALLENGE: asks for today's challenge (from the server, or derived from the
// date offline) and goes into its battle. The campaign is put aside and comes back untouched.
class DailyChallengeButton : public BehaviourOf<DailyChallengeButton> {
public:
    explicit DailyChallengeButton(GameContext& game) : game_(&game) {}

    SceneObject* canvasLoading = nullptr;
    // Where a challenge that cannot be had is told.
    TextLabel* txtMessage = nullptr;

    void PlayDailyChallenge();

    std::string_view typeName() const override { return "DailyChallengeButton"; }
    void fields(FieldWalk& visit) override;

private:
    GameContext* game_;
    // Gone with the menu: an answer that comes after it finds it expired and does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool asking_ = false;
};

} // namespace radarline
