#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MenuWidgetParts.h"
#include "game/menus/RestartOnButton.h"
#include "game/names/ObjectNames.h"

namespace radarline::menu_parts {

using namespace menu_look;
using namespace menu_widgets;

void addPausePanel(Scene& scene, GameContext& game) {
    SceneObject& holder = scene.create("PauseManager");
    RestartOnButton& pause = holder.add<RestartOnButton>(game.state);
    pause.restartFromSave = !game.daily.challenge;

    // The pause button sits on its own canvas under the panel, so that the panel covers it.
    SceneObject& buttons = addCanvas(scene, "canvasPauseButton", 40);
    Button& pauseButton = addButton(scene, buttons, object_names::kPauseButton, "PAUSE",
                                    UiRect::at({1, 1}, {-36, -222}, {320, 76}), 36);
    // P and a pad's Start pause and resume; Escape does both as "back".
    pauseButton.keys = {"key:P", "pad:start"};
    pauseButton.onClick.bind(pause, &RestartOnButton::pausedScene, "pausedScene");
    pause.btnPause = &pauseButton;

    SceneObject& panel = addCanvas(scene, object_names::kPausePanel, 50);
    // Modal: while it is up the battle's controls (FIRE, FLARES, the volume sliders) are out of reach.
    panel.get<Panel>()->background = kOverlayFill.withAlpha(0.8f);
    panel.get<Panel>()->modal = true;
    SceneObject& box =
        addBox(scene, panel, "PauseBox", UiRect::centred({760, 640}), kPanelFill, kPhosphorDim);
    addText(scene, box, "txtPaused", "PAUSED", UiRect::at({0.5f, 1}, {0, -40}, {700, 90}), 72, kPhosphor)
        .bold = true;
    addText(scene, box, "txtPausedNote", "The battle waits for you.",
            UiRect::at({0.5f, 1}, {0, -134}, {700, 44}), kBodySize, kCaption);
    const Vec2 size{560, 100};
    Button& resume = addButton(scene, box, "btnResume", "RESUME", UiRect::at({0.5f, 1}, {0, -210}, size), 44);
    resume.keys = {"key:P", "pad:start"};
    resume.onClick.bind(pause, &RestartOnButton::unpausedScene, "unpausedScene");
    addButton(scene, box, "btnRestart", "RESTART DAY", UiRect::at({0.5f, 1}, {0, -336}, size), 44)
        .onClick.bind(pause, &RestartOnButton::restartSceneOnButton, "restartSceneOnButton");
    addButton(scene, box, "btnMainMenu", "MAIN MENU", UiRect::at({0.5f, 1}, {0, -462}, size), 44)
        .onClick.bind(pause, &RestartOnButton::QuitApp, "QuitApp");
    panel.setActive(false);
    pause.canvas = &panel;

    // The head-up display's volume sliders, and the battle's music.
    tieVolumeSliders(scene, game);
    addMusic(scene, game);
}

} // namespace radarline::menu_parts
