#include "game/scenes/BattleScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/GameContext.h"
#include "game/battle/BattleParts.h"
#include "game/battle/New_Enemy.h"
#include "game/enemies/EnemyParts.h"
#include "game/menus/MenuParts.h"
#include "game/radar/RadarParts.h"

namespace radarline {

void buildBattleScene(Scene& scene, GameContext& game) {
    SceneObject& camera = battle_parts::addCamera(scene);
    // The director comes first so that its step, like the head-up display it refreshes, leads each
    // fixed step.
    SceneObject& directorObject = scene.create("GameManager");
    New_Enemy& director = directorObject.add<New_Enemy>(game.state);
    director.glavnaKamera = camera.get<Camera>();

    battle_parts::addRadarPicture(scene);
    battle_parts::addSightAndTrackball(scene);
    battle_parts::addAircraftTemplates(scene, director);
    battle_parts::addHud(scene, director);
    menu_parts::addPausePanel(scene, game);
}

} // namespace radarline
