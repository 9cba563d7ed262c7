#include "game/campaign/Poeni.h"

#include "engine/core/Engine.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/NumberFormat.h"
#include "game/campaign/CampaignSaves.h"
#include "game/campaign/EngineSaveContext.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/campaign/RatingPreference.h"
#include "game/campaign/TableSave.h"

#include <cmath>
#include <limits>
#include <string>

namespace radarline {

namespace {

// The two tablet screens whose 4:3 shape crowds the table: there it is laid out for a smaller canvas.
bool isCrowdedTablet(const Screen& screen) {
    return (screen.width == 1024 && screen.height == 768) || (screen.width == 2048 && screen.height == 1536);
}

// LevelPoints / 100 as a whole step of at least 1. Level points only come from kills or a save, but a
// value beyond an int must not make the conversion undefined: the step is then as big as an int goes.
int stepForPoints(float levelPoints) {
    const float hundredths = std::trunc(levelPoints / 100);
    constexpr float kIntLimit = 2147483648.0f;
    const int step = hundredths >= kIntLimit ? std::numeric_limits<int>::max() : static_cast<int>(hundredths);
    return step == 0 ? 1 : step;
}

// Counters read from a save can be anywhere in an int's range; one more than the largest stays there.
int oneMore(int value) {
    return value < std::numeric_limits<int>::max() ? value + 1 : value;
}

constexpr int kRatingLevelFirst = 18;
constexpr int kRatingLevelSecond = 33;

} // namespace

void Poeni::fields(FieldWalk& visit) {
    visit("txtPoints", txtPoints);
    visit("txtEfficiency", txtEfficiency);
    visit("txtHits", txtHits);
    visit("txtMiss", txtMiss);
    visit("txtLevelPoints", txtLevelPoints);
    visit("txtDayLost", txtDayLost);
    visit("txtLevel", txtLevel);
    visit("txtMoney", txtMoney);
    visit("txtMissiles", txtMissiles);
    visit("txtBonus", txtBonus);
    visit("pointStep", pointStep);
    visit("RateToMissiles", RateToMissiles);
    visit("snimanjeZarseno", snimanjeZarseno);
    visit("canvaBonus", canvaBonus);
    visit("canvaRate", canvaRate);
    visit("glavniCanvas", glavniCanvas);
}

void Poeni::setText(TextLabel* label, std::string text) {
    if (label != nullptr) {
        label->text = std::move(text);
    }
}

void Poeni::fitPanelToScreen() {
    if (glavniCanvas != nullptr && isCrowdedTablet(engine().screen())) {
        glavniCanvas->referenceResolution = {800, 690};
    }
}

void Poeni::start() {
    GameState& s = *state_;
    const NumberLocale& numbers = engine().numbers();

    fitPanelToScreen();
    s.pogledanaReklama = false;

    // The numbers of the battle just fought, before the level advances.
    setText(txtPoints, formatN0(s.Points, numbers));
    setText(txtLevelPoints, formatN0(s.LevelPoints, numbers));
    setText(txtEfficiency, formatN2(s.Rate, numbers));
    setText(txtHits, formatN0(s.Hits, numbers));
    setText(txtMiss, formatN0(s.Miss, numbers));
    std::string day = "Day ";
    day += formatN0(s.Level, numbers);
    setText(txtLevel, std::move(day));
    setText(txtMoney, formatN0(s.Money, numbers));
    setText(txtMissiles, formatN0(s.Ammo, numbers));

    RateToMissiles = s.Rate;
    s.TDRate = s.TDRate + s.Rate;

    if (!s.GameOver && s.LevelPoints > 0) {
        s.Level = oneMore(s.Level);
        pointStep = stepForPoints(s.LevelPoints);
    } else if (!s.GameOver) {
        // A day of no points, or fewer (far on, the smallest kills cost points), has nothing to count:
        // the count is over before it starts and the day is fought again. Left below 0, the points
        // would never count down to the 0 that lets NEXT DAY go on. The label keeps what the day made.
        s.LevelPoints = 0;
    }
    if (txtDayLost != nullptr) {
        txtDayLost->setActive(s.GameOver);
    }
    if (s.GameOver) {
        restoreLostBattle();
    }
}

void Poeni::restoreLostBattle() {
    GameState& s = *state_;
    // Whatever the lost battle earned or spent is dropped: back to the save made before it.
    reportLoad(LevelLoad(s, saveContextFor(engine())), engine());
    PodesavanjeNivoa(s);
    s.Hits = 0;
    s.Miss = 0;
    s.LevelPoints = 0;
    s.Rate = 0;
    s.BrojRestarta = oneMore(s.BrojRestarta);
    s.GameOver = true;
    saveFromTable(s, engine());
}

void Poeni::fixedUpdate() {
    GameState& s = *state_;
    const NumberLocale& numbers = engine().numbers();

    // Shop purchases show at once.
    setText(txtMoney, formatN0(s.Money, numbers));
    setText(txtMissiles, formatN0(s.Ammo, numbers));

    if (s.GameOver) {
        return;
    }
    // The table is on its way out (paid to continue, next battle, quit): a paid continue clears GameOver
    // in this very frame, and must not pass for a finished count that resets the defeats and saves again.
    if (engine().pendingLoad()) {
        return;
    }
    if (s.LevelPoints > 0) {
        s.LevelPoints = s.LevelPoints - static_cast<float>(pointStep);
        if (s.LevelPoints < 0) {
            s.LevelPoints = 0;
        }
        // The last step adds a whole step too, so the total grows by LevelPoints rounded up to steps.
        s.Points = s.Points + static_cast<float>(pointStep);
        setText(txtPoints, formatN0(s.Points, numbers));
        setText(txtLevelPoints, formatN0(s.LevelPoints, numbers));
    }
    if (s.LevelPoints <= 0 && !snimanjeZarseno) {
        finishCounting();
    }
}

void Poeni::finishCounting() {
    GameState& s = *state_;
    s.BrojRestarta = 0;
    saveFromTable(s, engine());
    snimanjeZarseno = true;
    const bool ratingLevel = s.Level == kRatingLevelFirst || s.Level == kRatingLevelSecond;
    if (ratingLevel && canvaRate != nullptr && readHasRated(engine()) == 0) {
        canvaRate->setActive(true);
    }
}

} // namespace radarline
