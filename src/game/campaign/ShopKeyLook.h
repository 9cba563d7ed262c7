#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

class Button;

// Makes a shop row's keys look the way they will answer: a plus that money or the limit refuses, or a
// minus with nothing to sell, is drawn unusable. The keys still take every press, so the item's
// behaviour clicks and refuses as it always does.
class ShopKeyLook : public BehaviourOf<ShopKeyLook> {
public:
    enum class Item { Upgrade, Missiles };

    ShopKeyLook(GameState& state, float GameState::*field, Item item)
        : state_(&state), field_(field), item_(item) {}

    Button* btnPlus = nullptr;
    Button* btnMinus = nullptr;

    void start() override { fixedUpdate(); }
    void fixedUpdate() override;
    std::string_view typeName() const override { return "ShopKeyLook"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
    float GameState::*field_;
    Item item_;
};

} // namespace radarline
