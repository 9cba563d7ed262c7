#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

class Panel;
class TextLabel;

// The after-action table: shows the battle just fought, advances the campaign after a won level and
// counts the level's points into the total a few per fixed step, then saves. After a lost battle it
// puts the campaign back to its last save and records the defeat instead. At levels 18 and 33 it asks
// the player to rate the game, until the player has.
class Poeni : public BehaviourOf<Poeni> {
public:
    explicit Poeni(GameState& state) : state_(&state) {}

    TextLabel* txtPoints = nullptr;
    TextLabel* txtEfficiency = nullptr;
    TextLabel* txtHits = nullptr;
    TextLabel* txtMiss = nullptr;
    TextLabel* txtLevelPoints = nullptr;
    TextLabel* txtLevel = nullptr;
    TextLabel* txtMoney = nullptr;
    TextLabel* txtMissiles = nullptr;
    // "DAY LOST" at the table's top, shown only after a lost battle, before anything is pressed.
    SceneObject* txtDayLost = nullptr;
    // The bonus offer's label; the offer itself is the prompts' business.
    TextLabel* txtBonus = nullptr;
    SceneObject* canvaBonus = nullptr;
    SceneObject* canvaRate = nullptr;
    Panel* glavniCanvas = nullptr;

    void start() override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "Poeni"; }
    void fields(FieldWalk& visit) override;

    int countingStep() const { return pointStep; }
    bool savedAfterCounting() const { return snimanjeZarseno; }

private:
    void fitPanelToScreen();
    void restoreLostBattle();
    void finishCounting();
    void setText(TextLabel* label, std::string text);

    GameState* state_;
    int pointStep = 0;
    float RateToMissiles = 0;
    bool snimanjeZarseno = false;
};

} // namespace radarline
