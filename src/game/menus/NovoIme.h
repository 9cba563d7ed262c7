#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

class TextLabel;

// The start-up scene's second voice: shows its label after two seconds and opens the main menu after
// seven, so that the menu comes even if the banner never gets there.
class NovoIme : public BehaviourOf<NovoIme> {
public:
    TextLabel* btnQuit = nullptr;

    void start() override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "NovoIme"; }
    void fields(FieldWalk& visit) override;

private:
    float vreme = 0;
};

} // namespace radarline
