#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/enemies/AircraftMove.h"
#include "game/enemies/EnemyParts.h"

#include <cmath>
#include <sstream>

namespace radarline::battle_parts {

namespace {

// Speeds and sizes from a hand-set game state that the aircraft will hold to their limits: said once
// per battle, in the debug log, so that a run with `--set BrzinaMax=1e30` explains itself.
void reportHeldBounds(Engine& engine, const GameState& s) {
    auto report = [&](const char* name, float value, float limit) {
        if (!(std::fabs(value) <= limit)) {
            std::ostringstream line;
            line << name << " " << value << " is more than an aircraft can take; aircraft hold it to "
                 << -limit << " .. " << limit;
            engine.log().write(line.str());
        }
    };
    report("BrzinaMin", s.BrzinaMin, AircraftMove::kMaxSpeed);
    report("BrzinaMax", s.BrzinaMax, AircraftMove::kMaxSpeed);
    report("VelicinaMin", s.VelicinaMin, AircraftMove::kMaxSize);
    report("VelicinaMax", s.VelicinaMax, AircraftMove::kMaxSize);
}

} // namespace

void addEnemyForces(Scene& scene, EnemyTargets targets, New_Enemy& director) {
    using battle_layout::kTemplateYard;
    reportHeldBounds(scene.engine(), *targets.state);
    // The weapons stand one row above the aircraft, each 200 units from the next.
    SceneObject& missile = addEnemyRocketTemplate(scene, targets, {kTemplateYard.x, kTemplateYard.y + 300});
    SceneObject& pulse = addEWPulseTemplate(scene, targets, {kTemplateYard.x - 200, kTemplateYard.y + 300});
    SceneObject& flare = addMamacTemplate(scene, {kTemplateYard.x - 400, kTemplateYard.y + 300});
    addAircraftTemplates(scene, targets, director, &missile, &pulse, &flare);
}

} // namespace radarline::battle_parts
