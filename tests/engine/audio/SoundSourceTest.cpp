/*
 * Drives a sound source through a recording audio output and checks which voices it starts, stops
 * and re-levels. The recorder appends one entry for each voice started and keeps stopped ones, so
 * an index in these tests is a start order and stays valid. A source owns one main voice, which
 * follows its volume, its object and its scene, while one-shots are started and then left alone.
 * Changes made through fields, destroying an object and loading a scene take effect only once a
 * frame has run.
 */
#include "engine/audio/SoundSource.h"

#include "engine/render/WorldTestEngine.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using worldtest::WorldTestEngine;

// Builds a silent clip, since only its name and its duration matter here: the sample count is
// seconds times the clip's own sample rate, so 0.1 gives a tenth of a second of zeros.
std::shared_ptr<const AudioClip> clipNamed(const std::string& name, float seconds = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(clip->sampleRate)), 0);
    return clip;
}

// One object with one source in an otherwise empty scene. The second scene is registered up front
// so that a test can switch to it.
struct Speaker {
    WorldTestEngine world{[](Scene&) {}};
    SceneObject* object = nullptr;
    SoundSource* source = nullptr;

    Speaker() {
        world.engine.registerScene("next", [](Scene&) {});
        object = &world.scene().create("speaker");
        source = &object->add<SoundSource>();
        source->clip = clipNamed("Huk1");
    }
    worldtest::RecordingAudioOutput& audio() { return world.audio; }
};

TEST(SoundSource, PlayUsesClipVolumeAndLoopAndRestartsItsOwnVoice) {
    Speaker s;
    s.source->volume = 0.4f;
    s.source->loop = true;
    s.source->play();
    ASSERT_EQ(s.audio().voices.size(), 1u);
    EXPECT_EQ(s.audio().voices[0].clip, "Huk1");
    EXPECT_FLOAT_EQ(s.audio().voices[0].volume, 0.4f);
    EXPECT_TRUE(s.audio().voices[0].loop);
    EXPECT_TRUE(s.source->isPlaying());

    // Playing again replaces the main voice instead of layering a second one over it: entry 0 is
    // stopped and entry 1 takes over.
    s.source->play();
    ASSERT_EQ(s.audio().voices.size(), 2u);
    EXPECT_TRUE(s.audio().voices[0].stopped);
    EXPECT_FALSE(s.audio().voices[1].stopped);

    s.source->stop();
    EXPECT_TRUE(s.audio().voices[1].stopped);
    EXPECT_FALSE(s.source->isPlaying());

    // No clip, no sound; nothing else is disturbed.
    s.source->clip = nullptr;
    s.source->play();
    EXPECT_EQ(s.audio().voices.size(), 2u);
    EXPECT_FALSE(s.source->isPlaying());
}

// The expected levels are source volume times scale: 0.5 × 0.3 = 0.15, 0.5 × the default 1 = 0.5,
// and 0.5 × 4 = 2, which is capped at 1. The null clip adds no entry, so the total is the main
// voice plus three.
TEST(SoundSource, OneShotsScaleTheVolumeAndLeaveTheMainVoiceAlone) {
    Speaker s;
    s.source->volume = 0.5f;
    s.source->play();
    s.source->playOneShot(clipNamed("launch"), 0.3f);
    s.source->playOneShot(clipNamed("impact3"));
    s.source->playOneShot(clipNamed("loud"), 4.0f);
    s.source->playOneShot(nullptr, 1.0f);

    ASSERT_EQ(s.audio().voices.size(), 4u);
    EXPECT_FALSE(s.audio().voices[0].stopped);
    EXPECT_EQ(s.audio().voices[1].clip, "launch");
    EXPECT_FLOAT_EQ(s.audio().voices[1].volume, 0.15f);
    EXPECT_FALSE(s.audio().voices[1].loop);
    EXPECT_FLOAT_EQ(s.audio().voices[2].volume, 0.5f);
    // Never past full scale.
    EXPECT_FLOAT_EQ(s.audio().voices[3].volume, 1.0f);
    EXPECT_TRUE(s.source->isPlaying());
}

TEST(SoundSource, VolumeChangesReachThePlayingVoice) {
    Speaker s;
    s.source->volume = 1;
    s.source->loop = true;
    s.source->play();

    // The setter reaches the voice at once, with no frame in between.
    s.source->setVolume(0.25f);
    ASSERT_EQ(s.audio().volumeChanges.size(), 1u);
    EXPECT_FLOAT_EQ(s.audio().voices[0].volume, 0.25f);

    // Written as a field, it arrives with the next frame.
    s.source->volume = 0.75f;
    s.world.frames(1);
    EXPECT_FLOAT_EQ(s.audio().voices[0].volume, 0.75f);
    // Frames that find the volume unchanged must send nothing to the output.
    const std::size_t changes = s.audio().volumeChanges.size();
    s.world.frames(3);
    EXPECT_EQ(s.audio().volumeChanges.size(), changes);

    // Levels are held to 0 to 1 at both ends.
    s.source->setVolume(7);
    EXPECT_FLOAT_EQ(s.audio().voices[0].volume, 1.0f);
    s.source->setVolume(-1);
    EXPECT_FLOAT_EQ(s.audio().voices[0].volume, 0.0f);
}

TEST(SoundSource, MainVoiceStopsWithItsObjectButOneShotsRingOut) {
    Speaker s;
    s.source->loop = true;
    s.source->play();
    s.source->playOneShot(clipNamed("explosion"));
    // Destruction is deferred, so the loop is still sounding here and stops during the next frame.
    s.world.scene().destroy(*s.object);
    EXPECT_FALSE(s.audio().voices[0].stopped);
    s.world.frames(1);
    EXPECT_TRUE(s.audio().voices[0].stopped);
    EXPECT_FALSE(s.audio().voices[1].stopped);
}

TEST(SoundSource, MainVoiceStopsWhenTheSceneGoes) {
    Speaker s;
    s.source->loop = true;
    s.source->play();
    // The switch also waits for the frame. Afterwards only the world and the recorder are read,
    // because the speaker belonged to the old scene.
    s.world.engine.loadScene("next");
    s.world.frames(1);
    EXPECT_EQ(s.world.scene().name(), "next");
    EXPECT_TRUE(s.audio().voices[0].stopped);
}

TEST(SoundSource, ACopyIsSilentUntilToldToPlay) {
    Speaker s;
    s.source->volume = 0.3f;
    s.source->loop = true;
    s.source->play();
    SceneObject& copy = s.world.scene().instantiate(*s.object);
    SoundSource* copied = copy.get<SoundSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_FLOAT_EQ(copied->volume, 0.3f);
    // The copy takes the settings but not the voice, so stopping it must leave the template's loop
    // running.
    copied->stop();
    EXPECT_FALSE(s.audio().voices[0].stopped);
    copied->play();
    EXPECT_EQ(s.audio().voices.size(), 2u);
    EXPECT_EQ(s.audio().voices[1].clip, "Huk1");
}

TEST(SoundSource, NonLoopingVoiceEndsWithItsClip) {
    Speaker s;
    s.source->clip = clipNamed("blip", 0.1f);
    s.source->play();
    EXPECT_TRUE(s.source->isPlaying());
    // The source never asked for a loop, so it must report silence by itself once these frames
    // have outlasted the 0.1 second clip.
    s.world.frames(6);
    EXPECT_FALSE(s.source->isPlaying());
}

} // namespace
} // namespace radarline
