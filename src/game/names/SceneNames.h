#pragma once

// The game's scene names, the only place they are spelled. The command line's --scene takes them and
// dumps, recordings and the bot's log print them, so their values never change. A new scene gets a
// name here and a row in the table of GameScenes.cpp.
namespace radarline::scene_names {

// The start-up splash: the name banner flies in, then the main menu opens by itself.
inline constexpr const char* kStart = "Start";
// The main menu: the commander's name, new game, continue, instructions, settings, the leaderboard.
inline constexpr const char* kMenu = "Menu3D";
// The intro video and how to play: from the main menu, and before a new campaign's first battle.
inline constexpr const char* kInstructions = "Instructions";
// The battle: the radar picture, the enemy aircraft and the player's launchers.
inline constexpr const char* kBattle = "01";
// The after-action table between battles: the results, the shop, next level or quit.
inline constexpr const char* kTable = "Tabela";
// How a daily challenge's battle went, shown in place of the table.
inline constexpr const char* kDailyResult = "DailyResult";

} // namespace radarline::scene_names
