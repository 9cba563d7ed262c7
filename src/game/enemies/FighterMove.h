#pragma once

#include "game/enemies/AircraftMove.h"

namespace radarline {

// The fighter: flies straight until its first shot, then jinks at every step; one interceptor kills it.
class FighterMove : public AircraftOf<FighterMove> {
public:
    explicit FighterMove(GameState& state);

    SceneObject* imgFighterMove = nullptr;

    void visitReferences(ReferenceVisitor& visit) override;
    std::string_view typeName() const override { return "FighterMove"; }
    void visitFields(FieldVisitor& visit) const override;

protected:
    SceneObject* tagImage() const override { return imgFighterMove; }
};

} // namespace radarline
