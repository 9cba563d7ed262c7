#pragma once

#include "engine/DebugLog.h"
#include "engine/platform/GameServices.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <string>

namespace radarline {

// The leaderboard buttons: sign in under the player's name, open the leaderboard screen, send the
// campaign's points, sign out. What comes of them is told to the debug log only.
class Leadearbord : public BehaviourOf<Leadearbord> {
public:
    Leadearbord(GameState& state, GameServices* services) : state_(&state), services_(services) {}

    // The leaderboard's identifier in the game's game-services account.
    std::string leaderboard;

    void start() override;

    void LogIn();
    void ProcesAutorizacije(SignInStatus status);
    void OnShowLeaderBoard();
    void OnAddScoreToLeaderBorad();
    void OnLogOut();

    std::string_view typeName() const override { return "Leadearbord"; }
    void visitFields(FieldVisitor& visit) const override { visit("leaderboard", leaderboard); }

private:
    static void logSignIn(DebugLog& log, SignInStatus status);

    GameState* state_;
    GameServices* services_;
};

} // namespace radarline
