#include "game/campaign/TableFixture.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Panel.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/campaign/Poeni.h"
#include "game/campaign/RatingPreference.h"
#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"

#include <cmath>

namespace radarline {
namespace {

using testing::Table;

Poeni& poeniOf(Table& t) {
    return *t.object("Poeni").get<Poeni>();
}

struct CountCase {
    float levelPoints;
    int step;
    int steps;
    float added;
};

// Counting moves pointStep a step and always a whole one, so the total grows by the points rounded up to
// whole steps; the save made when it ends holds the advanced level and the new total.
TEST(Poeni, WonLevelCountsIntoTheTotalThenSavesOnce) {
    for (const CountCase c :
         {CountCase{250, 2, 125, 250}, CountCase{201, 2, 101, 202}, CountCase{50, 1, 50, 50},
          CountCase{1, 1, 1, 1}, CountCase{12345, 123, 101, 12423}}) {
        SCOPED_TRACE(c.levelPoints);
        Table t;
        GameState& s = t.state();
        s.Level = 4;
        s.Points = 1000;
        s.LevelPoints = c.levelPoints;
        s.BrojRestarta = 3;
        s.Rate = 75;
        s.TDRate = 100;
        t.open();
        t.step();
        EXPECT_EQ(poeniOf(t).countingStep(), c.step);
        EXPECT_EQ(s.Level, 5);
        EXPECT_EQ(t.label("txtLevel"), "Day 4");
        EXPECT_EQ(s.TDRate, 175.0f);
        int steps = 1;
        while (s.LevelPoints > 0 && steps < 1000) {
            EXPECT_FALSE(t.hasSave()) << "saved while still counting, at step " << steps;
            t.step();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(s.LevelPoints, 0.0f);
        EXPECT_EQ(s.Points, 1000 + c.added);
        EXPECT_TRUE(poeniOf(t).savedAfterCounting());

        const PlayerData saved = t.saved();
        EXPECT_EQ(saved.level, 5);
        EXPECT_EQ(saved.points, 1000 + c.added);
        EXPECT_EQ(saved.BrojRestarta, 0);
        EXPECT_FALSE(saved.GameOver);
        EXPECT_EQ(t.label("txtPoints"), formatN0(1000 + c.added, {}));
        EXPECT_EQ(t.label("txtLevelPoints"), "0");

        // Saved once: a purchase after counting stays off the disk until the next save.
        s.Money = 4242;
        t.step(5);
        EXPECT_EQ(t.saved().money, 0.0f);
    }
}

TEST(Poeni, NothingToCountKeepsTheLevelAndSavesAtTheFirstStep) {
    Table t;
    t.state().Level = 9;
    t.state().LevelPoints = 0;
    t.open();
    t.step();
    EXPECT_EQ(t.state().Level, 9);
    EXPECT_EQ(t.saved().level, 9);
}

TEST(Poeni, LabelsShowTheBattleJustFought) {
    Table t;
    GameState& s = t.state();
    s.Level = 12;
    s.Hits = 1234;
    s.Miss = 5;
    s.Rate = 66.666f;
    s.Money = 25000;
    s.Ammo = 57;
    s.LevelPoints = 1500.4f;
    s.Points = 7;
    s.pogledanaReklama = true;
    t.open();
    t.step();
    EXPECT_EQ(t.label("txtLevel"), "Day 12");
    EXPECT_EQ(t.label("txtHits"), "1,234");
    EXPECT_EQ(t.label("txtMiss"), "5");
    EXPECT_EQ(t.label("txtEfficiency"), "66.67");
    EXPECT_EQ(t.label(widget_names::kPowerReadout), "25,000");
    EXPECT_EQ(t.label(widget_names::kMissilesReadout), "57");
    EXPECT_FALSE(s.pogledanaReklama);
    // Shop purchases show at the next step.
    s.Money = 24000;
    s.Ammo = 67;
    t.step();
    EXPECT_EQ(t.label(widget_names::kPowerReadout), "24,000");
    EXPECT_EQ(t.label(widget_names::kMissilesReadout), "67");
}

// The state the lost battle left: earnings and spending that the table must drop.
void lostBattle(GameState& s) {
    s.GameOver = true;
    s.Level = 7;
    s.Money = 99999;
    s.Ammo = 3;
    s.Points = 5555;
    s.LevelPoints = 700;
    s.Hits = 9;
    s.Miss = 2;
    s.Rate = 81;
}

TEST(Poeni, LostBattleRestoresTheSaveAndRecordsEachDefeat) {
    Table t;
    GameState& s = t.state();
    s.Level = 7;
    s.Money = 12000;
    s.Ammo = 80;
    s.Points = 4000;
    s.RadarUpdate = 0.064f;
    s.BrojRestarta = 1;
    t.saveNow();

    for (int defeat = 2; defeat <= 3; ++defeat) {
        SCOPED_TRACE(defeat);
        lostBattle(s);
        t.open();
        t.step(300);
        EXPECT_TRUE(s.GameOver);
        EXPECT_EQ(s.Level, 7);
        EXPECT_EQ(s.Money, 12000.0f);
        EXPECT_EQ(s.Ammo, 80.0f);
        EXPECT_EQ(s.Points, 4000.0f);
        EXPECT_EQ(s.RadarUpdate, 0.064f);
        EXPECT_EQ(s.BrojRestarta, defeat);
        EXPECT_EQ(s.LevelPoints, 0.0f);
        EXPECT_EQ(s.Hits, 0.0f);
        EXPECT_EQ(s.Rate, 0.0f);
        GameState expected = s;
        PodesavanjeNivoa(expected);
        EXPECT_EQ(s.trajanjePauzeMin, expected.trajanjePauzeMin);
        EXPECT_EQ(poeniOf(t).countingStep(), 0);
        EXPECT_FALSE(poeniOf(t).savedAfterCounting());
        // The labels keep the lost battle's numbers; money and missiles follow the restore.
        EXPECT_EQ(t.label("txtHits"), "9");
        EXPECT_EQ(t.label(widget_names::kPowerReadout), "12,000");
        EXPECT_FALSE(t.shown(widget_names::kRatePrompt));

        const PlayerData saved = t.saved();
        EXPECT_TRUE(saved.GameOver);
        EXPECT_EQ(saved.BrojRestarta, defeat);
        EXPECT_EQ(saved.money, 12000.0f);
    }
}

TEST(Poeni, RatingPromptAtDays18And33UntilThePlayerRated) {
    struct Case {
        int levelFought;
        float levelPoints;
        int hasRated;
        bool prompt;
    };
    for (const Case c :
         {Case{17, 50, 0, true}, Case{32, 50, 0, true}, Case{18, 0, 0, true}, Case{33, 0, 0, true},
          Case{17, 50, 1, false}, Case{32, 50, 1, false}, Case{18, 50, 0, false}, Case{16, 50, 0, false},
          Case{17, 0, 0, false}, Case{34, 0, 0, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "day " << c.levelFought << " points " << c.levelPoints << " rated " << c.hasRated);
        Table t;
        if (c.hasRated != 0) {
            ASSERT_EQ(PreferenceStore::inFolder(t.data.path()).setInt("hasRated", c.hasRated), std::nullopt);
        }
        t.state().Level = c.levelFought;
        t.state().LevelPoints = c.levelPoints;
        t.open();
        // Counting ends in the step that takes the last point, or at the first step with nothing to count.
        const int lastStep = c.levelPoints > 0 ? static_cast<int>(c.levelPoints) : 1;
        t.step(lastStep - 1);
        EXPECT_FALSE(t.shown(widget_names::kRatePrompt)) << "shown before counting ended";
        t.step();
        EXPECT_EQ(t.shown(widget_names::kRatePrompt), c.prompt);
        // Once shown it stays until a button hides it.
        t.step(20);
        EXPECT_EQ(t.shown(widget_names::kRatePrompt), c.prompt);
    }
}

TEST(Poeni, CrowdedTabletScreensGetTheSmallerCanvas) {
    struct Case {
        Screen screen;
        Vec2 resolution;
    };
    for (const Case c :
         {Case{{1024, 768}, {800, 690}}, Case{{2048, 1536}, {800, 690}}, Case{{2048, 1535}, {1280, 720}},
          Case{{1920, 1080}, {1280, 720}}, Case{{768, 1024}, {1280, 720}}}) {
        SCOPED_TRACE(::testing::Message() << c.screen.width << "x" << c.screen.height);
        Table t(c.screen);
        t.open();
        t.step();
        const Vec2 resolution = t.object("Canvas").get<Panel>()->referenceResolution;
        EXPECT_EQ(resolution.x, c.resolution.x);
        EXPECT_EQ(resolution.y, c.resolution.y);
    }
}

// A save that cannot be written is told on the table in one line, and the table goes on.
TEST(Poeni, FailedSaveIsShownAndTheGameGoesOn) {
    Table t;
    std::filesystem::create_directory(t.data / "Player.dat");
    t.state().LevelPoints = 20;
    t.open();
    t.step(20);
    EXPECT_TRUE(poeniOf(t).savedAfterCounting());
    EXPECT_EQ(t.state().Points, 20.0f);
    // The reason, not the path: the player cannot do much with a path.
    const std::string notice = t.label("txtSaveProblem");
    EXPECT_EQ(notice.rfind("Campaign not saved: ", 0), 0u) << notice;
    EXPECT_GT(notice.size(), std::string("Campaign not saved: ").size());
    EXPECT_EQ(notice.find(t.data.path().string()), std::string::npos) << notice;
    EXPECT_TRUE(t.shown("txtSaveProblem"));
    EXPECT_TRUE(std::filesystem::is_directory(t.data / "Player.dat"));

    // The next-level button's save fails the same way, and the next battle still starts.
    t.click(widget_names::kNextDayButton);
    EXPECT_EQ(t.pending(), scene_names::kBattle);
}

TEST(Poeni, RefusedSaveAfterALostBattleIsShownAndNothingIsRestored) {
    Table t;
    testing::writeBytes(t.data / "Player.dat", {1, 2, 3});
    lostBattle(t.state());
    t.open();
    t.step();
    EXPECT_EQ(t.label("txtSaveProblem").rfind("Saved campaign not readable: ", 0), 0u)
        << t.label("txtSaveProblem");
    // Nothing could be restored: the battle's numbers stay, the defeat is still recorded.
    EXPECT_EQ(t.state().Money, 99999.0f);
    EXPECT_EQ(t.state().BrojRestarta, 1);
    EXPECT_TRUE(t.state().GameOver);
}

// The tally is heard: a soft tick every third counting step, at the effects volume, and silence once
// the count has ended or when there was nothing to count.
TEST(Poeni, TallyTicksWhileCounting) {
    Table t;
    t.state().LevelPoints = 250;
    t.state().sldSFVol = 0.5f;
    t.open();
    t.step(125);
    EXPECT_EQ(t.plays("tick"), 42);
    EXPECT_FLOAT_EQ(t.audio.plays.back().volume, 0.5f);
    t.step(50);
    EXPECT_EQ(t.plays("tick"), 42);

    Table quiet;
    quiet.open();
    quiet.step(50);
    EXPECT_EQ(quiet.plays("tick"), 0);
}

} // namespace
} // namespace radarline
