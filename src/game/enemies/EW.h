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

    void visitReferences(ReferenceVisitor& visit) override;
    std::string_view typeName() const override { return "EW"; }
    void visitFields(FieldVisitor& visit) const override;

protected:
    SceneObject* tagImage() const override { return canvasName; }
    SceneObject* disturbance() const override { return particlesSmetnje; }
    void grow() override;
    void hitByInterceptor() override;
};

} // namespace radarline
