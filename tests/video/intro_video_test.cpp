/*
 * Follows the intro clip from drawing to playback. A short demo is recorded, encoded and decoded
 * in memory; the clip built into the program is decoded to its end; then headless game sessions
 * show that clip, or a cut-down copy of it, in the instructions. Each session or demo gets a
 * scratch folder declared before it, so the folder outlives its user. Sessions move only when a
 * test runs frames of a set length, so the expected video position follows from the number of
 * frames run.
 */
#include "app/GameSession.h"
#include "app/IntroVideo.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "game/names/SceneNames.h"
#include "intro/IntroDemo.h"
#include "intro/TheoraWriter.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "platform/video/TheoraCodec.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace radarline {
namespace {

// Averages the absolute difference over all bytes, alpha included: a pixel off by 8 in red, green
// and blue but equal in alpha counts as 6. `a` sets the length, so `b` must be at least as long,
// and `a` must not be empty, or the division is 0 by 0.
double meanError(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(int(a[i]) - int(b[i]));
    }
    return sum / static_cast<double>(a.size());
}

// A folder of its own for one test, gone after it. One per process: two build folders running their
// suites at once must not clear each other's.
struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("radarline-video-test-" + name + "-" + std::to_string(::getpid()))) {
        // Process numbers get reused, so a folder left by a killed run may already have this name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        // With an error code a failed removal does not throw, which in a destructor would end the
        // whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the original still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

TEST(IntroDemo, TheDecoderReadsBackTheFramesTheToolDrew) {
    // A small, short take of the same demo the build records.
    IntroDemo::Settings settings;
    settings.width = 160;
    settings.height = 90;
    settings.longestSeconds = 3;
    TheoraWriter writer({settings.width, settings.height, settings.framesPerSecond});
    std::vector<std::vector<std::uint8_t>> drawn;
    const ScratchFolder folder("demo");
    IntroDemo demo(settings, folder.path);
    // The sink keeps its own copy of each picture for the comparison below, and hands the
    // encoder's error back, which stops the recording.
    const auto error = demo.record([&](const std::vector<std::uint8_t>& rgba, bool last) {
        drawn.push_back(rgba);
        return writer.add(rgba, last);
    });
    ASSERT_FALSE(error) << *error;
    // 3 s at 25 frames a second. Aiming starts at frame 62 and firing needs more than 50 frames
    // after that, so no kill can end the take earlier.
    ASSERT_EQ(drawn.size(), 75u);
    EXPECT_EQ(demo.framesWritten(), 75);

    TheoraCodec codec;
    std::string openError;
    auto stream = codec.open(std::make_shared<const std::vector<std::uint8_t>>(writer.bytes()), openError);
    ASSERT_NE(stream, nullptr) << openError;
    Picture picture;
    for (std::size_t n = 0; n < drawn.size(); ++n) {
        ASSERT_TRUE(stream->nextFrame(picture)) << "frame " << n;
        EXPECT_LT(meanError(picture.rgba, drawn[n]), 6) << "frame " << n;
    }
    EXPECT_FALSE(stream->nextFrame(picture));
    // The battle moved: the sweep turns, so the first and last frames differ.
    EXPECT_GT(meanError(drawn.front(), drawn.back()), 0.5);
}

TEST(IntroVideo, TheBuildsClipIsAShortRealVideo) {
    const auto clip = introVideoClip();
    ASSERT_NE(clip, nullptr);
    TheoraCodec codec;
    std::string error;
    auto stream = codec.open(clip, error);
    ASSERT_NE(stream, nullptr) << error;
    EXPECT_EQ(stream->width(), 640);
    EXPECT_EQ(stream->height(), 360);
    EXPECT_FLOAT_EQ(stream->framesPerSecond(), 25);
    Picture picture;
    int frames = 0;
    // Taken before decoding starts, so it is checked against the frames that really come out.
    const std::int64_t counted = stream->frameCount();
    while (stream->nextFrame(picture)) {
        ++frames;
    }
    EXPECT_EQ(counted, frames);
    EXPECT_GE(frames, 10 * 25);
    // 20 s is also the demo's default `longestSeconds`, which caps a recording at 500 frames.
    EXPECT_LE(frames, 20 * 25);
}

// The log, audio and URL opener stand before `session`, so they exist when its constructor takes
// them and are destroyed after it.
struct Session {
    DebugLog log;
    HeadlessAudio audio;
    LoggingUrlOpener urls{log};
    GameSession session;
    explicit Session(const std::filesystem::path& data)
        : session(PlatformServices{audio, urls, log, data, NumberLocale{}}, 1) {}
    // Call it only once a scene with a "VideoPlayer" object is loaded, as the results of both
    // lookups are used unchecked.
    VideoPlayer& player() { return *session.engine().scene().find("VideoPlayer")->get<VideoPlayer>(); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            session.engine().frame(0.02f);
        }
    }
};

TEST(IntroVideo, TheClipIsCopiedOutOfTheProgramOnlyWhenTheInstructionsAreBuilt) {
    const ScratchFolder battleFolder("battle");
    Session battle(battleFolder.path);
    ASSERT_FALSE(battle.session.start(scene_names::kBattle));
    battle.run(5);
    EXPECT_EQ(battle.session.game().introVideo, nullptr) << "a battle has no use for the clip";

    const ScratchFolder instructionsFolder("instructions");
    Session instructions(instructionsFolder.path);
    ASSERT_FALSE(instructions.session.start(scene_names::kInstructions));
    // Read before any frame runs, so starting the scene must itself have set the clip.
    const auto clip = instructions.session.game().introVideo;
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(*clip, *introVideoClip());
    // Compares pointers, not bytes: the player must share the session's clip instead of holding a
    // second copy.
    EXPECT_EQ(instructions.player().clip, clip);
}

TEST(IntroVideo, TheInstructionsPlayTheClipAndADamagedOneCostsOneLogLine) {
    const ScratchFolder goodFolder("good");
    Session good(goodFolder.path);
    ASSERT_FALSE(good.session.start(scene_names::kInstructions));
    good.run(60);
    EXPECT_TRUE(good.player().isPlaying());
    // 1.2 s in: 30 frames shown, and the clip's whole length is known.
    EXPECT_EQ(good.player().frame(), 30);
    EXPECT_GE(good.player().frameCount(), 10 * 25);
    EXPECT_DOUBLE_EQ(good.player().length(), static_cast<double>(good.player().frameCount()) / 25);
    ASSERT_NE(good.player().picture(), nullptr);
    EXPECT_EQ(good.player().picture()->width, 640);
    EXPECT_TRUE(good.session.engine().scene().find("rawImage")->activeSelf());

    const ScratchFolder damagedFolder("damaged");
    Session damaged(damagedFolder.path);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(*introVideoClip());
    // Too short to hold the clip's headers, so not one frame can be decoded.
    bytes->resize(64);
    // Set before the start, which must keep a clip it finds here; were it replaced by the built-in
    // one, the checks below would fail.
    damaged.session.game().introVideo = bytes;
    ASSERT_FALSE(damaged.session.start(scene_names::kInstructions));
    damaged.run(60);
    EXPECT_FALSE(damaged.player().isPlaying());
    EXPECT_EQ(damaged.player().picture(), nullptr);
    EXPECT_EQ(damaged.player().length(), 0);
    int videoLines = 0;
    for (const std::string& line : damaged.log.lines()) {
        // Counts every line containing lowercase "video", whoever logged it, over all 60 frames,
        // so a complaint repeated each frame would fail the test.
        videoLines += line.find("video") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(videoLines, 1);
    // The instructions go on: the credits show as at the end of a clip.
    EXPECT_TRUE(damaged.session.engine().scene().find("txtCredits")->activeSelf());
}

} // namespace
} // namespace radarline
