#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// The vertical sight line, steered left and right by the "Horizontal" axis (keys, stick, d-pad).
class Vertikala : public BehaviourOf<Vertikala> {
public:
    SceneObject* pozicija = nullptr;

    void fixedUpdate() override;
    std::string_view typeName() const override { return "Vertikala"; }
    void fields(FieldWalk& visit) override;

private:
    float GranicaXL = -580;
    float GranicaXD = 280;
};

} // namespace radarline
