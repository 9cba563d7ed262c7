/*
 * Lays out the left half of the after-action table and creates the Poeni behaviour that receives
 * pointers to its labels. The labels start with placeholder text and belong to the block, while
 * the Poeni lives on an object of its own beside the canvas. It is returned because addPrompts has
 * more pointers to fill in on it.
 */
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/BattleLayout.h"
#include "game/campaign/Poeni.h"
#include "game/campaign/TableParts.h"
#include "game/campaign/TableSave.h"
#include "game/campaign/TableSounds.h"
#include "game/campaign/TableWidgetParts.h"
#include "game/campaign/TallyTick.h"
#include "game/names/WidgetNames.h"

namespace radarline::table_parts {

namespace {

using namespace battle_layout;
using namespace table_widgets;

// A small caption over its value.
TextLabel& addReadout(Scene& scene, SceneObject& block, const std::string& caption, const std::string& name,
                      float x, float y, float width, float valueSize) {
    // The value starts where the 28 high caption ends and is 10 higher than its type. For the
    // total points at y 116 with size 52, the value takes 144 to 206, just above the next readout
    // at 214.
    addLabel(scene, block, "cap_" + name, caption, fromTopLeft(x, y, width, 28), 21, kCaption);
    TextLabel& value = addLabel(scene, block, name, "0", fromTopLeft(x, y + 28, width, valueSize + 10),
                                valueSize, kPhosphor);
    value.bold = true;
    return value;
}

// The lost day's notice stands between the day's number and the quit key.
constexpr float kDayLostX = 270;
// Ends at 270 + 400 = 670, which is 70 short of the quit key's left edge at 740.
constexpr float kDayLostWidth = 400;

} // namespace

Poeni& addResults(Scene& scene, GameState& state, const TableCanvas& table) {
    SceneObject& block = *table.block;
    SceneObject& object = scene.create("Poeni");
    Poeni& poeni = object.add<Poeni>(state);
    poeni.glavniCanvas = table.panel;

    poeni.txtLevel = &addLabel(scene, block, "txtLevel", "Day 1", fromTopLeft(0, 0, 400, 66), 56, kPhosphor);
    poeni.txtLevel->bold = true;
    addLabel(scene, block, "capReport", "AFTER-ACTION REPORT", fromTopLeft(0, 66, 400, 30), 22, kCaption);

    // Beside the day's number, so a lost day says so before the player reads anything else.
    SceneObject& lost = scene.create("DayLost", &block);
    // The two labels are children of this object, so their positions count from its corner: x 0
    // there is 270 in the block.
    lost.add<UiRect>(fromTopLeft(kDayLostX, 0, kDayLostWidth, 70));
    TextLabel& lostTitle =
        addLabel(scene, lost, "txtDayLost", "DAY LOST", fromTopLeft(0, 2, kDayLostWidth, 44), 36, kWarning);
    lostTitle.bold = true;
    addLabel(scene, lost, "txtDayLostWhy", "RADAR DESTROYED", fromTopLeft(0, 44, kDayLostWidth, 26), 21,
             kWarning);
    lost.setActive(false);
    // The Poeni gets the parent object, not a label, so one switch shows or hides both lines.
    poeni.txtDayLost = &lost;

    poeni.txtPoints = &addReadout(scene, block, "TOTAL POINTS", "txtPoints", 0, 116, 400, 52);
    poeni.txtLevelPoints = &addReadout(scene, block, "POINTS OF THE DAY", "txtLevelPoints", 0, 214, 400, 44);
    // Three columns share the 400 left of the shop, with gaps of 10: 0 to 120, 130 to 250 and 260
    // to 400.
    poeni.txtHits = &addReadout(scene, block, "HITS", "txtHits", 0, 304, 120, 38);
    poeni.txtMiss = &addReadout(scene, block, "MISSED", "txtMiss", 130, 304, 120, 38);
    poeni.txtEfficiency = &addReadout(scene, block, "EFFICIENCY %", "txtEfficiency", 260, 304, 140, 38);
    poeni.txtMoney = &addReadout(scene, block, "POWER (W)", widget_names::kPowerReadout, 0, 390, 190, 38);
    poeni.txtMissiles =
        &addReadout(scene, block, "MISSILES", widget_names::kMissilesReadout, 210, 390, 190, 38);

    // Along the bottom of the screen, under the block, so a long reason still fits on one line.
    TextLabel& notice = addLabel(scene, *table.canvas, kSaveProblemLabel, "",
                                 UiRect::at({0.5f, 0}, {0, 4}, {1240, 34}), 20, kWarning, HAlign::Centre);
    // No pointer to this label is kept: TableSave.cpp finds it by its object name, so renaming it
    // silences the save notices.
    notice.bold = true;

    object.add<SoundSource>();
    TallyTick& tick = object.add<TallyTick>(state);
    tick.tick = table_sounds::tick(synth::Composer(scene.engine().audio()));
    return poeni;
}

} // namespace radarline::table_parts
