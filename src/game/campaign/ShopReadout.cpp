#include "game/campaign/ShopReadout.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/NumberFormat.h"
#include "game/campaign/ShopStep.h"

#include <cmath>

namespace radarline {

namespace {

// The sweep turns 2 degrees a fixed step, and one more for each whole unit of the upgrade; the
// interceptor flies 4 units a step, and one more likewise; the launcher rearms in 8.5 s less the upgrade.
constexpr float kSweepDegreesPerStep = 2;
constexpr float kInterceptorUnitsPerStep = 4;
constexpr double kRearmSeconds = 8.5;

void show(TextLabel* label, std::string text) {
    if (label != nullptr && label->text != text) {
        label->text = std::move(text);
    }
}

} // namespace

void ShopReadout::fields(FieldWalk& visit) {
    visit("txtEffect", txtEffect);
    visit("txtSteps", txtSteps);
}

int ShopReadout::stepsBought(float upgrade) {
    if (!(upgrade > 0)) {
        return 0;
    }
    // A thousandth of a step of slack: the float sums of whole steps land a hair either side.
    return static_cast<int>(std::ceil(static_cast<double>(upgrade) / shop::kUpgradeStep - 0.001));
}

int ShopReadout::stepsAtMost() {
    float upgrade = 0;
    float money = shop::kStepPrice;
    int steps = 0;
    while (shop::buyUpgradeStep(upgrade, money)) {
        money = shop::kStepPrice;
        ++steps;
    }
    return steps;
}

void ShopReadout::refresh() {
    show(txtEffect, effectText());
    show(txtSteps, stepsText());
}

std::string ShopReadout::effectText() const {
    const NumberLocale& numbers = engine().numbers();
    const double step = engine().clock().fixedDeltaTime();
    switch (item_) {
    case Item::RadarSpeed: {
        const double degrees = kSweepDegreesPerStep + static_cast<double>(state_->RadarUpdate);
        return degrees > 0 ? formatN2(360 / degrees * step, numbers) + " s a turn" : "no sweep";
    }
    case Item::MissileSpeed: {
        const double units = kInterceptorUnitsPerStep + static_cast<double>(state_->RocketUpdate);
        return formatN0(step > 0 ? units / step : 0, numbers) + " units/s";
    }
    case Item::RearmSpeed:
        return formatN2(kRearmSeconds - static_cast<double>(state_->RearmUpdate), numbers) + " s reload";
    case Item::Missiles:
        return formatN0(shop::kMissilesStep, numbers) + " interceptors";
    }
    return {};
}

std::string ShopReadout::stepsText() const {
    const NumberLocale& numbers = engine().numbers();
    float upgrade = 0;
    switch (item_) {
    case Item::RadarSpeed:
        upgrade = state_->RadarUpdate;
        break;
    case Item::MissileSpeed:
        upgrade = state_->RocketUpdate;
        break;
    case Item::RearmSpeed:
        upgrade = state_->RearmUpdate;
        break;
    case Item::Missiles:
        return formatN0(state_->Ammo, numbers) + " of " +
               formatN0(shop::kMissilesLimit + shop::kMissilesStep, numbers) + " aboard";
    }
    return "step " + formatN0(stepsBought(upgrade), numbers) + " of " + formatN0(atMost_, numbers);
}

} // namespace radarline
