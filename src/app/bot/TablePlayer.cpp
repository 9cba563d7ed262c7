#include "app/bot/TablePlayer.h"

#include "game/names/WidgetNames.h"

#include <array>

namespace radarline {

namespace {

// The shop's keys, as the table shows them.
constexpr std::array<const char*, 3> kUpgradePlus = {"btnRadarSpeedPlus", "btnMissileSpeedPlus",
                                                     "btnRearmSpeedPlus"};
constexpr std::array<const char*, 4> kMinus = {"btnRadarSpeedMinus", "btnMissileSpeedMinus",
                                               "btnRearmSpeedMinus", "btnMissilesMinus"};
// Power kept back for flares in the next battle.
constexpr double kReserve = 5000;
constexpr double kEnoughMissiles = 120;

} // namespace

void TablePlayer::begin() {
    // A look at the numbers before the first key.
    nextMove_ = moves_.dice.range(3, 30);
    purchasesLeft_ = moves_.dice.range(0, 6);
    quitToday_ = moves_.chance(0.03f);
    closedOnce_ = false;
    raising_ = false;
    soldOut_ = false;
    quitting_ = false;
    // Each table is judged afresh: a campaign lost earlier in this run of the app is behind the player.
    broke_ = false;
}

bool TablePlayer::answerPrompts() {
    if (moves_.view.shown(widget_names::kRatePrompt)) {
        ++moves_.tally.ratings;
        return moves_.chance(0.5f) ? moves_.press(widget_names::kRateNowButton)
                                   : moves_.press(widget_names::kRateLaterButton);
    }
    if (!moves_.view.shown(widget_names::kContinuePrompt)) {
        return behindTheClosedPrompt();
    }
    // The prompt says when the power is short. The shop lies behind it: close it, sell upgrades back
    // (behindTheClosedPrompt), and ask for the price again.
    const bool shortOfPower = !moves_.view.label(widget_names::kShortageLabel).empty();
    if (shortOfPower && !soldOut_) {
        raising_ = true;
        return moves_.press(widget_names::kClosePayButton);
    }
    if (!closedOnce_ && moves_.chance(0.1f)) {
        closedOnce_ = true;
        ++moves_.tally.closedContinues;
        return moves_.press(widget_names::kClosePayButton);
    }
    if (moves_.view.label(widget_names::kShortageLabel).empty() || moves_.chance(0.5f)) {
        if (moves_.press(widget_names::kPayButton)) {
            ++moves_.tally.paidContinues;
            return true;
        }
    }
    // Nothing left to sell and not enough power: the campaign is over for this name. The quit key lies
    // behind the prompt too.
    if (!moves_.view.label(widget_names::kShortageLabel).empty()) {
        broke_ = true;
        ++moves_.tally.tableQuits;
        quitting_ = true;
        return moves_.press(widget_names::kClosePayButton);
    }
    return false;
}

bool TablePlayer::behindTheClosedPrompt() {
    if (quitting_) {
        quitting_ = false;
        return moves_.press(widget_names::kQuitButton);
    }
    if (!raising_) {
        return false;
    }
    if (sellSomething()) {
        return true;
    }
    raising_ = false;
    soldOut_ = true;
    // FIGHT AGAIN opens the prompt again, priced for the power there is now; it takes a press
    // whatever it looks like.
    moves_.hands.click(widget_names::kNextDayButton);
    return true;
}

bool TablePlayer::sellSomething() {
    for (const char* key : kMinus) {
        if (moves_.view.usable(key)) {
            ++moves_.tally.shopSales;
            return moves_.press(key);
        }
    }
    return false;
}

bool TablePlayer::shop() {
    if (purchasesLeft_ <= 0) {
        return false;
    }
    --purchasesLeft_;
    const std::optional<double> power = moves_.shownNumber(widget_names::kPowerReadout);
    const std::optional<double> missiles = moves_.shownNumber(widget_names::kMissilesReadout);
    if (!power) {
        return false;
    }
    if (moves_.chance(0.08f)) {
        const char* key =
            kMinus[static_cast<std::size_t>(moves_.dice.range(0, static_cast<int>(kMinus.size())))];
        if (moves_.view.usable(key)) {
            ++moves_.tally.shopSales;
            return moves_.press(key);
        }
        return false;
    }
    if (*power < 1000 + kReserve * (moves_.chance(0.8f) ? 1 : 0)) {
        return false;
    }
    const char* key = missiles && *missiles < kEnoughMissiles
                          ? "btnMissilesPlus"
                          : kUpgradePlus[static_cast<std::size_t>(
                                moves_.dice.range(0, static_cast<int>(kUpgradePlus.size())))];
    // A refusing key still clicks; a player presses it anyway now and then.
    if (moves_.view.usable(key) || moves_.chance(0.1f)) {
        ++moves_.tally.shopBuys;
        return moves_.press(key);
    }
    return false;
}

void TablePlayer::act(std::int64_t frame) {
    if (frame < nextMove_) {
        return;
    }
    nextMove_ = frame + moves_.dice.range(2, 12);
    if (answerPrompts()) {
        return;
    }
    if (moves_.view.shown(widget_names::kContinuePrompt)) {
        return;
    }
    if (shop()) {
        return;
    }
    if (quitToday_) {
        quitToday_ = false;
        if (moves_.press(widget_names::kQuitButton)) {
            ++moves_.tally.tableQuits;
        }
        return;
    }
    // The next-day key looks unusable while the tally runs, but still takes a press.
    if (moves_.view.usable(widget_names::kNextDayButton)) {
        moves_.press(widget_names::kNextDayButton);
    } else if (moves_.chance(0.05f)) {
        moves_.hands.click(widget_names::kNextDayButton);
    }
}

} // namespace radarline
