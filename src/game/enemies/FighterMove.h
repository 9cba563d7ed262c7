#pragma once

#include "game/enemies/AircraftMove.h"

namespace radarline {

// The fighter: flies straight until its first shot, then jinks at every step; one interceptor kills it.
class FighterMove : public AircraftOf<FighterMove> {
public:
    explicit FighterMove(GameState& state);

    SceneObject* imgFighterMove = nullptr;

    std::string_view typeName() const override { return "FighterMove"; }
    void fields(FieldWalk& visit) override;

protected:
    SceneObject* tagImage() const override { return imgFighterMove; }
};

} // namespace radarline
