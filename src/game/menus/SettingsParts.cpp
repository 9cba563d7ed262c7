/*
 * Builds the settings screen's widgets over the menu and wires them to a SettingsScreen that works
 * on the game's options. The component is made first, since the buttons bind to its methods; the
 * labels it fills are then handed to it as pointers. Row positions and widths come from the
 * constants below, so that the steppers and the flashing button share one column.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MenuWidgetParts.h"
#include "game/menus/SettingsScreen.h"
#include "game/names/ObjectNames.h"

namespace radarline::menu_parts {

using namespace menu_look;
using namespace menu_widgets;

namespace {

// One setting a row: its name on the left, then its control, sized for a thumb.
constexpr float kNameX = 60;
// Room for "REDUCED FLASHING" in bold, and a finger's gap before the control.
constexpr float kNameWidth = 380;
// 60 + 380 + 20 = 460, the left edge of the control in each row.
constexpr float kControlX = kNameX + kNameWidth + 20;
constexpr float kStepWidth = 110;
constexpr float kValueWidth = 420;
constexpr float kRowHeight = 96;

// The top edge of a row, from the top of the box.
float rowY(int row) {
    // Rows 0, 1 and 2 start at -160, -340 and -520. Each is 96 high, which leaves 84 below it,
    // enough for a note line.
    return -160 - 180 * static_cast<float>(row);
}

void addRowName(Scene& scene, SceneObject& box, const std::string& name, const std::string& text, int row) {
    addText(scene, box, name, text, UiRect::at({0, 1}, {kNameX, rowY(row)}, {kNameWidth, kRowHeight}), 40,
            kPhosphor, HAlign::Left)
        .bold = true;
}

// "<", the value, ">": returns the value's label.
TextLabel& addStepper(Scene& scene, SceneObject& box, SettingsScreen& screen, const std::string& name,
                      int row, void (SettingsScreen::*down)(), const char* downName,
                      void (SettingsScreen::*up)(), const char* upName) {
    const float y = rowY(row);
    // With the name "Scheme" the parts become btnSchemeDown, txtScheme and btnSchemeUp. In x they
    // run from 460 to 570, 570 to 990 and 990 to 1100, without gaps.
    addButton(scene, box, "btn" + name + "Down", "<",
              UiRect::at({0, 1}, {kControlX, y}, {kStepWidth, kRowHeight}), 52)
        .onClick.bind(screen, down, downName);
    // Starts empty; SettingsScreen::show() writes the text once the screen holds this label's
    // address.
    TextLabel& value =
        addText(scene, box, "txt" + name, "",
                UiRect::at({0, 1}, {kControlX + kStepWidth, y}, {kValueWidth, kRowHeight}), 38, kPhosphor);
    value.bold = true;
    addButton(scene, box, "btn" + name + "Up", ">",
              UiRect::at({0, 1}, {kControlX + kStepWidth + kValueWidth, y}, {kStepWidth, kRowHeight}), 52)
        .onClick.bind(screen, up, upName);
    return value;
}

} // namespace

void addSettings(Scene& scene, SceneObject& parent, GameContext& game) {
    // An object apart from the canvas, so that hiding the canvas does not deactivate the component
    // that has to show it again.
    SceneObject& holder = scene.create(object_names::kSettingsScreen);
    SettingsScreen& screen = holder.add<SettingsScreen>(game.options);

    addText(scene, parent, "txtSettings", "PLAYER", UiRect::at({0.5f, 1}, {0, -340}, {kSideContentWidth, 50}),
            40, kPhosphor, HAlign::Left)
        .bold = true;
    addButton(scene, parent, "btnSettings", "SETTINGS",
              UiRect::at({0.5f, 1}, {0, -404}, {kSideContentWidth, 72}), 32)
        .onClick.bind(screen, &SettingsScreen::Open, "Open");

    SceneObject& canvas = addCanvas(scene, "canvasSettings", 60);
    // Over the menu, which waits until the screen is closed.
    canvas.get<Panel>()->background = kOverlayFill.withAlpha(0.85f);
    canvas.get<Panel>()->modal = true;
    // 460 + 220 + 420 + 60 = 1160; the last kNameX repeats the left margin on the right.
    const float width = kControlX + kStepWidth * 2 + kValueWidth + kNameX;
    SceneObject& box =
        addBox(scene, canvas, "SettingsBox", UiRect::centred({width, 860}), kPanelFill, kPhosphorDim);
    addText(scene, box, "txtSettingsTitle", "SETTINGS", UiRect::at({0.5f, 1}, {0, -40}, {width - 80, 80}), 64,
            kPhosphor)
        .bold = true;

    addRowName(scene, box, "txtColoursName", "COLOURS", 0);
    screen.txtScheme = &addStepper(scene, box, screen, "Scheme", 0, &SettingsScreen::PreviousScheme,
                                   "PreviousScheme", &SettingsScreen::NextScheme, "NextScheme");
    // -160 - 96 - 8 = -264, just under the row's controls. At 44 high it ends at -308, clear of
    // the next row at -340.
    screen.txtSchemeNote =
        &addText(scene, box, "txtSchemeNote", "",
                 UiRect::at({0.5f, 1}, {0, rowY(0) - kRowHeight - 8}, {width - 120, 44}), 30, kCaption);

    addRowName(scene, box, "txtFlashingName", "REDUCED FLASHING", 1);
    // As wide as a whole stepper, 640, so its right edge also falls at 1100.
    Button& flashing =
        addButton(scene, box, "btnFlashing", "",
                  UiRect::at({0, 1}, {kControlX, rowY(1)}, {kStepWidth * 2 + kValueWidth, kRowHeight}), 40);
    flashing.onClick.bind(screen, &SettingsScreen::ToggleFlashing, "ToggleFlashing");
    screen.btnFlashing = &flashing;

    addRowName(scene, box, "txtTrackballName", "TRACKBALL SPEED", 2);
    screen.txtTrackball = &addStepper(scene, box, screen, "Trackball", 2, &SettingsScreen::SlowerTrackball,
                                      "SlowerTrackball", &SettingsScreen::FasterTrackball, "FasterTrackball");

    addButton(scene, box, "btnCloseSettings", "CLOSE", UiRect::at({0.5f, 0}, {0, 40}, {360, 90}), 40)
        .onClick.bind(screen, &SettingsScreen::Close, "Close");
    // Hidden once built; Open() and Close() then switch this one object through screen.canvas.
    canvas.setActive(false);
    screen.canvas = &canvas;
}

} // namespace radarline::menu_parts
