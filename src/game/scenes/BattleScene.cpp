/*
 * Assembles the battle scene by calling one builder after another, passing on what earlier
 * builders return: the camera goes to the director, the director to the forces and the display,
 * and the canvas, sight and flare template to the launcher. The order of calls is therefore
 * largely fixed by these results. A daily challenge wraps the same battle in a step before the
 * first builder and one after the last.
 */
#include "game/scenes/BattleScene.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/GameContext.h"
#include "game/battle/BattleParts.h"
#include "game/battle/New_Enemy.h"
#include "game/daily/DailyBattleParts.h"
#include "game/enemies/EnemyParts.h"
#include "game/menus/MenuParts.h"
#include "game/names/ObjectNames.h"
#include "game/radar/RadarParts.h"

namespace radarline {

void buildBattleScene(Scene& scene, GameContext& game) {
    if (game.daily.challenge) {
        beginDailyBattle(scene, game);
    }
    SceneObject& camera = battle_parts::addCamera(scene);
    // The director comes first so that its step, like the head-up display it refreshes, leads each
    // fixed step.
    SceneObject& directorObject = scene.create(object_names::kBattleDirector);
    New_Enemy& director = directorObject.add<New_Enemy>(game.state);
    director.glavnaKamera = camera.get<Camera>();

    battle_parts::addRadarPicture(scene);
    battle_parts::addRadarSweep(scene, game.state);
    SceneObject& crosshair = battle_parts::addSightAndTrackball(scene, game.options.trackballFactor());
    EnemySounds sounds = EnemySounds::make(synth::Composer(scene.engine().audio()));
    // Reads sounds.defeat, so it has to come before the enemy forces, which take the whole sounds
    // object by move.
    const battle_parts::BattleEffects effects =
        battle_parts::addBattleEffects(scene, game.state, sounds.defeat, game.options.reducedFlashing);
    // The radar is looked up by name, so whatever creates it must have run by now.
    battle_parts::addEnemyForces(scene,
                                 {&game.state, scene.find(object_names::kRadar), effects.points,
                                  effects.explosionFire, std::move(sounds)},
                                 director);
    SceneObject& flareTemplate = battle_parts::addPlayerFlareTemplate(scene, game.state);
    SceneObject& canvas = battle_parts::addHud(scene, director);
    Fire& launcher = battle_parts::addLauncher(scene, game.state, canvas, crosshair, flareTemplate);
    battle_parts::addAimHint(scene, launcher, game.aimHintDone);
    battle_parts::addDefeatBanner(scene, canvas, game.state);
    battle_parts::addThreatMarkers(scene);
    menu_parts::addPausePanel(scene, game);
    if (game.daily.challenge) {
        addDailyBattleEnd(scene, game);
    }
}

} // namespace radarline
