#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

class TextLabel;

// The table's next-level button. Once the level's points are counted it saves and starts the next
// battle; after a lost battle it opens the continue prompt with its price instead. While the bonus offer
// is up it does nothing at all, not even click.
class RestartScene : public BehaviourOf<RestartScene> {
public:
    explicit RestartScene(GameState& state) : state_(&state) {}

    SceneObject* canvasLoading = nullptr;
    SceneObject* canvasContinue = nullptr;
    SceneObject* canvaBonus = nullptr;
    TextLabel* txtPaytoPlay = nullptr;
    std::shared_ptr<const AudioClip> impact3;

    void restartScene();
    std::string_view typeName() const override { return "RestartScene"; }
    void fields(FieldWalk& visit) override;

private:
    void offerContinue();

    GameState* state_;
};

// The continue prompt's text for a price: plain digits (no separators) and a W, what the player can pay.
std::string continuePromptText(int price);

} // namespace radarline
