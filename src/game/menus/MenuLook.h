#pragma once

#include "engine/render/Color.h"
#include "game/battle/BattleLayout.h"

namespace radarline::menu_look {

// The menus wear the battle's radar look: the same glass and phosphor, so that leaving a menu for the
// scope feels like one screen.
using battle_layout::kCaption;
using battle_layout::kGlass;
using battle_layout::kPhosphor;
using battle_layout::kPhosphorDim;
using battle_layout::kPhosphorFaint;
using battle_layout::kWarning;

// A panel laid over the scope: dark enough to read text on, light enough to see the sweep through.
constexpr Color kPanelFill{4, 18, 9, 225};
constexpr Color kOverlayFill{1, 6, 3, 235};

// Menu panels are laid out for a 1080-unit-high screen; the width follows the screen.
constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

constexpr float kTitleSize = 120;
constexpr float kHeadingSize = 56;
constexpr float kCaptionSize = 28;
constexpr float kBodySize = 34;
// The menu's side panel (the leaderboard, the player's settings, sound) and the width of what stands in
// it: two buttons a row, each with room for "SEND SCORE" on a phone, where it is drawn 12 dp high, and
// a finger's gap between them. The panel is as wide as a 16:9 screen has room for beside the scope.
constexpr float kSidePanelWidth = 540;
constexpr float kSideContentWidth = 480;
constexpr float kSideButtonWidth = 228;

} // namespace radarline::menu_look
