/*
 * Checks two audio back ends through the same calls: the SDL mixer on a driver without sound
 * output, and the silent one used when no device opens. Playing a clip returns a voice id, or
 * kNoVoice on refusal, and later calls name the sound by that id. The mixer plays in real time, so
 * its test waits for a clip to end, while the silent back end is moved on by advance. SDL picks
 * its driver from an environment variable, which has to be set before the device opens.
 */
#include "platform/sdl/DesktopAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SilentAudio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

namespace radarline {
namespace {

// Makes a sawtooth of 50 samples a period that peaks at 49 * 400 = 19600, inside the 16-bit range.
// The length is seconds times rate, cut to whole samples: 0.1 s at 22050 gives 2205.
std::shared_ptr<const AudioClip> clipOf(float seconds, int rate = 22050) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    clip->samples.resize(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
        clip->samples[i] = static_cast<std::int16_t>((i % 50) * 400);
    }
    return clip;
}

// SDL's dummy driver plays into nothing at the real rate, so the mixer runs as with a sound card.
class MixerAudio : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        audio_ = SdlAudio::open(&error);
        ASSERT_TRUE(audio_) << error;
    }
    void TearDown() override {
        // Closes the device while its driver setting still stands; dropping the variable
        // afterwards keeps it from later tests.
        audio_.reset();
        ::unsetenv("SDL_AUDIODRIVER");
    }
    std::unique_ptr<SdlAudio> audio_;
};

TEST_F(MixerAudio, PlaysStopsAndLetsAClipRunOut) {
    const auto longClip = clipOf(5);
    const VoiceId loop = audio_->play(longClip, 0.5f, true);
    ASSERT_NE(loop, kNoVoice);
    EXPECT_TRUE(audio_->isPlaying(loop));
    audio_->setVolume(loop, 2.0f);
    EXPECT_TRUE(audio_->isPlaying(loop));
    audio_->stop(loop);
    EXPECT_FALSE(audio_->isPlaying(loop));

    const VoiceId shortOne = audio_->play(clipOf(0.05f, 44100), 1, false);
    ASSERT_NE(shortOne, kNoVoice);
    // Bounded wait for the device thread to play 50 ms; not a timing check.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (audio_->isPlaying(shortOne) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio_->isPlaying(shortOne));
}

TEST_F(MixerAudio, AStaleIdNeverTouchesTheSoundNowOnItsChannel) {
    const auto clip = clipOf(5);
    const VoiceId first = audio_->play(clip, 1, true);
    audio_->stop(first);
    const VoiceId second = audio_->play(clip, 1, true);
    ASSERT_NE(second, kNoVoice);
    EXPECT_NE(second, first);
    EXPECT_FALSE(audio_->isPlaying(first));
    // Both calls on the old id must do nothing. The second voice loops, so it cannot have run out
    // by itself before the check.
    audio_->stop(first);
    audio_->setVolume(first, 0);
    EXPECT_TRUE(audio_->isPlaying(second));
    audio_->stop(second);
}

TEST_F(MixerAudio, RefusesEmptyClipsAndBusyChannels) {
    EXPECT_EQ(audio_->play(nullptr, 1, false), kNoVoice);
    EXPECT_EQ(audio_->play(std::make_shared<AudioClip>(), 1, false), kNoVoice);
    auto noRate = std::make_shared<AudioClip>(*clipOf(0.1f));
    noRate->sampleRate = 0;
    EXPECT_EQ(audio_->play(noRate, 1, false), kNoVoice);
    EXPECT_FALSE(audio_->isPlaying(kNoVoice));
    EXPECT_FALSE(audio_->isPlaying(0xFFFFFFFFu));
    audio_->stop(0xFFFFFFFFu);

    const auto clip = clipOf(5);
    // A set folds equal ids together, so its size proves them distinct; a single kNoVoice would
    // still count as one, hence the separate check.
    std::set<VoiceId> voices;
    for (int i = 0; i < SdlAudio::kChannels; ++i) {
        voices.insert(audio_->play(clip, 1, true));
    }
    EXPECT_EQ(voices.size(), static_cast<std::size_t>(SdlAudio::kChannels));
    EXPECT_EQ(voices.count(kNoVoice), 0u);
    // The looping clips hold their channels until stopped, so none can come free before this call.
    EXPECT_EQ(audio_->play(clip, 1, true), kNoVoice);
    for (VoiceId v : voices) {
        EXPECT_TRUE(audio_->isPlaying(v));
    }
}

TEST(DesktopAudio, FallsBackToSilenceWithOneLogLineWhenNoDeviceOpens) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    DebugLog log;
    auto audio = openDesktopAudio(log);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(audio);
    EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("audio"), std::string::npos);
}

TEST(SilentAudio, VoicesLastAsLongAsTheirClips) {
    SilentAudio audio;
    const VoiceId once = audio.play(clipOf(0.5f), 1, false);
    const VoiceId loop = audio.play(clipOf(0.1f), 1, true);
    const VoiceId stopped = audio.play(clipOf(1), 1, false);
    ASSERT_NE(once, kNoVoice);
    EXPECT_NE(once, loop);
    audio.stop(stopped);
    EXPECT_FALSE(audio.isPlaying(stopped));

    // Two steps of 0.3 s: the half-second clip has 0.2 s left after the first and is over after
    // the second.
    audio.advance(0.3f);
    EXPECT_TRUE(audio.isPlaying(once));
    audio.advance(0.3f);
    EXPECT_FALSE(audio.isPlaying(once));
    // A hundred lengths of the 0.1 s loop, which must not end it.
    audio.advance(10);
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.stop(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    EXPECT_EQ(audio.play(std::make_shared<AudioClip>(), 1, false), kNoVoice);
}

} // namespace
} // namespace radarline
