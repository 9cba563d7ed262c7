#include "app/bot/TablePlayer.h"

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
    if (moves_.view.shown("canvaRate")) {
        ++moves_.tally.ratings;
        return moves_.chance(0.5f) ? moves_.press("btnRateNow") : moves_.press("btnRateLater");
    }
    if (!moves_.view.shown("canvasContinue")) {
        return behindTheClosedPrompt();
    }
    // The prompt says when the power is short. The shop lies behind it: close it, sell upgrades back
    // (behindTheClosedPrompt), and ask for the price again.
    const bool shortOfPower = !moves_.view.label("txtPower").empty();
    if (shortOfPower && !soldOut_) {
        raising_ = true;
        return moves_.press("btnClosePay");
    }
    if (!closedOnce_ && moves_.chance(0.1f)) {
        closedOnce_ = true;
        ++moves_.tally.closedContinues;
        return moves_.press("btnClosePay");
    }
    if (moves_.view.label("txtPower").empty() || moves_.chance(0.5f)) {
        if (moves_.press("btnPay")) {
            ++moves_.tally.paidContinues;
            return true;
        }
    }
    // Nothing left to sell and not enough power: the campaign is over for this name. The quit key lies
    // behind the prompt too.
    if (!moves_.view.label("txtPower").empty()) {
        broke_ = true;
        ++moves_.tally.tableQuits;
        quitting_ = true;
        return moves_.press("btnClosePay");
    }
    return false;
}

bool TablePlayer::behindTheClosedPrompt() {
    if (quitting_) {
        quitting_ = false;
        return moves_.press("btnQuit");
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
    moves_.hands.click("btnNextLevel");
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
    const std::optional<double> power = moves_.shownNumber("txtMoney");
    const std::optional<double> missiles = moves_.shownNumber("txtMissiles");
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
    if (moves_.view.shown("canvasContinue")) {
        return;
    }
    if (shop()) {
        return;
    }
    if (quitToday_) {
        quitToday_ = false;
        if (moves_.press("btnQuit")) {
            ++moves_.tally.tableQuits;
        }
        return;
    }
    // The next-day key looks unusable while the tally runs, but still takes a press.
    if (moves_.view.usable("btnNextLevel")) {
        moves_.press("btnNextLevel");
    } else if (moves_.chance(0.05f)) {
        moves_.hands.click("btnNextLevel");
    }
}

} // namespace radarline
