#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MenuWidgets.h"
#include "game/menus/exitInstruction.h"

#include <array>

namespace radarline::menu_parts {

using namespace menu_look;
using namespace menu_widgets;

namespace {

constexpr std::array kHowToPlay{
    "Drag over the trackball on the right to move the crosshair.",
    "FIRE launches an interceptor at the crosshair; it homes on what it passes.",
    "FLARES throws a ring of decoys around your radar against missiles.",
    "Each kill pays points and power. A missile on your radar loses the day.",
    "Between days, power buys radar, missile and rearm upgrades.",
};

} // namespace

void addInstructions(Scene& scene, GameContext& game) {
    SceneObject& canvas = addCanvas(scene, "Canvas");
    addText(scene, canvas, "txtHeading", "INSTRUCTIONS", UiRect::at({0.5f, 1}, {0, -40}, {1600, 80}),
            kHeadingSize, kPhosphor)
        .bold = true;

    SceneObject& notes = addBox(scene, canvas, "HowToPlay", UiRect::at({0.5f, 0}, {0, 170}, {1600, 300}),
                                kPanelFill, kPhosphorFaint);
    for (std::size_t i = 0; i < kHowToPlay.size(); ++i) {
        addText(scene, notes, "txtHowTo" + std::to_string(i + 1), kHowToPlay[i],
                UiRect::at({0, 1}, {40, -24 - 52 * static_cast<float>(i)}, {1520, 48}), kBodySize, kPhosphor,
                HAlign::Left);
    }

    SceneObject& holder = scene.create("InstructionButtons");
    exitInstruction& exits = holder.add<exitInstruction>(game.state);
    addButton(scene, canvas, "btnQuitInstruction", "CONTINUE", UiRect::at({1, 0}, {-160, 40}, {420, 100}), 44)
        .onClick.bind(exits, &exitInstruction::QuitInstruction, "QuitInstruction");
    addButton(scene, canvas, "btnRepeatInstruction", "REPLAY", UiRect::at({0, 0}, {160, 40}, {420, 100}), 44)
        .onClick.bind(exits, &exitInstruction::PonoviInstruction, "PonoviInstruction");
}

} // namespace radarline::menu_parts
