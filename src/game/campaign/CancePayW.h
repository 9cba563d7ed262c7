#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// The continue prompt's close button. The table stays in its lost-battle state, so the next-level
// button opens the prompt again.
class CancePayW : public BehaviourOf<CancePayW> {
public:
    SceneObject* canvasPay = nullptr;

    void Close();
    std::string_view typeName() const override { return "CancePayW"; }
    void fields(FieldWalk& visit) override { visit("canvasPay", canvasPay); }
};

} // namespace radarline
