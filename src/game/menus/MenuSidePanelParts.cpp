/*
 * Builds the side panel on a canvas of its own, from the leaderboard at the start to the sound
 * sliders and the music player at the end. Call it after addMainMenu: the daily challenge's button
 * needs the behaviour made there and is left out without it, and the sliders are to be tied after
 * NewGame, which resets the volumes.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/menus/DailyChallengeButton.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MenuWidgetParts.h"
#include "game/names/ObjectNames.h"

namespace radarline::menu_parts {

using namespace menu_look;
using namespace menu_widgets;

void addMenuSidePanel(Scene& scene, GameContext& game) {
    SceneObject& canvas = addCanvas(scene, "canvasSide");
    // Hung from the right edge, 60 units in, so it keeps to that side as the screen's width
    // varies.
    SceneObject& box =
        addBox(scene, canvas, "SidePanel", UiRect::at({1, 0.5f}, {-60, 0}, {kSidePanelWidth, 900}),
               kPanelFill, kPhosphorFaint);

    addLeaderboard(scene, box, game);
    addSettings(scene, box, game);
    // Under SETTINGS, with the player's own things; its behaviour was made with the main menu.
    if (SceneObject* holder = scene.find(object_names::kDailyChallenge)) {
        if (auto* daily = holder->get<DailyChallengeButton>()) {
            addButton(scene, box, "btnDailyChallenge", "DAILY CHALLENGE",
                      UiRect::at({0.5f, 1}, {0, -500}, {kSideContentWidth, 72}), 32)
                .onClick.bind(*daily, &DailyChallengeButton::PlayDailyChallenge, "PlayDailyChallenge");
        }
    }

    addText(scene, box, "txtSound", "SOUND", UiRect::at({0.5f, 0}, {0, 250}, {kSideContentWidth, 50}), 40,
            kPhosphor, HAlign::Left)
        .bold = true;
    // The names sldMusic and sldSF are the defaults tieVolumeSliders looks for; rename them only
    // together. The sliders stand 106 units apart: 44 of slider, 6 of gap and 36 of caption leave
    // 20 free.
    addSlider(scene, box, "sldMusic", "MUSIC", UiRect::at({0.5f, 0}, {0, 150}, {kSideContentWidth, 44}));
    // A finger's gap under the music slider, for the effects' caption.
    addSlider(scene, box, "sldSF", "EFFECTS", UiRect::at({0.5f, 0}, {0, 44}, {kSideContentWidth, 44}));
    tieVolumeSliders(scene, game);
    addMusic(scene, game);
}

} // namespace radarline::menu_parts
