/*
 * Follows the music from composing to playing. MusicLibrary composes a piece when it is first
 * asked for and keeps the clip; in each scene the Muzika object draws a piece for its SoundSource,
 * and RecordingAudio notes the play. Playing starts in the second frame after a load, so the tests
 * step once more after open() before they look. Runs normally adopt clips composed beforehand.
 * Tests about when or how a piece is composed ask for ComposedByThisRun, because adopted clips
 * leave nothing to compose.
 */
#include "GameRun.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/Slider.h"
#include "game/menus/GameMusic.h"
#include "game/menus/Muzika.h"
#include "game/names/SceneNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace radarline {
namespace {

using testing::GameRun;

// In the library's index order: the tests turn an index into a name and a name back into an index
// by its place here.
const std::vector<std::string> kPieceNames{"Night Watch", "Scramble", "Sweep", "Homecoming"};

// Asks isComposed and not piece(), which would compose the very piece it is asked about.
std::set<std::string> composedPieces(GameRun& run) {
    std::set<std::string> composed;
    for (std::size_t i = 0; i < MusicLibrary::kPieces; ++i) {
        if (run.game.music.isComposed(i)) {
            composed.insert(std::string(run.game.music.name(i)));
        }
    }
    return composed;
}

// The text fields a behaviour shows in the dumps.
class TextFields : public FieldVisitor {
public:
    // Keyed by field name. The other kinds of field are visited too and dropped.
    std::map<std::string, std::string> values;
    void floatField(std::string_view, float) override {}
    void doubleField(std::string_view, double) override {}
    void intField(std::string_view, long long) override {}
    void boolField(std::string_view, bool) override {}
    void textField(std::string_view name, std::string_view value) override {
        values[std::string(name)] = std::string(value);
    }
    void vectorField(std::string_view, Vec3) override {}
    void referenceField(std::string_view, const SceneObject*) override {}
};

std::map<std::string, std::string> musicFields(GameRun& run) {
    TextFields fields;
    run.anyObject("Muzika").get<Muzika>()->visitFields(fields);
    return fields.values;
}

TEST(Music, EachScenePlaysOneOfFourPiecesRoundAndRound) {
    std::set<std::string> drawn;
    GameRun run;
    // Twenty-four loads give each of the four pieces ample chance to be drawn.
    for (std::size_t load = 1; load <= 24; ++load) {
        run.open(scene_names::kMenu);
        // open() has run one frame of the new scene, so only the earlier loads have played so far,
        // one piece each.
        EXPECT_EQ(run.audio.plays.size(), load - 1) << "the first frame plays nothing";
        run.step();
        ASSERT_EQ(run.audio.plays.size(), load);
        EXPECT_TRUE(run.audio.plays.back().loop);
        drawn.insert(run.audio.plays.back().clip);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Night Watch", "Scramble", "Sweep", "Homecoming"}));
}

TEST(Music, ThePiecesAreWholeBarsOfDifferentMusic) {
    const MusicClips clips = composeGameMusic();
    // In piece order. Eight bars of four beats are 32 beats, so at 92 beats a minute the piece
    // lasts 32 * 60 / 92, about 20.87 seconds.
    const float bpm[] = {92, 138, 76, 112};
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // Eight bars of four beats: the loop comes round on the bar.
        EXPECT_NEAR(clips[i]->lengthSeconds(), 32 * 60 / bpm[i], 0.001f) << clips[i]->name;
        bool sounding = false;
        for (std::int16_t sample : clips[i]->samples) {
            // Samples are 16-bit and reach 32767; one above 3000 is enough to show that the clip
            // is not silence.
            sounding = sounding || sample > 3000;
        }
        EXPECT_TRUE(sounding) << clips[i]->name;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(clips[i]->samples, clips[j]->samples);
        }
    }
}

TEST(Music, APieceIsComposedWhenASceneFirstPlaysItAndKeptForTheRest) {
    GameRun run(GameRun::Music::ComposedByThisRun);
    std::map<std::string, std::shared_ptr<const AudioClip>> heard;
    const char* scenes[] = {scene_names::kMenu, scene_names::kBattle, scene_names::kInstructions};
    for (std::size_t load = 0; load < 24; ++load) {
        // Not open(), which would run a frame at once: the check below needs the moment between
        // building the scene and its first frame.
        run.engine.loadSceneNow(scenes[load % 3]);
        EXPECT_EQ(composedPieces(run).size(), heard.size()) << "building a scene composes nothing";
        run.step();
        EXPECT_EQ(composedPieces(run).size(), heard.size()) << "nor does its first frame";
        run.step();
        // A reference to the source's own pointer, good only until the next load replaces the
        // scene; heard keeps a copy that shares the clip.
        const std::shared_ptr<const AudioClip>& playing = run.object("Muzika").get<SoundSource>()->clip;
        ASSERT_NE(playing, nullptr);
        // emplace leaves the first clip in place when the name is already known. The pointers are
        // compared, not the samples, so a piece composed a second time would fail even if it
        // sounded the same.
        auto [first, fresh] = heard.emplace(playing->name, playing);
        EXPECT_TRUE(fresh || first->second == playing) << "a piece heard again is the same clip";
        std::set<std::string> names;
        for (const auto& [name, clip] : heard) {
            names.insert(name);
        }
        EXPECT_EQ(composedPieces(run), names) << "after load " << load;
    }
    EXPECT_EQ(heard.size(), 4u);
}

TEST(Music, EachPieceComposedOnItsOwnIsTheSameAsAllFourComposedAtOnce) {
    const MusicClips together = composeGameMusic();
    MusicLibrary library;
    // Backwards, so that no piece is composed in the place or after the piece it is at once.
    for (std::size_t i = MusicLibrary::kPieces; i-- > 0;) {
        const std::shared_ptr<const AudioClip> alone = library.piece(i);
        EXPECT_EQ(alone->name, kPieceNames[i]);
        EXPECT_EQ(alone->name, together[i]->name);
        EXPECT_EQ(alone->sampleRate, together[i]->sampleRate);
        EXPECT_EQ(alone->samples, together[i]->samples) << alone->name;
    }

    // And what a scene plays is the piece its field names.
    GameRun run(GameRun::Music::ComposedByThisRun);
    run.open(scene_names::kMenu);
    run.step();
    const AudioClip& played = *run.object("Muzika").get<SoundSource>()->clip;
    // An unknown name makes find return the end, which gives index 4; the ASSERT_LT stops the test
    // before that is used.
    const auto index = static_cast<std::size_t>(
        std::find(kPieceNames.begin(), kPieceNames.end(), played.name) - kPieceNames.begin());
    ASSERT_LT(index, together.size());
    EXPECT_EQ(played.samples, together[index]->samples);
}

TEST(Music, TheDumpNamesAllFourPiecesWithoutComposingThem) {
    const std::map<std::string, std::string> names{
        {"A01", "Night Watch"}, {"A02", "Scramble"}, {"A03", "Sweep"}, {"A04", "Homecoming"}};
    GameRun run(GameRun::Music::ComposedByThisRun);
    // No frame has run yet, so the names must be there before a piece is drawn.
    run.engine.loadSceneNow(scene_names::kMenu);
    EXPECT_EQ(musicFields(run), names);
    EXPECT_TRUE(composedPieces(run).empty());
    run.step(3);
    EXPECT_EQ(musicFields(run), names);
    // Exactly one: the piece this scene plays. Naming the other three must not have composed them.
    EXPECT_EQ(composedPieces(run).size(), 1u);
}

TEST(Music, ARunNobodyHearsPlaysSilenceUnderEachNameAndDrawsAsTheGameDoes) {
    GameRun heard(GameRun::Music::ComposedByThisRun);
    GameRun silent(GameRun::Music::ComposedByThisRun);
    // A piece composed before the silence keeps its music.
    const std::shared_ptr<const AudioClip> composed = silent.game.music.piece(2);
    silent.game.music.silenceUncomposed();
    // The same clip object, not merely an equal one: silencing must not replace what is already
    // composed.
    EXPECT_EQ(silent.game.music.piece(2), composed);
    for (std::size_t i = 0; i < MusicLibrary::kPieces; ++i) {
        const std::shared_ptr<const AudioClip> piece = silent.game.music.piece(i);
        EXPECT_EQ(piece->name, kPieceNames[i]);
        EXPECT_GT(piece->lengthSeconds(), 0.0f) << "a clip that loops must not be empty";
        // Index 2 was composed before the silence and keeps its sound; the other three must be all
        // zeros.
        if (i != 2) {
            EXPECT_TRUE(std::all_of(piece->samples.begin(), piece->samples.end(), [](std::int16_t s) {
                return s == 0;
            })) << piece->name;
        }
    }
    // The same pieces are drawn, in the same order, as by a run that hears them.
    for (int load = 0; load < 12; ++load) {
        // Both runs make the same loads in the same order. If silence changed how pieces are
        // drawn, the names would drift apart, and a silent run would no longer match one that is
        // heard.
        for (GameRun* run : {&heard, &silent}) {
            run->open(scene_names::kMenu);
            run->step();
        }
        ASSERT_EQ(heard.audio.plays.size(), silent.audio.plays.size());
        EXPECT_EQ(heard.audio.plays.back().clip, silent.audio.plays.back().clip) << "load " << load;
    }
}

TEST(Music, TheMenuResetsTheVolumesAndTheMusicFollowsItsSliderAtTheNextFrame) {
    GameRun run;
    run.state().sldMusicVol = 0.8f;
    run.state().sldSFVol = 0.1f;
    run.open(scene_names::kMenu);
    EXPECT_EQ(run.object("sldMusic").get<Slider>()->value(), 0.3f);
    EXPECT_EQ(run.object("sldSF").get<Slider>()->value(), 1.0f);
    // Stays usable through the rest of the test because the scene is not loaded again.
    SoundSource& music = *run.object("Muzika").get<SoundSource>();
    EXPECT_EQ(music.volume, 0.3f);

    run.engine.ui().enqueue({UiAction::Kind::SetSlider, "sldMusic", 0, {}});
    // One frame has to carry the value from the slider to the state and on to the source's volume.
    run.step();
    EXPECT_EQ(run.state().sldMusicVol, 0.0f);
    EXPECT_EQ(music.volume, 0.0f);
    EXPECT_TRUE(music.clip != nullptr) << "silent, still playing";
    run.engine.ui().enqueue({UiAction::Kind::SetSlider, "sldMusic", 0.6f, {}});
    // Two actions queued for the same frame: both must be applied.
    run.engine.ui().enqueue({UiAction::Kind::SetSlider, "sldSF", 0.25f, {}});
    run.step();
    EXPECT_EQ(music.volume, 0.6f);
    EXPECT_EQ(run.state().sldSFVol, 0.25f);
}

TEST(Music, TheBattlesSlidersShowAndSetTheVolumesAndTheMenuPutsThemBack) {
    GameRun run;
    run.open(scene_names::kMenu);
    run.click("btnInstructions");
    run.click("btnQuitInstruction");
    // Set directly in the state, past the sliders, so the battle has a value that the menu did not
    // choose.
    run.state().sldSFVol = 0.4f;
    run.engine.loadSceneNow(scene_names::kBattle);
    run.step();
    // The battle takes over the volume it finds; only the menu resets it.
    EXPECT_EQ(run.object("sldSF").get<Slider>()->value(), 0.4f);
    run.engine.ui().enqueue({UiAction::Kind::SetSlider, "sldSF", 0.2f, {}});
    run.step();
    EXPECT_EQ(run.state().sldSFVol, 0.2f);
    // Moving the effects slider leaves the music at the 0.3 the menu gave it.
    EXPECT_EQ(run.object("Muzika").get<SoundSource>()->volume, 0.3f);
    run.engine.loadSceneNow(scene_names::kMenu);
    run.step();
    // The 0.2 chosen in the battle does not survive the return: the menu resets the state, and its
    // slider shows the reset value.
    EXPECT_EQ(run.state().sldSFVol, 1.0f);
    EXPECT_EQ(run.object("sldSF").get<Slider>()->value(), 1.0f);
}

} // namespace
} // namespace radarline
