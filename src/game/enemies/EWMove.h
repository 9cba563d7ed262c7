#pragma once

#include "game/enemies/AircraftMove.h"

namespace radarline {

// The electronic-warfare aircraft that the battle sends: it drifts like the bomber, trails a cloud of
// disturbance and fires radar-damaging pulses.
class EWMove : public AircraftOf<EWMove> {
public:
    explicit EWMove(GameState& state);

    SceneObject* imgEWMove = nullptr;
    SceneObject* particlesSmetnje = nullptr;

    std::string_view typeName() const override { return "EWMove"; }
    void fields(FieldWalk& visit) override;

protected:
    SceneObject* tagImage() const override { return imgEWMove; }
    SceneObject* disturbance() const override { return particlesSmetnje; }
};

} // namespace radarline
