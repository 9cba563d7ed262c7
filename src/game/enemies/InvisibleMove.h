#pragma once

#include "game/enemies/AircraftMove.h"

namespace radarline {

// The stealth aircraft: flies as the fighter does, but has no tag and no trail, so on the radar it is
// only ever its own blink.
class InvisibleMove : public AircraftOf<InvisibleMove> {
public:
    explicit InvisibleMove(GameState& state);

    std::string_view typeName() const override { return "InvisibleMove"; }
    void fields(FieldWalk& visit) override;

protected:
    void grow() override;
    bool hasTrail() const override { return false; }
};

} // namespace radarline
