#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

class Button;

// The battle's pause: stops the game clock and shows the pause panel, from which the player resumes,
// fights the day again from the last save, or goes back to the main menu. Losing the player's
// attention (the window or app goes away) and back (Escape, a phone's back) pause too.
class RestartOnButton : public BehaviourOf<RestartOnButton> {
public:
    explicit RestartOnButton(GameState& state) : state_(&state) {}

    SceneObject* canvas = nullptr;
    // The button that pauses. While it is unusable (the battle is being lost) nothing else pauses
    // either.
    Button* btnPause = nullptr;
    // A campaign's day is fought again from the last save; a daily challenge has no save of its own
    // (the battle starts it afresh) and leaves the campaign's alone.
    bool restartFromSave = true;

    void update() override;

    void pausedScene();
    void unpausedScene();
    void restartSceneOnButton();
    void QuitApp();

    std::string_view typeName() const override { return "RestartOnButton"; }
    void fields(FieldWalk& visit) override;

private:
    bool paused() const;
    bool mayPause() const;

    GameState* state_;
};

} // namespace radarline
