/*
 * Plays the same battle twice, once with a listener and once without, and compares the recorded
 * sounds pair by pair. Both runs follow the same script of button presses, so the two lists must
 * line up by index. The unheard run must ask for the same clips with the same volume, looping and
 * length, but hold no samples. Music is compared by name alone.
 */
#include "support/TestEngine.h"

#include "game/GameContext.h"
#include "game/battle/BattleLayout.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"
#include "game/scenes/BattleScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace radarline::testing {
namespace {

// Compares the clip with the name of each piece in the library, so music is recognised by name and
// not by its samples.
bool isMusic(const MusicLibrary& music, const std::string& clip) {
    for (std::size_t i = 0; i < MusicLibrary::kPieces; ++i) {
        if (music.name(i) == clip) {
            return true;
        }
    }
    return false;
}

// The battle with aircraft coming, for a player who fires and throws flares now and then.
struct PlayedBattle {
    // Declared before the engine so that it is destroyed after it: the scene is built with a
    // reference to this game.
    GameContext game;
    TestEngine t{[](Scene&) {}};

    explicit PlayedBattle(bool heard) {
        // Set before the scene loads, so that sounds started while loading already fall under it.
        t.audio.heardByAnyone = heard;
        game.state.Money = 5000;
        t.engine.registerScene(scene_names::kBattle, [this](Scene& scene) { buildBattleScene(scene, game); });
        t.engine.registerScene(scene_names::kTable, [](Scene&) {});
        t.engine.loadSceneNow(scene_names::kBattle);
        t.step();
        const Vec2 aim = battle_layout::kRadarCentre + Vec2{100, 100};
        t.scene().find(object_names::kCrosshair)->transform().setPosition({aim.x, aim.y, 0});
        for (int frame = 0; frame < 1500; ++frame) {
            // A press every 150 frames, by turns fire and flares: fire at 20, 320, 620, 920 and
            // 1220, flares at 170, 470, 770, 1070 and 1370.
            if (frame % 150 == 20) {
                t.engine.ui().enqueue(
                    UiAction{UiAction::Kind::Click,
                             frame % 300 == 20 ? widget_names::kFireButton : widget_names::kFlaresButton,
                             0,
                             {}});
            }
            t.step();
        }
    }
};

TEST(BattleSoundsForNobody, ABattleNobodyHearsPlaysTheSameSoundsAsSilenceOfTheirLengthsComposingNone) {
    const PlayedBattle heard(true);
    const PlayedBattle unheard(false);
    const auto& sounds = heard.t.audio.plays;
    const auto& silences = unheard.t.audio.plays;
    // Stops the test on a difference, because the loop indexes both lists with the same i.
    ASSERT_EQ(sounds.size(), silences.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const RecordingAudio::Play& sound = sounds[i];
        const RecordingAudio::Play& silence = silences[i];
        ASSERT_TRUE(sound.sound && silence.sound) << i;
        EXPECT_EQ(silence.clip, sound.clip) << i;
        if (isMusic(heard.game.music, sound.clip)) {
            // The music library keeps (and silences) the music on its own.
            continue;
        }
        EXPECT_EQ(silence.volume, sound.volume) << sound.clip;
        EXPECT_EQ(silence.loop, sound.loop) << sound.clip;
        // The lengths must match although the silence has no samples, so its length cannot be
        // worked out from its sample count.
        EXPECT_EQ(silence.sound->lengthSeconds(), sound.sound->lengthSeconds()) << sound.clip;
        // One nonzero sample is enough to show that the heard run's sound was really composed.
        EXPECT_TRUE(std::any_of(sound.sound->samples.begin(), sound.sound->samples.end(),
                                [](std::int16_t s) { return s != 0; }))
            << sound.clip << " is heard";
        EXPECT_TRUE(silence.sound->samples.empty()) << sound.clip << " was composed for nobody";
        names.insert(sound.clip);
    }
    // The hum, a launch and a flare at least, and whatever the aircraft did.
    for (const char* name : {"radar-hum", "launch", "flareRelease"}) {
        EXPECT_EQ(names.count(name), 1u) << name << " among " << names.size() << " sounds";
    }
}

} // namespace
} // namespace radarline::testing
