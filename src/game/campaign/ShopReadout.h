#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <string>

namespace radarline {

class TextLabel;

// What a shop row sells, in the battle's own units, and how far it has been bought: the sweep's seconds a
// turn, the interceptor's speed in units a second, the rearm's seconds, the missiles aboard. Read from
// the game state every frame, so a press shows at once.
class ShopReadout : public BehaviourOf<ShopReadout> {
public:
    enum class Item { RadarSpeed, MissileSpeed, RearmSpeed, Missiles };

    ShopReadout(const GameState& state, Item item) : state_(&state), item_(item), atMost_(stepsAtMost()) {}

    TextLabel* txtEffect = nullptr;
    TextLabel* txtSteps = nullptr;

    void start() override { refresh(); }
    void update() override { refresh(); }

    // The whole steps an upgrade value stands for: a part of a step left by a pulse counts as one, as
    // it still sells back for a whole one.
    static int stepsBought(float upgrade);
    // How many steps a new upgrade takes to its limit, counted in the shop's own 32-bit arithmetic.
    static int stepsAtMost();

    std::string_view typeName() const override { return "ShopReadout"; }
    void fields(FieldWalk& visit) override;

private:
    void refresh();
    std::string effectText() const;
    std::string stepsText() const;

    const GameState* state_;
    Item item_;
    int atMost_;
};

} // namespace radarline
