/*
 * Lays out the daily result as a box of labels over the menu's camera and scope, and connects it
 * to a DailyResultScreen. Labels with changing text are created empty and their addresses stored
 * in the screen, while the title and the caption keep their fixed words. The button calls back
 * into that same screen.
 */
#include "game/scenes/DailyResultScene.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/daily/DailyResultScreen.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MenuWidgetParts.h"
#include "game/names/SceneNames.h"

namespace radarline {

using namespace menu_look;
using namespace menu_widgets;

void buildDailyResultScene(Scene& scene, GameContext& game) {
    menu_parts::addMenuCamera(scene);
    menu_parts::addMenuScope(scene, 70, 280);
    SceneObject& canvas = addCanvas(scene, "Canvas");
    SceneObject& box =
        addBox(scene, canvas, "DailyResultBox", UiRect::centred({1000, 760}), kPanelFill, kPhosphorDim);
    addText(scene, box, "txtDailyTitle", "DAILY CHALLENGE", UiRect::at({0.5f, 1}, {0, -40}, {920, 90}), 72,
            kPhosphor)
        .bold = true;
    // The screen's holder bears its scene's name.
    SceneObject& holder = scene.create(scene_names::kDailyResult);
    // Made before the labels and the button because each of them is hooked to it. It holds plain
    // pointers to the labels, so they must stay alive as long as it uses them.
    DailyResultScreen& screen = holder.add<DailyResultScreen>(game);
    screen.txtDay = &addText(scene, box, "txtDailyDay", "", UiRect::at({0.5f, 1}, {0, -140}, {920, 44}),
                             kBodySize, kCaption);
    addText(scene, box, "cap_txtDailyPoints", "POINTS", UiRect::at({0.5f, 1}, {0, -224}, {920, 40}),
            kCaptionSize, kCaption);
    // Kept as a reference first, since it is both made bold and handed to the screen.
    TextLabel& points = addText(scene, box, "txtDailyPoints", "",
                                UiRect::at({0.5f, 1}, {0, -268}, {920, 130}), kTitleSize, kPhosphor);
    points.bold = true;
    screen.txtPoints = &points;
    screen.txtOutcome = &addText(scene, box, "txtDailyOutcome", "",
                                 UiRect::at({0.5f, 1}, {0, -412}, {920, 44}), kBodySize, kCaption);
    screen.txtRank =
        &addText(scene, box, "txtDailyRank", "", UiRect::at({0.5f, 1}, {0, -480}, {920, 48}), 38, kPhosphor);
    // Anchored to the box's bottom edge by a y of 0, where the labels above hang from the top edge
    // at 1.
    addButton(scene, box, "btnDailyMenu", "MAIN MENU", UiRect::at({0.5f, 0}, {0, 40}, {460, 100}), 44)
        .onClick.bind(screen, &DailyResultScreen::BackToMenu, "BackToMenu");
}

} // namespace radarline
