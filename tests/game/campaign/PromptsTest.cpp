/*
 * Taps the table scene's buttons by name and checks the outcome in the game state, on disk and in
 * the scene asked for next. Most tests fill the state and then open the table, whose first frame
 * runs its start and begins counting the day's points; a tap runs a frame of its own. With the
 * count over, the next-day key leads to a battle, or after a defeat to the paid continue prompt. A
 * new engine on the same fixture stands for a later run of the app, since the data folder and the
 * game state outlive the engine.
 */
#include "game/campaign/TableFixture.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"
#include "game/campaign/ContinuePrice.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/campaign/RatingPreference.h"
#include "game/campaign/ReturnTable.h"
#include "game/campaign/ReturnTableParts.h"
#include "game/campaign/StoreSettings.h"
#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"

#include <cmath>
#include <limits>

namespace radarline {
namespace {

using testing::Table;

// The price is a third of the money, cut down to whole thousands: 25000 / 3 is 8333, so 8000,
// while 5999 just misses 2000 and costs 1000. Zero, debt and NaN get the floor of 1000. Huge or
// infinite money stops at 2147483000, the highest whole thousand a 32-bit int holds.
TEST(ContinuePrice, AThirdInWholeThousandsAndAtLeastAThousand) {
    struct Case {
        float money;
        int price;
    };
    for (const Case c :
         {Case{25000, 8000}, Case{5999, 1000}, Case{6000, 2000}, Case{8999, 2000}, Case{9000, 3000},
          Case{1000, 1000}, Case{900, 1000}, Case{0, 1000}, Case{-50000, 1000}, Case{std::nanf(""), 1000},
          Case{1e20f, 2147483000}, Case{std::numeric_limits<float>::infinity(), 2147483000}}) {
        SCOPED_TRACE(c.money);
        EXPECT_EQ(continuePrice(c.money), c.price);
    }
}

TEST(NextLevel, WhileCountingOnlyClicksThenStartsTheNextBattle) {
    Table t;
    GameState& s = t.state();
    s.Level = 3;
    s.LevelPoints = 10;
    s.sldSFVol = 1;
    t.open();
    t.step(5);
    EXPECT_FALSE(t.object(widget_names::kNextDayButton).get<Button>()->isUsable());
    // The tap runs a frame too, so six frames have passed at the checks below and eleven after the
    // next five. Ten points are still being counted at the first and are done at the second.
    t.click(widget_names::kNextDayButton);
    EXPECT_EQ(t.plays("impact3"), 1);
    EXPECT_EQ(t.pending(), "");
    EXPECT_FALSE(t.shown("canvasLoading"));

    t.step(5);
    ASSERT_EQ(s.LevelPoints, 0.0f);
    EXPECT_TRUE(t.object(widget_names::kNextDayButton).get<Button>()->isUsable());
    EXPECT_EQ(t.object(widget_names::kNextDayButton).get<Button>()->label, "NEXT DAY");
    // Set after the count has ended, so the zeros and the saved 777 below must come from the press
    // and not from the save made when the count ended.
    s.Hits = 4;
    s.Miss = 2;
    s.Rate = 66;
    s.Money = 777;
    t.click(widget_names::kNextDayButton);
    EXPECT_EQ(t.plays("impact3"), 2);
    EXPECT_EQ(t.pending(), scene_names::kBattle);
    EXPECT_TRUE(t.loadingShownAtLoad);
    EXPECT_EQ(s.Hits, 0.0f);
    EXPECT_EQ(s.Miss, 0.0f);
    EXPECT_EQ(s.Rate, 0.0f);
    // Running PodesavanjeNivoa once more on a copy must change nothing, which holds if the press
    // has already applied it for level 4. The check relies on the function giving the same result
    // when repeated.
    GameState expected = s;
    PodesavanjeNivoa(expected);
    EXPECT_EQ(s, expected) << "the difficulty is not that of the next level";
    EXPECT_EQ(t.saved().level, 4);
    EXPECT_EQ(t.saved().money, 777.0f);
}

// Far on, kills of the smallest aircraft cost points, so a day can end below 0: nothing is counted, the
// count is over at the first step, and NEXT DAY fights the same day again.
TEST(NextLevel, ADayOfNoPointsOrFewerEndsTheCountAtOnceAndIsFoughtAgain) {
    struct Case {
        float dayPoints;
        const char* shown;
    };
    for (const Case c : {Case{0, "0"}, Case{-35, "-35"}, Case{-1e6f, "-1,000,000"}}) {
        SCOPED_TRACE(c.dayPoints);
        Table t;
        GameState& s = t.state();
        s.Level = 280;
        s.Points = 5000;
        s.LevelPoints = c.dayPoints;
        s.BrojRestarta = 2;
        t.open();
        t.step();
        // The table keeps showing what the day made.
        EXPECT_EQ(t.label("txtLevelPoints"), c.shown);
        EXPECT_EQ(s.LevelPoints, 0.0f);
        // The loss is dropped, not taken off the total: a day of -35 leaves 5000 and not 4965, and
        // level 280 does not become 281.
        EXPECT_EQ(s.Points, 5000.0f);
        EXPECT_EQ(s.Level, 280);
        // The scratch folder starts without a save and the end of the count writes one, so the
        // file's existence tells that the count is over. Its record has BrojRestarta back at 0
        // although the level did not advance.
        ASSERT_TRUE(t.hasSave()) << "the count did not end";
        EXPECT_EQ(t.saved().BrojRestarta, 0);
        auto& next = *t.object(widget_names::kNextDayButton).get<Button>();
        EXPECT_TRUE(next.isUsable());
        EXPECT_EQ(next.label, "NEXT DAY");
        t.click(widget_names::kNextDayButton);
        EXPECT_EQ(t.pending(), scene_names::kBattle);
        EXPECT_EQ(t.saved().level, 280);
    }
}

TEST(NextLevel, SilentAndInertWhileTheBonusOfferIsUp) {
    Table t;
    t.state().LevelMoney = 300;
    t.state().TDRate = 90;
    t.open();
    t.step();
    // Switched on by hand, so the test does not depend on the rules that make the offer. The press
    // must not get through to the key behind it, hence not even a click sound.
    t.object("canvaBonus").setActive(true);
    t.click(widget_names::kNextDayButton);
    EXPECT_EQ(t.plays("impact3"), 0);
    EXPECT_EQ(t.pending(), "");

    // Declining clears LevelMoney and TDRate, the two values set above, and the same key then
    // works.
    t.click("btnCancelBonus");
    EXPECT_FALSE(t.shown("canvaBonus"));
    EXPECT_EQ(t.state().LevelMoney, 0.0f);
    EXPECT_EQ(t.state().TDRate, 0.0f);
    t.click(widget_names::kNextDayButton);
    EXPECT_EQ(t.pending(), scene_names::kBattle);
}

TEST(MissilesBonus, CancelLetsTimeRunAgain) {
    Table t;
    t.open();
    t.step();
    t.object("canvasBonusMissiles").setActive(true);
    // A scale other than 1, so that the check below shows the cancel key putting it back.
    t.engine->clock().setTimeScale(0.5f);
    t.click("btnCancelBonusMissiles");
    EXPECT_FALSE(t.shown("canvasBonusMissiles"));
    EXPECT_EQ(t.engine->clock().timeScale(), 1.0f);
    EXPECT_TRUE(t.state().Missiles0);
}

// The table after a lost battle, with the campaign saved at `money` before it.
struct LostTable : Table {
    // The order matters: the save holds the state before the battle, and the defeat and the extra
    // 5000 exist in memory alone when the table opens. Saving later would put the lost battle's
    // earnings on disk, and the table could not drop them.
    explicit LostTable(float money) {
        state().Level = 6;
        state().Money = money;
        state().BrojRestarta = 0;
        saveNow();
        state().GameOver = true;
        state().Money = money + 5000; // earned in the lost battle, dropped by the table
        open();
        step();
    }
};

TEST(Continue, PayingClearsTheDefeatSpendsThePriceSavesAndFightsAgain) {
    LostTable t(25000);
    EXPECT_EQ(t.object(widget_names::kNextDayButton).get<Button>()->label, "FIGHT AGAIN");
    t.click(widget_names::kNextDayButton);
    EXPECT_TRUE(t.shown(widget_names::kContinuePrompt));
    // 8000 is the price for the saved 25000. The 30000 in memory before the table opened would
    // have made it 10000.
    EXPECT_EQ(t.label("txtPaytoPlay"), "To continue,\nuse 8000W power.");
    EXPECT_EQ(t.pending(), "");
    EXPECT_TRUE(t.state().GameOver);

    t.click(widget_names::kPayButton);
    EXPECT_FALSE(t.state().GameOver);
    EXPECT_EQ(t.state().Money, 17000.0f);
    EXPECT_EQ(t.state().Level, 6);
    EXPECT_TRUE(t.loadingShownAtLoad);
    EXPECT_EQ(t.pending(), scene_names::kBattle);
    const PlayerData saved = t.saved();
    EXPECT_FALSE(saved.GameOver);
    EXPECT_EQ(saved.money, 17000.0f);
    // The defeat stays on record: paying is not winning the level.
    EXPECT_EQ(saved.BrojRestarta, 1);
    EXPECT_EQ(saved.level, 6);
}

TEST(Continue, PriceFollowsShopPurchasesMadeWhileThePromptIsOpen) {
    LostTable t(9000);
    t.click(widget_names::kNextDayButton);
    EXPECT_EQ(t.label("txtPaytoPlay"), "To continue,\nuse 3000W power.");
    // Still playable under the prompt's price: selling missiles back raises the money.
    t.state().Money = 6500;
    // The price is worked out again at the press: a third of 6500 is 2166, so 2000 is taken and
    // 4500 stays. The 3000 still written on the prompt would have left 3500.
    t.click(widget_names::kPayButton);
    EXPECT_EQ(t.state().Money, 4500.0f);
}

TEST(Continue, TooLittleMoneyShowsTheMessageAndChangesNothing) {
    LostTable t(900);
    t.click(widget_names::kNextDayButton);
    EXPECT_EQ(t.label("txtPaytoPlay"), "To continue,\nuse 1000W power.");
    // 900 is below the lowest price, so the payment is refused. The whole state and the raw bytes
    // of the file are kept, to catch a change in a field no one thought of.
    const GameState before = t.state();
    const std::vector<std::uint8_t> file = testing::readBytes(t.data / "Player.dat");
    t.click(widget_names::kPayButton);
    EXPECT_EQ(t.label(widget_names::kShortageLabel), "You don't have enough power");
    EXPECT_EQ(t.state(), before);
    EXPECT_EQ(testing::readBytes(t.data / "Player.dat"), file);
    EXPECT_TRUE(t.shown(widget_names::kContinuePrompt));
    EXPECT_EQ(t.pending(), "");
}

// Money equal to the price is enough: 1000 costs 1000, goes to exactly 0 and the battle is asked
// for.
TEST(Continue, AThousandIsEnoughAndLeavesNothing) {
    LostTable t(1000);
    t.click(widget_names::kNextDayButton);
    t.click(widget_names::kPayButton);
    EXPECT_EQ(t.state().Money, 0.0f);
    EXPECT_EQ(t.pending(), scene_names::kBattle);
}

// Closing the prompt leaves GameOver set, so the next press must bring the prompt back and not
// start a battle for free.
TEST(Continue, ClosingKeepsTheLostStateAndTheButtonOffersItAgain) {
    LostTable t(25000);
    t.click(widget_names::kNextDayButton);
    t.click(widget_names::kClosePayButton);
    EXPECT_FALSE(t.shown(widget_names::kContinuePrompt));
    EXPECT_TRUE(t.state().GameOver);
    t.click(widget_names::kNextDayButton);
    EXPECT_TRUE(t.shown(widget_names::kContinuePrompt));
    EXPECT_EQ(t.pending(), "");
}

TEST(Quit, SavesThePurchasesAndGoesToTheMenu) {
    Table t;
    t.state().Money = 5000;
    t.state().sldSFVol = 1;
    t.open();
    t.step();
    t.click("btnRadarSpeedPlus");
    t.click("btnMissilesPlus");
    t.click(widget_names::kQuitButton);
    EXPECT_EQ(t.pending(), scene_names::kMenu);
    // Two shop keys and QUIT make three clicks. The two purchases take 5000 down to 3000, add ten
    // missiles to the 60 of a fresh state and raise the radar upgrade by one step of 0.032.
    EXPECT_EQ(t.plays("impact3"), 3);
    const PlayerData saved = t.saved();
    EXPECT_EQ(saved.money, 3000.0f);
    EXPECT_EQ(saved.missiles, 70.0f);
    EXPECT_FLOAT_EQ(saved.RadarUpdate, 0.032f);
}

// QUIT pressed while the day is still being tallied is the first save of the table; when it fails, the
// player stays to read why (the menu would never show it), and a second press leaves. Once the table has
// said so, QUIT leaves at once.
TEST(Quit, AFailedSaveNotYetToldStaysOnTheTableForOnePress) {
    Table t;
    // A folder standing where the save file belongs makes the write fail.
    std::filesystem::create_directory(t.data / "Player.dat");
    // So many points keep the count running past the first step. No save has been tried by then,
    // and the label is still empty.
    t.state().LevelPoints = 5000;
    t.open();
    t.step();
    ASSERT_EQ(t.label("txtSaveProblem"), "");
    t.click(widget_names::kQuitButton);
    EXPECT_EQ(t.pending(), "");
    // Searching backwards from position 0 tests for a prefix; the reason that follows it is left
    // open.
    EXPECT_EQ(t.label("txtSaveProblem").rfind("Campaign not saved: ", 0), 0u) << t.label("txtSaveProblem");
    t.click(widget_names::kQuitButton);
    EXPECT_EQ(t.pending(), scene_names::kMenu);

    // With no points to count, the first step ends the count and tries the save itself. The
    // message is up before QUIT is pressed, so one press leaves.
    Table told;
    std::filesystem::create_directory(told.data / "Player.dat");
    told.open();
    told.step();
    ASSERT_NE(told.label("txtSaveProblem"), "");
    told.click(widget_names::kQuitButton);
    EXPECT_EQ(told.pending(), scene_names::kMenu);
}

// "hasRated" lives in the data folder's preference store: a new engine on the same folder, as in a
// later run of the app, no longer shows the prompt.
TEST(Rating, RateOpensTheStoreOnceAndTheChoiceOutlivesTheRun) {
    Table t;
    // Another preference is put on disk first, since writing "hasRated" must keep it and not start
    // the file afresh.
    ASSERT_EQ(PreferenceStore::inFolder(t.data.path()).setInt("musicMuted", 1), std::nullopt);
    t.state().Level = 17;
    t.state().LevelPoints = 3;
    t.open();
    t.step(3);
    ASSERT_TRUE(t.shown(widget_names::kRatePrompt));
    t.click(widget_names::kRateNowButton);
    EXPECT_FALSE(t.shown(widget_names::kRatePrompt));
    ASSERT_EQ(t.urls.opened.size(), 1u);
    EXPECT_EQ(t.urls.opened[0], kStorePageAddress);

    // A separate store loaded from the folder shows what is on disk, not what the engine holds in
    // memory.
    PreferenceStore stored = PreferenceStore::inFolder(t.data.path());
    ASSERT_EQ(stored.load(), std::nullopt);
    EXPECT_EQ(stored.getInt("hasRated"), 1);
    EXPECT_EQ(stored.getInt("musicMuted"), 1) << "another preference was lost";

    for (int level : {17, 32}) {
        // The game state belongs to the fixture and survives the new engine, so level and points
        // are set again on each pass. Ten steps go well past the three that brought the prompt up
        // above.
        t.makeEngine();
        t.state().Level = level;
        t.state().LevelPoints = 3;
        t.open();
        t.step(10);
        EXPECT_FALSE(t.shown(widget_names::kRatePrompt)) << "day " << level + 1;
    }
}

// A day without points ends its count at the first step and does not advance, so the second engine
// still finds level 18. No preference file may appear, because a stored choice would keep the
// prompt away.
TEST(Rating, LaterOnlyClosesAndThePromptComesBack) {
    Table t;
    t.state().Level = 18;
    t.open();
    t.step();
    ASSERT_TRUE(t.shown(widget_names::kRatePrompt));
    t.click(widget_names::kRateLaterButton);
    EXPECT_FALSE(t.shown(widget_names::kRatePrompt));
    EXPECT_TRUE(t.urls.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(t.data / std::string(PreferenceStore::kFileName)));

    t.makeEngine();
    t.open();
    t.step();
    EXPECT_TRUE(t.shown(widget_names::kRatePrompt));
}

TEST(Prompts, EachHoldsTheTableBehindItDimmedUntilItGoes) {
    // The keys a player could reach for behind a prompt: the shop, NEXT DAY and QUIT.
    const char* keys[] = {"btnRadarSpeedPlus", "btnMissilesMinus", widget_names::kNextDayButton,
                          widget_names::kQuitButton};
    for (const char* prompt : {widget_names::kContinuePrompt, widget_names::kRatePrompt, "canvaBonus",
                               "canvasBonusMissiles", "canvasLoading"}) {
        SCOPED_TRACE(prompt);
        Table t;
        // Enough money for the key to look usable at first; otherwise its face would not be the
        // normal one to compare with.
        t.state().Money = 25000;
        t.open();
        t.step();
        const Screen& screen = t.engine->screen();
        // Renders the whole screen and returns the fill of the first rectangle whose corners equal
        // the key's. The comparison is exact, so painting and screenRect must agree to the last
        // bit. If nothing matches, the test fails and a default colour is returned.
        auto faceOf = [&](const char* key) {
            DrawList list;
            t.engine->render(list);
            const Rect r = UiSystem::screenRect(t.object(key), screen);
            for (const DrawItem& item : list.items) {
                if (const auto* rect = std::get_if<DrawRect>(&item);
                    rect != nullptr && rect->min == r.min && rect->max == r.max) {
                    return rect->fill;
                }
            }
            ADD_FAILURE() << "no face drawn for " << key;
            return Color{};
        };
        const Color open = faceOf("btnRadarSpeedPlus");
        t.object(prompt).setActive(true);
        for (const char* key : keys) {
            // Addresses are compared: the key must be covered by this very prompt and not by some
            // other object.
            EXPECT_EQ(UiTree::coveredBy(t.scene(), screen, t.object(key)), &t.object(prompt)) << key;
        }
        EXPECT_NE(faceOf("btnRadarSpeedPlus"), open) << "drawn dimmed";
        // A purchase would take 1000 and add 0.032, so both values standing still shows that the
        // press was stopped. The same press goes through once the prompt is gone.
        t.click("btnRadarSpeedPlus");
        EXPECT_EQ(t.state().Money, 25000.0f);
        EXPECT_EQ(t.state().RadarUpdate, 0.0f);

        t.object(prompt).setActive(false);
        EXPECT_EQ(faceOf("btnRadarSpeedPlus"), open);
        t.click("btnRadarSpeedPlus");
        EXPECT_EQ(t.state().Money, 24000.0f);
    }
}

TEST(ReturnTable, AnySceneCanCarryTheButton) {
    testing::TestEngine t([](Scene& scene) {
        SceneObject& canvas = scene.create("Canvas");
        canvas.add<Panel>();
        addReturnTableButton(scene, canvas, "btnReturnTable", UiRect::centred({200, 80}), "TABLE");
    });
    // An empty scene will do, as the scene's name is all that is checked. The load happens at the
    // end of the frame, so one step is enough.
    t.engine.registerScene(scene_names::kTable, [](Scene&) {});
    UiAction click;
    click.target = "btnReturnTable";
    t.engine.ui().enqueue(click);
    t.step();
    EXPECT_EQ(t.engine.scene().name(), scene_names::kTable);
}

} // namespace
} // namespace radarline
