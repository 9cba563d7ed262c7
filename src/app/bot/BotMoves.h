#pragma once

#include "app/bot/BotHands.h"
#include "app/bot/PlayerView.h"
#include "engine/core/Random.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// What the bot did over a run, for its report and for the checks that tie a change of the game to
// a press.
struct BotTally {
    std::int64_t shots = 0;
    std::int64_t flareRings = 0;
    std::int64_t shopBuys = 0;
    std::int64_t shopSales = 0;
    std::int64_t pauses = 0;
    // Pauses in which the bot pressed FIRE and FLARES and rolled the trackball under the pause panel.
    std::int64_t pausedTries = 0;
    std::int64_t restarts = 0;
    std::int64_t menuQuits = 0;
    std::int64_t tableQuits = 0;
    std::int64_t paidContinues = 0;
    std::int64_t closedContinues = 0;
    std::int64_t ratings = 0;
    std::int64_t menuContinues = 0;
    std::int64_t newGames = 0;
    std::int64_t namesTyped = 0;
    std::int64_t instructionsRead = 0;
    // The app closed from the menu (back) and opened again.
    std::int64_t appCloses = 0;
    std::int64_t backPresses = 0;
    std::int64_t focusLosses = 0;
    // Moves whose button the scene did not have, by the button's name or operation.
    std::map<std::string, std::int64_t> skipped;
};

// What every player of a scene shares: the eyes, the hands, the bot's own dice (never the game's) and
// the way a move is pressed, by name or by what the button does, or skipped and logged when the scene
// does not have it.
struct BotMoves {
    PlayerView& view;
    BotHands& hands;
    Random& dice;
    BotTally& tally;
    std::function<void(std::string_view)> log;

    // Clicks the button if it is on the screen and usable; otherwise the move is skipped, and the first
    // skip of each name is logged.
    bool press(const std::string& objectName);
    // The same for the button whose click does `operation` ("Class.operation"), under any object name.
    // When no button does it, the first usable one of `names` is pressed instead: scenes built before
    // their buttons were bound by operation name still play.
    bool pressDoing(const std::string& operation, std::initializer_list<const char*> names = {});
    bool chance(float probability);
    // A number shown in a label ("25,000"); nothing when the label is missing or holds no number.
    std::optional<double> shownNumber(std::string_view label) const;

private:
    void skip(const std::string& what);
};

} // namespace radarline
