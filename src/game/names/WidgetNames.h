#pragma once

// The names of the widgets that the bot and the tests find: buttons they press, readouts and prompts
// they read. Input scripts press buttons by these names (`press btnFire`) and dumps print them, so the
// values never change.
namespace radarline::widget_names {

// --- The battle's controls and readouts.

// Launches an interceptor at the crosshair.
inline constexpr const char* kFireButton = "btnFire";
// Throws a ring of flares around the radar, for power.
inline constexpr const char* kFlaresButton = "btnFlares";
// The seconds left of the battle.
inline constexpr const char* kTimeReadout = "txtTime";
// The interceptors left to launch.
inline constexpr const char* kMissilesLeftReadout = "txtAmmo";
// The power (W) the player has: in the battle and on the table alike.
inline constexpr const char* kPowerReadout = "txtMoney";

// --- The table between battles.

// The missiles bought for the next battle.
inline constexpr const char* kMissilesReadout = "txtMissiles";
// The offer to pay power to go on after a lost campaign, its shortage line and its two buttons.
inline constexpr const char* kContinuePrompt = "canvasContinue";
inline constexpr const char* kShortageLabel = "txtPower";
inline constexpr const char* kPayButton = "btnPay";
inline constexpr const char* kClosePayButton = "btnClosePay";
// The request to rate the game, and its two answers.
inline constexpr const char* kRatePrompt = "canvaRate";
inline constexpr const char* kRateNowButton = "btnRateNow";
inline constexpr const char* kRateLaterButton = "btnRateLater";
// Back to the main menu, and on to the next day.
inline constexpr const char* kQuitButton = "btnQuit";
inline constexpr const char* kNextDayButton = "btnNextLevel";

// --- The main menu.

// The line that tells the player what happened (a failed save, a name taken).
inline constexpr const char* kMessageText = "txtMessage";

} // namespace radarline::widget_names
