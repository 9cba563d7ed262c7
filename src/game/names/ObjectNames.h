#pragma once

#include "engine/scene/EngineNames.h"

#include <string_view>

// The names of the game's objects that are made in one file and looked up by name in another, and of
// the templates whose copies are told by name. Dumps print names, input scripts press buttons by them
// and the bot finds them, so their values never change.
namespace radarline::object_names {

// --- Templates: made once, inactive, at the build of the battle; the battle flies copies of them.

// An enemy aircraft's missile.
inline constexpr const char* kEnemyMissile = "EnemyRocket";
inline constexpr const char* kEnemyMissileCopy = "EnemyRocket(Clone)";
// An EW aircraft's jamming pulse.
inline constexpr const char* kJammingPulse = "EWPulse";
inline constexpr const char* kJammingPulseCopy = "EWPulse(Clone)";
// A flare an assault aircraft drops.
inline constexpr const char* kEnemyFlare = "MamacObject";
inline constexpr const char* kEnemyFlareCopy = "MamacObject(Clone)";
// One of the ring of flares the player throws.
inline constexpr const char* kPlayerFlare = "RadarMamac";
inline constexpr const char* kPlayerFlareCopy = "RadarMamac(Clone)";
// The player's interceptor missile.
inline constexpr const char* kInterceptor = "bulletPrefab";
inline constexpr const char* kInterceptorCopy = "bulletPrefab(Clone)";

// --- Battle objects looked up by name.

// The battle's director (New_Enemy): the clock, the spawns and the end of the battle.
inline constexpr const char* kBattleDirector = "GameManager";
// The player's radar station at the centre of the picture.
inline constexpr const char* kRadar = "Radar";
// The sight's crosshair, where the trackball aims.
inline constexpr const char* kCrosshair = "Presek";
// The floating label that shows the points of a kill.
inline constexpr const char* kPointsCaption = "NewPoints";
// The burst of sparks where an aircraft is hit.
inline constexpr const char* kHitSparks = "Cestice_Pogodak";
// The burst of sparks where a missile or pulse is stopped.
inline constexpr const char* kMissileHitSparks = "Cestice_Pogodak_Raketa";
// The glass sheen over the scope's face; it goes when the radar is hit.
inline constexpr const char* kCrackedGlass = "Staklo";
// The battle's pause button and the panel it opens.
inline constexpr const char* kPauseButton = "btnPause";
inline constexpr const char* kPausePanel = "canvasPause";

// --- Menu objects looked up by name.

// The main menu's controller (NewGame).
inline constexpr const char* kMenuManager = "MenuManager";
// The settings and leaderboard screens the main menu opens.
inline constexpr const char* kSettingsScreen = "SettingsScreen";
inline constexpr const char* kLeaderboardScreen = "LeaderboardScreen";
// The holder of the daily challenge's parts: the menu's button and, in a daily battle, its ending.
inline constexpr const char* kDailyChallenge = "DailyChallenge";

} // namespace radarline::object_names

namespace radarline {

// A copy of a template is named after it, as the engine names every copy.
constexpr bool namesCopyOf(std::string_view copy, std::string_view templateName) {
    return copy.size() == templateName.size() + std::string_view(engine_names::kCloneSuffix).size() &&
           copy.starts_with(templateName) && copy.ends_with(engine_names::kCloneSuffix);
}
static_assert(namesCopyOf(object_names::kEnemyMissileCopy, object_names::kEnemyMissile));
static_assert(namesCopyOf(object_names::kJammingPulseCopy, object_names::kJammingPulse));
static_assert(namesCopyOf(object_names::kEnemyFlareCopy, object_names::kEnemyFlare));
static_assert(namesCopyOf(object_names::kPlayerFlareCopy, object_names::kPlayerFlare));
static_assert(namesCopyOf(object_names::kInterceptorCopy, object_names::kInterceptor));

} // namespace radarline
