/*
 * Drives SdlApp one frame at a time on a real Engine and checks its window, input, capture,
 * quitting and visibility reports. Each test builds its own app on the fixture's engine, opens it,
 * puts events into SDL's queue and lets the next runFrame() pick them up. runFrame() returns false
 * when there is no window or the run is over. What happened is read from the app's callbacks and
 * counters, the engine and the log.
 */
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SilentAudio.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <span>

namespace radarline {
namespace {

class NoUrls : public UrlOpener {
public:
    void openUrl(const std::string&) override {}
};

// SDL's dummy video driver gives a real window and a software renderer with no display, so the runner
// is checked here exactly as it runs, minus the screen.
class SdlAppRun : public testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the video system starts, because SDL reads the variable then; the
        // last argument replaces a value already there.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine_.registerScene("plain", [](Scene& scene) {
            scene.create("Camera").add<Camera>().background = Color{0, 0, 255, 255};
        });
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // scene being loaded.
        ASSERT_TRUE(engine_.loadSceneNow("plain"));
    }
    void TearDown() override { ::unsetenv("SDL_VIDEODRIVER"); }

    // For events whose type says it all. SDL copies the event into its queue, so a local one is
    // enough.
    static void push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }

    SilentAudio audio_;
    NoUrls urls_;
    DebugLog log_;
    // Built from the three members above, so it must stay below them; it is also destroyed before
    // them.
    Engine engine_{PlatformServices{audio_, urls_, log_, {}, {}}, 1};
};

TEST_F(SdlAppRun, RunsFramesWithTheHookAndStopsWhenTheWindowCloses) {
    SdlAppOptions options;
    options.width = 320;
    options.height = 200;
    SdlApp app(engine_, options);
    EXPECT_FALSE(app.runFrame()) << "no window yet";
    ASSERT_EQ(app.open(), std::nullopt);

    std::vector<int> hookFrames;
    // -1 can't be a touch count, so the check below also fails if the hook never sees frame 2.
    int touchesAtFrameTwo = -1;
    app.beforeFrame = [&](Engine& engine, int frame) {
        hookFrames.push_back(frame);
        if (frame == 2) {
            touchesAtFrameTwo = engine.input().touchCount();
        }
    };
    EXPECT_TRUE(app.runFrame());
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 10;
    // Queued after frame 0 and never followed by a release, so the touch is still held at frame 2.
    SDL_PushEvent(&press);
    EXPECT_TRUE(app.runFrame());
    EXPECT_TRUE(app.runFrame());
    EXPECT_EQ(engine_.screen().width, 320);
    EXPECT_EQ(engine_.screen().height, 200);
    EXPECT_EQ(touchesAtFrameTwo, 1);
    EXPECT_GT(engine_.clock().time(), 0);

    push(SDL_QUIT);
    EXPECT_FALSE(app.runFrame());
    // The call that met SDL_QUIT neither ran the hook nor counted as a frame.
    EXPECT_EQ(hookFrames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(app.framesRun(), 3);
}

TEST_F(SdlAppRun, HandsTheDrawnFrameToItsCapture) {
    SdlAppOptions options;
    options.width = 64;
    options.height = 40;
    SdlApp app(engine_, options);
    ASSERT_EQ(app.open(), std::nullopt);

    int calls = 0;
    std::vector<std::uint8_t> frame;
    app.captureNextFrame([&](int width, int height, std::span<const std::uint8_t> rgb) {
        ++calls;
        EXPECT_EQ(width, 64);
        EXPECT_EQ(height, 40);
        // The span owns nothing, so the pixels are copied out before the callback returns.
        frame.assign(rgb.begin(), rgb.end());
        return std::optional<std::string>();
    });
    ASSERT_TRUE(app.runFrame());
    ASSERT_TRUE(app.runFrame());
    EXPECT_EQ(calls, 1) << "one capture, of the next frame only";
    EXPECT_EQ(app.captureError(), std::nullopt);
    // Three bytes per pixel and no row padding: 7680 bytes in all.
    ASSERT_EQ(frame.size(), 64u * 40u * 3u);
    // The camera clears to blue.
    EXPECT_EQ(std::vector<std::uint8_t>(frame.begin(), frame.begin() + 3),
              (std::vector<std::uint8_t>{0, 0, 255}));

    // A text returned from the callback means the capture failed. It is kept for captureError()
    // and logged, and the run goes on.
    app.captureNextFrame(
        [](int, int, std::span<const std::uint8_t>) { return std::optional<std::string>("disk full"); });
    ASSERT_TRUE(app.runFrame());
    EXPECT_EQ(app.captureError(), std::optional<std::string>("disk full"));
    EXPECT_EQ(log_.lines().back(), "disk full");
}

TEST_F(SdlAppRun, EscapeIsTheGamesBackAndTheGamesOwnQuitEndsTheRun) {
    SdlApp app(engine_);
    ASSERT_EQ(app.open(), std::nullopt);
    bool backSeen = false;
    // The hook runs after the frame's input is in place, so it sees a key queued just before. Back
    // lasts one frame, hence the flag that stays set.
    app.beforeFrame = [&](Engine& engine, int) { backSeen = backSeen || engine.input().backPressed(); };
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    EXPECT_TRUE(app.runFrame());
    EXPECT_TRUE(backSeen);
    // Takes effect at the next runFrame(), which returns false without any SDL event.
    engine_.requestQuit();
    EXPECT_FALSE(app.runFrame());
}

TEST_F(SdlAppRun, APageWithoutQuittingRunsOnThroughEscapeAndQuit) {
    SdlAppOptions options;
    options.canQuit = false;
    SdlApp app(engine_, options);
    ASSERT_EQ(app.open(), std::nullopt);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    EXPECT_TRUE(app.runFrame());
    // With canQuit off the quit event is used up and the frame still runs, which is why
    // framesRun() reaches 2.
    push(SDL_QUIT);
    EXPECT_TRUE(app.runFrame());
    EXPECT_EQ(app.framesRun(), 2);
}

TEST_F(SdlAppRun, ToldOnceOfEachChangeOfVisibility) {
    SdlApp app(engine_);
    ASSERT_EQ(app.open(), std::nullopt);
    // Opening the window shows and hides it on the way (SDL remakes it for its renderer).
    ASSERT_TRUE(app.runFrame());
    // The callback is set only now, so the changes made while opening are not recorded.
    std::vector<bool> told;
    app.visibilityChanged = [&](bool hidden) { told.push_back(hidden); };
    auto window = [](SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(what);
        SDL_PushEvent(&event);
    };
    // Both events mean hidden, so the second changes nothing and the callback is told once.
    window(SDL_WINDOWEVENT_HIDDEN);
    window(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(app.runFrame());
    EXPECT_EQ(told, (std::vector<bool>{true}));
    // Three signs of being back likewise give a single false.
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_SHOWN);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(app.runFrame());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    // Hidden and shown again between two frames, as a browser tab reports it on its return: the time
    // away does not reach the game.
    const double before = engine_.clock().time();
    // A real pause of 0.3 s, three times the limit checked below, so counting it as game time
    // would fail the test.
    SDL_Delay(300);
    window(SDL_WINDOWEVENT_HIDDEN);
    window(SDL_WINDOWEVENT_SHOWN);
    ASSERT_TRUE(app.runFrame());
    EXPECT_LT(engine_.clock().time() - before, 0.1);
}

} // namespace
} // namespace radarline
