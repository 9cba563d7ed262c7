#pragma once

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RepeatedFrame.h"
#include "platform/sdl/DamagePresenter.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/OverdrawCount.h"
#include "platform/sdl/SdlInputTranslator.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace radarline {

class WindowRenderer;

struct SdlAppOptions {
    std::string title = "Radarline";
    // Window size in SDL window coordinates; the engine sees the drawable's size in pixels.
    int width = 1280;
    int height = 720;
    bool vsync = true;
    // Skips the GPU and draws with the game's own rasteriser: for checks under a virtual display
    // (a window without a GPU draws so anyway).
    bool softwareRenderer = false;
    // A browser page has no quitting of its own: there, Escape and the page's unload leave the loop
    // running.
    bool canQuit = true;
    // The window's icon, RGBA; none leaves the desktop's default.
    Picture icon;
    // When the program started: the debug log gives the time from here to the first frame on the
    // screen. Left empty, the time counts from when the app is made.
    std::optional<std::chrono::steady_clock::time_point> startedAt;
    // Device pixels per dp, fixed (for screenshots of a phone's layout); left empty, it is measured.
    std::optional<float> density;
};

// The desktop runner: a window, its renderer, and the engine driven one frame at a time. runFrame()
// never blocks on more than one frame, so a browser build can hand it to emscripten_set_main_loop_arg.
class SdlApp {
public:
    // Longest frame time passed to the engine; after a stall (a dragged window, a debugger) the game
    // carries on from where it was instead of leaping ahead.
    static constexpr float kMaxFrameSeconds = 0.25f;

    SdlApp(Engine& engine, SdlAppOptions options = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Starts SDL video, opens the window and its renderer. Returns nothing on success, or what failed.
    std::optional<std::string> open();

    // One frame: events into the engine's input, the screen size from the drawable, the frame hook,
    // the engine frame for the real time passed, drawing and presenting. False once the player has
    // asked to quit (window closed, or the game's own quit) or when the window is not open.
    bool runFrame();
    // Runs frames until the player quits. Returns the process exit status.
    int run();

    // Receives a frame read back from the window: RGB bytes, rows from the top, tightly packed. Returns
    // what went wrong with it, if anything. Writing the picture somewhere is left to the caller, so the
    // runner itself needs no image format.
    using FrameCapture =
        std::function<std::optional<std::string>(int width, int height, std::span<const std::uint8_t> rgb)>;

    // Hands the next drawn frame to `capture`.
    void captureNextFrame(FrameCapture capture) { capture_ = std::move(capture); }
    // What the last capture reported: nothing when it worked or none was made.
    const std::optional<std::string>& captureError() const { return captureError_; }

    int framesRun() const { return frame_; }
    // The length the engine was given for the last frame run.
    float lastFrameSeconds() const { return lastFrameSeconds_; }

    // Runs before each engine frame, after the real input has been written, so that a script can add
    // to it or replace it.
    std::function<void(Engine&, int frame)> beforeFrame;
    // Plays a frame in place of the engine's while set: given the frame's real length, it fills the list
    // the window draws (on the engine's screen, which holds the window's size). The engine's input
    // still gets the window's events, for the stand-in to read; its frame, and so the game, waits.
    std::function<void(float seconds, DrawList& list)> standInFrame;
    // Told when the window stops being seen (minimised; in a browser, another tab or app in front) and
    // when it is seen again; each change once.
    std::function<void(bool hidden)> visibilityChanged;
    // Told after a frame in which an input field started or stopped taking text, so that a touch screen
    // can show or hide its keyboard.
    std::function<void(bool editing)> textEditingChanged;

private:
    float nextFrameSeconds();
    // Device pixels per dp of the window as it is now.
    float measuredDensity(int pixelWidth, int windowWidth) const;
    void handleDeviceEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void capture(int width, int height);
    void followTextEditing(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Waits, where the display would let frames come faster than 60 a second.
    void pace(std::chrono::steady_clock::time_point presented);
    // Waits out a frame that was not drawn again, as presenting it would have.
    void waitOutRepeatedFrame();

    Engine& engine_;
    SdlAppOptions options_;
    bool videoStarted_ = false;
    bool controllersStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<WindowRenderer> renderer_;
    std::optional<DamagePresenter> presenter_;
    // Only with RADARLINE_OVERDRAW=1 in the environment.
    std::optional<OverdrawCount> overdraw_;
    std::vector<SDL_GameController*> controllers_;
    SdlInputTranslator translator_;
    DrawList list_;
    RepeatedFrame repeated_;
    int repeatedFrames_ = 0;
    std::chrono::steady_clock::time_point lastFrameEnd_;
    std::uint64_t lastCounter_ = 0;
    int frame_ = 0;
    float lastFrameSeconds_ = 0;
    bool textInputOn_ = false;
    bool hidden_ = false;
    bool editingText_ = false;
    FrameCapture capture_;
    std::optional<std::string> captureError_;
    // For the debug log's figures: how soon the first frame showed, and what the frames cost.
    std::chrono::steady_clock::time_point startedAt_;
    std::chrono::steady_clock::time_point firstPresentAt_;
    std::clock_t firstPresentCpu_ = 0;
    std::chrono::steady_clock::duration drawTime_{};
    // The shares of the screen the frames drawn drew again, summed.
    double redrawnShare_ = 0;
    FramePacer pacer_;
};

} // namespace radarline
