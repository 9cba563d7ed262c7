#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

// A button that goes to the after-action table. It needs nothing from the scene it sits in, so any
// scene can carry one.
class ReturnTable : public BehaviourOf<ReturnTable> {
public:
    void returnTable();
    std::string_view typeName() const override { return "ReturnTable"; }
};

} // namespace radarline
