#include "GameRun.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/Slider.h"
#include "game/menus/GameMusic.h"

#include <gtest/gtest.h>

#include <set>

namespace radarline {
namespace {

using testing::GameRun;

TEST(Music, EachScenePlaysOneOfFourPiecesRoundAndRound) {
    std::set<std::string> drawn;
    GameRun run;
    for (std::size_t load = 1; load <= 24; ++load) {
        run.open("Menu3D");
        ASSERT_EQ(run.audio.plays.size(), load);
        EXPECT_TRUE(run.audio.plays.back().loop);
        drawn.insert(run.audio.plays.back().clip);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Night Watch", "Scramble", "Sweep", "Homecoming"}));
}

TEST(Music, ThePiecesAreWholeBarsOfDifferentMusic) {
    const MusicClips clips = composeGameMusic();
    const float bpm[] = {92, 138, 76, 112};
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // Eight bars of four beats: the loop comes round on the bar.
        EXPECT_NEAR(clips[i]->lengthSeconds(), 32 * 60 / bpm[i], 0.001f) << clips[i]->name;
        bool sounding = false;
        for (std::int16_t sample : clips[i]->samples) {
            sounding = sounding || sample > 3000;
        }
        EXPECT_TRUE(sounding) << clips[i]->name;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(clips[i]->samples, clips[j]->samples);
        }
    }
}

TEST(Music, TheMenuResetsTheVolumesAndTheMusicFollowsItsSliderAtTheNextFrame) {
    GameRun run;
    run.state().sldMusicVol = 0.8f;
    run.state().sldSFVol = 0.1f;
    run.open("Menu3D");
    EXPECT_EQ(run.object("sldMusic").get<Slider>()->value(), 0.3f);
    EXPECT_EQ(run.object("sldSF").get<Slider>()->value(), 1.0f);
    SoundSource& music = *run.object("Muzika").get<SoundSource>();
    EXPECT_EQ(music.volume, 0.3f);

    run.engine.ui().enqueue({UiAction::Kind::SetSlider, "sldMusic", 0, {}});
    run.step();
    EXPECT_EQ(run.state().sldMusicVol, 0.0f);
    EXPECT_EQ(music.volume, 0.0f);
    EXPECT_TRUE(music.clip != nullptr) << "silent, still playing";
    run.engine.ui().enqueue({UiAction::Kind::SetSlider, "sldMusic", 0.6f, {}});
    run.engine.ui().enqueue({UiAction::Kind::SetSlider, "sldSF", 0.25f, {}});
    run.step();
    EXPECT_EQ(music.volume, 0.6f);
    EXPECT_EQ(run.state().sldSFVol, 0.25f);
}

TEST(Music, TheBattlesSlidersShowAndSetTheVolumesAndTheMenuPutsThemBack) {
    GameRun run;
    run.open("Menu3D");
    run.click("btnInstructions");
    run.click("btnQuitInstruction");
    run.state().sldSFVol = 0.4f;
    run.engine.loadSceneNow("01");
    run.step();
    EXPECT_EQ(run.object("sldSF").get<Slider>()->value(), 0.4f);
    run.engine.ui().enqueue({UiAction::Kind::SetSlider, "sldSF", 0.2f, {}});
    run.step();
    EXPECT_EQ(run.state().sldSFVol, 0.2f);
    EXPECT_EQ(run.object("Muzika").get<SoundSource>()->volume, 0.3f);
    run.engine.loadSceneNow("Menu3D");
    run.step();
    EXPECT_EQ(run.state().sldSFVol, 1.0f);
    EXPECT_EQ(run.object("sldSF").get<Slider>()->value(), 1.0f);
}

} // namespace
} // namespace radarline
