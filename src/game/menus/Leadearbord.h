#pragma once

#include "engine/DebugLog.h"
#include "engine/platform/GameServices.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include "engine/ui/TextLabel.h"

#include <memory>
#include <string>

namespace radarline {

// The leaderboard buttons: sign in under the player's name, open the leaderboard screen, send the
// campaign's points, sign out. What comes of each is told to the debug log and, for a few seconds, on
// the screen under the buttons.
class Leadearbord : public BehaviourOf<Leadearbord> {
public:
    Leadearbord(GameState& state, GameServices* services) : state_(&state), services_(services) {}

    // The leaderboard's identifier in the game's game-services account.
    std::string leaderboard;
    // Where the result of the last press shows; none leaves it to the log.
    TextLabel* txtResult = nullptr;
    // How long a result stays on the screen.
    static constexpr float kResultSeconds = 4;

    void start() override;
    void fixedUpdate() override;

    void LogIn();
    void ProcesAutorizacije(SignInStatus status);
    void OnShowLeaderBoard();
    void OnAddScoreToLeaderBorad();
    void OnLogOut();

    std::string_view typeName() const override { return "Leadearbord"; }
    void fields(FieldWalk& visit) override;

private:
    static void logSignIn(DebugLog& log, SignInStatus status);
    void showSignIn(SignInStatus status, const std::string& name);
    void showResult(const std::string& text);

    GameState* state_;
    GameServices* services_;
    float resultLeft_ = 0;
    // Lives as long as this behaviour: an answer that comes later sees it gone.
    std::shared_ptr<int> here_ = std::make_shared<int>(0);
};

} // namespace radarline
