#include "GameRun.h"

#include "engine/ui/TextLabel.h"
#include "engine/ui/VideoImage.h"
#include "engine/video/VideoCodec.h"
#include "engine/video/VideoPlayer.h"
#include "game/names/SceneNames.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using testing::GameRun;

// A clip of a given number of frames at 25 per second, each frame one grey level.
class CountingCodec : public VideoCodec {
public:
    int frames = 0;
    std::unique_ptr<VideoStream> open(std::shared_ptr<const std::vector<std::uint8_t>>,
                                      std::string&) override {
        return std::make_unique<Stream>(frames);
    }

private:
    class Stream : public VideoStream {
    public:
        explicit Stream(int frames) : left_(frames) {}
        float framesPerSecond() const override { return 25; }
        int width() const override { return 4; }
        int height() const override { return 2; }
        bool nextFrame(Picture& out) override {
            if (left_-- <= 0) {
                return false;
            }
            out.width = 4;
            out.height = 2;
            out.rgba.assign(32, static_cast<std::uint8_t>(left_));
            return true;
        }

    private:
        int left_;
    };
};

struct Intro {
    GameRun run;
    CountingCodec codec;
    explicit Intro(int frames, bool withCodec = true) {
        codec.frames = frames;
        if (withCodec) {
            run.engine.setVideoCodec(&codec);
        }
        run.game.introVideo = std::make_shared<std::vector<std::uint8_t>>(16, std::uint8_t{1});
        run.open(scene_names::kInstructions);
    }
    bool pictureShown() { return run.anyObject("rawImage").activeSelf(); }
    bool creditsShown() { return run.anyObject("txtCredits").activeSelf(); }
    VideoPlayer& player() { return *run.anyObject("VideoPlayer").get<VideoPlayer>(); }
};

TEST(IntroVideo, ThePictureShowsFromTheFirstSecondAndTheCreditsAtTheEnd) {
    Intro intro(75); // three seconds
    EXPECT_TRUE(intro.player().isPlaying());
    EXPECT_FALSE(intro.creditsShown());
    // Fifty frames of 0.02 s, summed in 32 bits, come a hair short of a second: the fifty-first shows it.
    intro.run.step(48);
    EXPECT_FALSE(intro.pictureShown());
    intro.run.step(2);
    EXPECT_TRUE(intro.pictureShown());
    // What the picture shows is the player's current frame.
    DrawList list;
    intro.run.engine.render(list);
    const DrawImage* shown = nullptr;
    for (const DrawItem& item : list.items) {
        shown = shown != nullptr ? shown : std::get_if<DrawImage>(&item);
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->picture, intro.player().picture());

    // The last of the 75 frames is on show from 2.96 s to 3 s; the end comes with the frame after that.
    int frames = 51;
    while (!intro.creditsShown() && frames < 400) {
        intro.run.step();
        ++frames;
    }
    EXPECT_EQ(frames, 151);
    EXPECT_FALSE(intro.player().isPlaying());
    EXPECT_EQ(intro.player().frame(), 75);
    // The credits name the decoder this build plays the clip with.
    EXPECT_EQ(intro.run.anyObject("txtCredits").get<TextLabel>()->text,
              "RADARLINE  -  MADE WITH SDL, BOX2D AND THEORA");
}

TEST(IntroVideo, AVideoShorterThanASecondShowsTheCreditsBeforeThePicture) {
    Intro intro(10);
    intro.run.step(20);
    EXPECT_TRUE(intro.creditsShown());
    EXPECT_FALSE(intro.pictureShown());
    intro.run.step(40);
    EXPECT_TRUE(intro.pictureShown());
}

TEST(IntroVideo, WithoutADecoderTheInstructionsStillShowAndTheCreditsComeAtOnce) {
    Intro intro(75, false);
    intro.run.step();
    EXPECT_TRUE(intro.creditsShown());
    // and name only what the build holds.
    EXPECT_EQ(intro.run.anyObject("txtCredits").get<TextLabel>()->text,
              "RADARLINE  -  MADE WITH SDL AND BOX2D");
    EXPECT_EQ(intro.player().picture(), nullptr);
    EXPECT_NE(intro.run.engine.scene().find("txtHowTo1"), nullptr);
    bool logged = false;
    for (const std::string& line : intro.run.log.lines()) {
        logged = logged || line.find("no video decoder") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

} // namespace
} // namespace radarline
