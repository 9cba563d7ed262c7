#pragma once

#include "game/enemies/AircraftMove.h"

namespace radarline {

// The bomber: drifts in a slow curve, and takes two interceptors; the first halves its speed.
class BomberMove : public AircraftOf<BomberMove> {
public:
    explicit BomberMove(GameState& state);

    SceneObject* imgBomberMove = nullptr;
    // The damage mark, shown from the first hit: the bomber limps on, and the scope shows it hurt.
    SceneObject* imgDamage = nullptr;

    std::string_view typeName() const override { return "BomberMove"; }
    void fields(FieldWalk& visit) override;

    int hitsTaken() const { return brojPogodaka; }

protected:
    SceneObject* tagImage() const override { return imgBomberMove; }
    void hitByInterceptor() override;

private:
    int brojPogodaka = 0;
};

} // namespace radarline
