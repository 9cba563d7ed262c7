/*
 * Checks the settings screen, the preferences file behind it and the effect of the options on a
 * battle. Clicks on the menu's settings buttons change the labels and the engine's picture
 * options, and the values end up in Preferences.txt, from which PlayerOptions::load reads them in
 * a later run. The last test plays one scripted battle with and without picture options and
 * compares a text trace of the two.
 */
#include "GameRun.h"

#include "engine/storage/PreferenceStore.h"
#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"
#include "game/settings/PlayerOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace radarline {
namespace {

using testing::GameRun;

// A file that cannot be opened gives an empty string, not an error, so a missing file shows up as
// a failed comparison in the caller.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string buttonLabel(GameRun& run, const std::string& name) {
    return run.object(name).get<Button>()->label;
}

TEST(Settings, EachSettingIsShownChangedWithAThumbAndKeptForTheNextRun) {
    GameRun run;
    // The rating prompt's preference lives in the same file and must survive the settings' writes.
    ASSERT_FALSE(PreferenceStore::inFolder(run.folder.path()).setInt("hasRated", 1));
    run.open(scene_names::kMenu);
    EXPECT_FALSE(run.anyObject("canvasSettings").activeSelf());
    run.click("btnSettings");
    ASSERT_TRUE(run.anyObject("canvasSettings").activeSelf());
    EXPECT_EQ(run.labelText("txtScheme"), "PHOSPHOR GREEN");
    EXPECT_EQ(buttonLabel(run, "btnFlashing"), "OFF");
    EXPECT_EQ(run.labelText("txtTrackball"), "100%");

    run.click("btnSchemeUp");
    EXPECT_EQ(run.labelText("txtScheme"), "HIGH CONTRAST");
    EXPECT_EQ(run.engine.pictureOptions().scheme, ColourScheme::HighContrast);
    // The first press returns to the starting scheme, stored as 0, and the second steps round
    // below it to the one stored as 2.
    run.click("btnSchemeDown");
    run.click("btnSchemeDown");
    EXPECT_EQ(run.labelText("txtScheme"), "BLUE AND ORANGE");
    EXPECT_EQ(run.labelText("txtSchemeNote"), "Friend and foe clear with red-green colour blindness");
    run.click("btnFlashing");
    EXPECT_EQ(buttonLabel(run, "btnFlashing"), "ON");
    EXPECT_TRUE(run.engine.pictureOptions().reducedFlashing);
    // The speed steps stop at their ends.
    for (int i = 0; i < 5; ++i) {
        run.click("btnTrackballUp");
    }
    EXPECT_EQ(run.labelText("txtTrackball"), "200%");
    // One press is enough to leave the end: the surplus presses above were dropped, not counted
    // up.
    run.click("btnTrackballDown");
    EXPECT_EQ(run.labelText("txtTrackball"), "150%");
    run.click("btnCloseSettings");
    EXPECT_FALSE(run.anyObject("canvasSettings").activeSelf());

    // The line already there keeps its place; the settings follow it in the order they were saved.
    const std::filesystem::path file = run.folder.path() / "Preferences.txt";
    EXPECT_EQ(fileText(file), "hasRated=1\ncolourScheme=2\nreducedFlashing=1\ntrackballPercent=150\n");

    // The next run reads them back; its first battle steers at that speed.
    GameRun next;
    // The second run has a folder of its own, so the file must be in it before the options are
    // loaded.
    std::filesystem::copy_file(file, next.folder.path() / "Preferences.txt");
    const PlayerOptions options = PlayerOptions::load(next.engine);
    EXPECT_EQ(options.scheme, ColourScheme::ColourSafe);
    EXPECT_TRUE(options.reducedFlashing);
    EXPECT_EQ(options.trackballPercent, 150);
    EXPECT_FLOAT_EQ(options.trackballFactor(), 1.5f);
}

TEST(Settings, AValueTheGameDoesNotKnowIsItsDefaultWithOneLogLine) {
    GameRun run;
    // The stream is a temporary, destroyed at the end of this statement, so the file is written
    // and closed before the load. The good value stands between two unknown ones to show that they
    // do not spoil it.
    std::ofstream(run.folder.path() / "Preferences.txt")
        << "colourScheme=7\nreducedFlashing=1\ntrackballPercent=90\n";
    const PlayerOptions options = PlayerOptions::load(run.engine);
    EXPECT_EQ(options.scheme, ColourScheme::Phosphor);
    EXPECT_TRUE(options.reducedFlashing);
    EXPECT_EQ(options.trackballPercent, 100);
    // The whole log is compared, so the accepted value must not add a line, and the two complaints
    // must come in this order.
    EXPECT_EQ(run.log.lines(),
              (std::vector<std::string>{
                  "preference colourScheme=7 is not a setting of this game; using 0",
                  "preference trackballPercent=90 is not a setting of this game; using 100"}));
}

TEST(Settings, BackClosesTheScreenBeforeItLeavesTheGame) {
    GameRun run;
    run.open(scene_names::kMenu);
    run.click("btnSettings");
    // Each press gets its own frame. The first must be used up by closing the screen and not reach
    // the menu's quit as well.
    run.engine.input().setBackPressed();
    run.step();
    EXPECT_FALSE(run.engine.quitRequested());
    EXPECT_FALSE(run.anyObject("canvasSettings").activeSelf());
    run.engine.input().setBackPressed();
    run.step();
    EXPECT_TRUE(run.engine.quitRequested());
}

// Everything the battle did, by object: where each one is and how it is turned, in creation order.
std::vector<std::string> battleTrace(GameRun& run) {
    // Numbers go through a stream at its default of six significant digits, so two traces are
    // equal to that precision and not bit for bit.
    std::vector<std::string> trace;
    for (const SceneObject* object : run.engine.scene().objects()) {
        const Vec3 p = object->transform().position();
        std::ostringstream line;
        line << object->name() << " " << object->isLive() << " " << p.x << " " << p.y << " "
             << object->transform().eulerAngles().z;
        trace.push_back(line.str());
    }
    const GameState& s = run.state();
    std::ostringstream line;
    // These totals are the last entry, which the test below reads with back(): hits, misses,
    // missiles, points, money.
    line << s.Hits << " " << s.Miss << " " << s.Ammo << " " << s.Points << " " << s.Money;
    trace.push_back(line.str());
    return trace;
}

TEST(Settings, ColoursAndFlashingChangeThePictureAndNothingOfTheBattle) {
    auto play = [](bool withOptions, DrawList& picture) {
        GameRun run;
        // Equal bounds leave no spread between the shortest and the longest pause, so the two runs
        // do not differ there.
        run.state().trajanjePauzeMin = 60;
        run.state().trajanjePauzeMax = 60;
        if (withOptions) {
            run.engine.pictureOptions() = {ColourScheme::HighContrast, true};
        }
        run.open(scene_names::kBattle);
        for (int i = 0; i < 1000; ++i) {
            // The crosshair wanders off the radar with the stick, and FIRE is pressed whenever it is ready.
            run.engine.input().setAxis("Horizontal", i < 60 ? -0.8f : 0.0f);
            run.engine.input().setAxis("Vertical", i < 60 ? 0.5f : 0.0f);
            // True for frames 70, 500 and 930; the first is ten frames after the stick is let go.
            if (i % 430 == 70) {
                run.engine.ui().enqueue({UiAction::Kind::Click, widget_names::kFireButton, 0, {}});
            }
            run.step();
            // Drawn inside the loop, so that a change made to the battle by drawing would show in
            // the trace.
            run.engine.render(picture);
        }
        return battleTrace(run);
    };
    DrawList plain;
    DrawList optioned;
    const auto trace = play(false, plain);
    EXPECT_EQ(trace, play(true, optioned));
    // The battle did happen: missiles went and one paid.
    EXPECT_EQ(trace.back(), "0 0 58 0 280");
    // The options may recolour the picture but not add or drop an item. The differing clear colour
    // shows that they took effect, without which equal traces would prove little.
    ASSERT_EQ(plain.items.size(), optioned.items.size());
    EXPECT_NE(plain.clear, optioned.clear);
}

} // namespace
} // namespace radarline
