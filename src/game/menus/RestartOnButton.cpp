#include "game/menus/RestartOnButton.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/campaign/CampaignSaves.h"
#include "game/campaign/EngineSaveContext.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/names/SceneNames.h"

namespace radarline {

void RestartOnButton::fields(FieldWalk& visit) {
    visit("canvas", canvas);
    visit("btnPause", btnPause);
    visit("restartFromSave", restartFromSave);
}

bool RestartOnButton::paused() const {
    return canvas != nullptr && canvas->activeSelf();
}

bool RestartOnButton::mayPause() const {
    // A battle already on its way out (the day is over, the table is being loaded) is not paused: the
    // stopped clock would go with it into the next scene and freeze it.
    if (engine().pendingLoad()) {
        return false;
    }
    return btnPause == nullptr || btnPause->isUsable();
}

void RestartOnButton::update() {
    const Input& input = engine().input();
    if (input.focusLost() && !paused() && mayPause()) {
        // Whoever comes back finds the battle waiting for them, not lost.
        pausedScene();
    } else if (input.backPressed()) {
        if (paused()) {
            unpausedScene();
        } else if (mayPause()) {
            pausedScene();
        }
    }
}

void RestartOnButton::pausedScene() {
    if (canvas != nullptr) {
        canvas->setActive(true);
    }
    engine().clock().setTimeScale(0);
}

void RestartOnButton::unpausedScene() {
    if (canvas != nullptr) {
        canvas->setActive(false);
    }
    engine().clock().setTimeScale(1);
}

void RestartOnButton::restartSceneOnButton() {
    GameState& s = *state_;
    if (s.GameOver) {
        return;
    }
    if (restartFromSave) {
        LevelLoad(s, saveContextFor(engine()));
    }
    PodesavanjeNivoa(s);
    s.Hits = 0;
    s.Miss = 0;
    s.LevelMoney = 0;
    s.LevelPoints = 0;
    s.Rate = 0;
    s.GameOver = false;
    if (canvas != nullptr) {
        canvas->setActive(false);
    }
    engine().clock().setTimeScale(1);
    engine().loadScene(scene_names::kBattle);
}

void RestartOnButton::QuitApp() {
    engine().clock().setTimeScale(1);
    engine().loadScene(scene_names::kMenu);
}

} // namespace radarline
