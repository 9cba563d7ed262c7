#include "game/campaign/CampaignDay.h"

#include "game/campaign/LevelDifficulty.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

// A campaign in the middle of things, so that every field the functions may not touch has a value of
// its own to keep.
GameState campaignUnderWay() {
    GameState s;
    s.Level = 212;
    PodesavanjeNivoa(s);
    s.Hits = 7;
    s.Miss = 3;
    s.Ammo = 17;
    s.Points = 123456;
    s.LevelPoints = -40;
    s.Rate = 70;
    s.GameOver = true;
    s.Money = 310;
    s.RadarUpdate = 0.256f;
    s.RocketUpdate = 0.064f;
    s.RearmUpdate = 0.128f;
    s.KoefPoeni = 350;
    s.LevelMoney = 900;
    s.TDRate = 4000;
    s.PlayerName = "Ana";
    s.BrojRestarta = 4;
    s.sldMusicVol = 0.3f;
    s.sldSFVol = 1;
    return s;
}

GameState withDifficultyOf(GameState s, int level) {
    s.Level = level;
    PodesavanjeNivoa(s);
    return s;
}

TEST(CampaignDay, EnteringADayGivesItsLevelAndItsDifficultyAndNothingElse) {
    for (const int day : {1, 5, 6, 30, 75, 76, 300}) {
        SCOPED_TRACE(day);
        GameState fresh;
        enterCampaignDay(fresh, day);
        // The fresh game's bounds (one aircraft every 400 steps, firing every 10 to 15 s) are gone.
        EXPECT_EQ(fresh, withDifficultyOf(GameState{}, day));

        GameState underWay = campaignUnderWay();
        enterCampaignDay(underWay, day);
        EXPECT_EQ(underWay, withDifficultyOf(campaignUnderWay(), day));
    }
}

TEST(CampaignDay, ANewCampaignAtADayHasTheNewGamesStoresAndThatDaysDifficulty) {
    GameState s = campaignUnderWay();
    startCampaignAtDay(s, 40);

    GameState expected = withDifficultyOf(campaignUnderWay(), 40);
    expected.GameOver = false;
    expected.LevelPoints = 0;
    expected.Rate = 0;
    expected.LevelMoney = 0;
    expected.TDRate = 0;
    expected.Hits = 0;
    expected.Miss = 0;
    expected.Points = 0;
    expected.Ammo = 60;
    expected.Money = 25000;
    expected.RadarUpdate = 0;
    expected.RocketUpdate = 0;
    expected.RearmUpdate = 0;
    expected.BrojRestarta = 0;
    // The name, the points factor and the volumes are the player's and the battle's, not the day's.
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.PlayerName, "Ana");
    EXPECT_EQ(s.KoefPoeni, 350);
}

} // namespace
} // namespace radarline
