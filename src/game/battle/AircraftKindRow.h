#pragma once

#include "engine/math/Vec.h"

#include <span>
#include <string_view>
#include <vector>

namespace radarline {

class AircraftMove;
class SceneObject;
struct GameState;

// The parts of a template that a kind's behaviour is wired to, beyond what every kind shares.
struct KindParts {
    SceneObject* tag = nullptr;
    SceneObject* disturbance = nullptr;
    SceneObject* flare = nullptr;
};

using AttachBehaviour = AircraftMove& (*)(SceneObject& plane, GameState& state, const KindParts& parts);

// One aircraft kind: everything about it outside its behaviour. The yard's templates, the director's
// spawn draws and the opening captions are all read from these rows, so a new kind is one behaviour
// and one row.
struct AircraftKindRow {
    // The template's name, which is also its behaviour's type name.
    std::string_view name;

    // How the battle sends it: how many of the nine spawn draws pick it (none for a kind that only
    // stands in the yard), the day from which it is drawn, and the name of the director's template
    // field in the dumps. The kinds that are sent take the draws in the order of the rows, and join in
    // that order.
    int draws;
    int joinsOnDay;
    std::string_view templateField;

    // The caption of the day it joins.
    std::string_view headline;
    std::string_view detail;

    // The template. The letter shown beside the blip; the stealth aircraft has none.
    std::string_view tagLetter;
    // Outline in the aircraft's own units, nose along +x.
    std::vector<Vec2> outline;
    float colliderRadius;
    // Fires pulses rather than missiles, and trails electromagnetic disturbance.
    bool electronicWarfare;
    AttachBehaviour attach;

    bool sent() const { return draws > 0; }
};

// The kinds the battle sends, in row order: what the director and its spawn table are handed.
using SentAircraftKinds = std::span<const AircraftKindRow* const>;

} // namespace radarline
