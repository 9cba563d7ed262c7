#pragma once

#include "game/enemies/AircraftMove.h"

namespace radarline {

// The older electronic-warfare aircraft: it never turns, enters a little further out and steeper, fires
// on a whole-second schedule, is seen only by the sweep, and is worth little and counts no hit.
class EW : public AircraftOf<EW> {
public:
    explicit EW(GameState& state);

    SceneObject* canvasName = nullptr;
    SceneObject* particlesSmetnje = nullptr;

    std::string_view typeName() const override { return "EW"; }
    void fields(FieldWalk& visit) override;

protected:
    SceneObject* tagImage() const override { return canvasName; }
    SceneObject* disturbance() const override { return particlesSmetnje; }
    void grow() override;
    void hitByInterceptor() override;
};

} // namespace radarline
