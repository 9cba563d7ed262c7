#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// The horizontal sight line, steered up and down by the "Vertical" axis (keys, stick, d-pad).
class Horizontala : public BehaviourOf<Horizontala> {
public:
    SceneObject* pozicija = nullptr;

    void fixedUpdate() override;
    std::string_view typeName() const override { return "Horizontala"; }
    void fields(FieldWalk& visit) override;

private:
    float GranicaYG = 510;
    float GranicaYD = -350;
};

} // namespace radarline
