#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/enemies/EnemyParts.h"

namespace radarline::battle_parts {

void addEnemyForces(Scene& scene, EnemyTargets targets, New_Enemy& director) {
    using battle_layout::kTemplateYard;
    // The weapons stand one row above the aircraft, each 200 units from the next.
    SceneObject& missile = addEnemyRocketTemplate(scene, targets, {kTemplateYard.x, kTemplateYard.y + 300});
    SceneObject& pulse = addEWPulseTemplate(scene, targets, {kTemplateYard.x - 200, kTemplateYard.y + 300});
    SceneObject& flare = addMamacTemplate(scene, {kTemplateYard.x - 400, kTemplateYard.y + 300});
    addAircraftTemplates(scene, targets, director, &missile, &pulse, &flare);
}

} // namespace radarline::battle_parts
