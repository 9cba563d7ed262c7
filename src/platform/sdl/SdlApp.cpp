#include "platform/sdl/SdlApp.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "platform/sdl/GpuProbe.h"
#include "platform/sdl/RasterRenderer.h"
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace radarline {

namespace {
constexpr float kFirstFrameSeconds = 1.0f / 60.0f;

std::string sdlError(const std::string& step) {
    return step + ": " + SDL_GetError();
}

// What RADARLINE_RENDERER asks for: software draws the window with the game's own rasteriser, gpu
// with OpenGL even where that is Mesa's software rasteriser, auto (or nothing) picks as the machine
// suggests (docs/performance.md).
enum class RendererChoice { Auto, Software, Gpu };

RendererChoice rendererAsked(DebugLog& log) {
    const char* asked = std::getenv("RADARLINE_RENDERER");
    if (asked == nullptr || *asked == '\0') {
        return RendererChoice::Auto;
    }
    const std::string choice(asked);
    if (choice == "software") {
        log.write("RADARLINE_RENDERER=software: drawing without OpenGL");
        return RendererChoice::Software;
    }
    if (choice == "gpu") {
        return RendererChoice::Gpu;
    }
    if (choice != "auto") {
        log.write("RADARLINE_RENDERER=" + choice + " is not software, gpu or auto; drawing as for auto");
    }
    return RendererChoice::Auto;
}
} // namespace

SdlApp::SdlApp(Engine& engine, SdlAppOptions options)
    : engine_(engine), options_(std::move(options)),
      startedAt_(options_.startedAt.value_or(std::chrono::steady_clock::now())) {}

SdlApp::~SdlApp() {
    if (frame_ > 1) {
        // What the frames cost on this machine: the rate, the share of a core the whole process took
        // (driver threads included) and the time from drawing to presented, which holds the wait for
        // the display when there is one.
        using Ms = std::chrono::duration<double, std::milli>;
        const double seconds = Ms(std::chrono::steady_clock::now() - firstPresentAt_).count() / 1000;
        const double cpuSeconds = static_cast<double>(std::clock() - firstPresentCpu_) / CLOCKS_PER_SEC;
        char line[300];
        const int drawn = std::max(1, frame_ - repeatedFrames_);
        std::snprintf(line, sizeof line,
                      "%d frames in %.2f s (%.1f a second), %.1f%% of a core, %.2f ms a frame to present; "
                      "%d of them the same as the one before, left showing; %.0f%% of the screen drawn "
                      "again a frame drawn",
                      frame_ - 1, seconds, seconds > 0 ? (frame_ - 1) / seconds : 0.0,
                      seconds > 0 ? 100 * cpuSeconds / seconds : 0.0, Ms(drawTime_).count() / drawn,
                      repeatedFrames_, 100 * redrawnShare_ / drawn);
        engine_.log().write(line);
    }
    if (overdraw_) {
        for (const std::string& row : overdraw_->report(16)) {
            engine_.log().write(row);
        }
    }
    // Textures before their renderer, the renderer before its window.
    renderer_.reset();
    if (sdlRenderer_ != nullptr) {
        SDL_DestroyRenderer(sdlRenderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    for (SDL_GameController* controller : controllers_) {
        SDL_GameControllerClose(controller);
    }
    if (controllersStarted_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::optional<std::string> SdlApp::open() {
    if (window_ != nullptr) {
        return std::nullopt;
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (!videoStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return sdlError("cannot start SDL video");
        }
        videoStarted_ = true;
        // Without controller support the game still plays by touch, mouse and keyboard.
        controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!controllersStarted_) {
            engine_.log().write(sdlError("no game controller support"));
        }
    }

    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options_.width, options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        return sdlError("cannot open the window");
    }
    // What the display says of its refresh rate decides whether its vsync or the game's clock paces
    // the frames; a display that does not say (a virtual one) reports 0.
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0) {
        pacer_ = FramePacer(mode.refresh_rate);
    }
    if (!options_.icon.empty()) {
        // SDL copies the pixels, so the surface only borrows the picture's bytes for the call.
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            options_.icon.rgba.data(), options_.icon.width, options_.icon.height, 32, options_.icon.width * 4,
            SDL_PIXELFORMAT_RGBA32);
        if (icon != nullptr) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    const RendererChoice choice =
        options_.softwareRenderer ? RendererChoice::Software : rendererAsked(engine_.log());
    bool software = choice == RendererChoice::Software;
    if (choice == RendererChoice::Auto) {
        if (const std::optional<std::string> why = openGlOnlyInSoftware(*window_)) {
            engine_.log().write("no GPU to draw with (" + *why + "): drawing in software");
            software = true;
        }
    }
    if (!software) {
        const Uint32 flags =
            SDL_RENDERER_ACCELERATED | (options_.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (sdlRenderer_ == nullptr) {
            engine_.log().write(sdlError("no accelerated renderer, drawing in software"));
        }
    }
    if (sdlRenderer_ == nullptr) {
        // On X11, SDL would otherwise show the window's surface through a hidden OpenGL renderer of
        // its own: every frame uploaded whole as a texture, and under Mesa's software OpenGL its
        // compiler loaded after all. The window's own image (in shared memory) is what drawing in
        // software is for. (Elsewhere that image may not exist: Wayland has only the texture.)
        if (const char* driver = SDL_GetCurrentVideoDriver();
            driver != nullptr && std::string_view(driver) == "x11") {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        // SDL's software renderer over the window's image: it shows the image and reads frames back,
        // whoever draws into it.
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdlRenderer_ == nullptr) {
        return sdlError("cannot make a renderer for the window");
    }
    SDL_RendererInfo info{};
    bool softwareDrawn = true;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
        softwareDrawn = std::string_view(info.name) == "software";
        if ((info.flags & SDL_RENDERER_PRESENTVSYNC) == 0) {
            // Nothing waits for the display: the clock sets the pace from the first frame.
            pacer_.useClock();
        }
    }
    if (softwareDrawn && RasterRenderer::canDrawInto(SDL_GetWindowSurface(window_))) {
        engine_.log().write("drawing with the game's own rasteriser into the window's image");
        SDL_Window* window = window_;
        renderer_ = std::make_unique<RasterRenderer>([window] { return SDL_GetWindowSurface(window); });
    } else {
        engine_.log().write(std::string("drawing with SDL's ") + info.name + " renderer");
        auto sdl = std::make_unique<SdlRenderer>(*sdlRenderer_);
        if (!sdl->cacheLayers()) {
            engine_.log().write("this renderer cannot keep pictures in textures; every frame is drawn whole");
        }
        renderer_ = std::move(sdl);
    }
    // A display that shows garbage after all can be made to draw every frame whole.
    if (const char* redraw = std::getenv("RADARLINE_REDRAW");
        redraw != nullptr && std::string(redraw) == "whole") {
        engine_.log().write("RADARLINE_REDRAW=whole: every frame is drawn whole");
    } else {
        renderer_->redrawChangesOnly();
        presenter_.emplace(*window_, *sdlRenderer_);
        if (presenter_->available()) {
            engine_.log().write(std::string(softwareDrawn ? "drawing" : "OpenGL draws") +
                                " in software: only what changed is copied to the window");
            // Copying to the window waits for no display, so the clock sets the pace from the start.
            pacer_.useClock();
        } else {
            presenter_.reset();
        }
    }
    if (const char* count = std::getenv("RADARLINE_OVERDRAW");
        count != nullptr && std::string(count) == "1") {
        overdraw_.emplace();
    }
    if (!renderer_->textAvailable()) {
        engine_.log().write("the embedded font did not load; text will not show");
    }
    engine_.screen().orientation = ScreenOrientation::LandscapeLeft;
    // Text input (and a phone's on-screen keyboard) is on only while a field is being edited.
    SDL_StopTextInput();
    textInputOn_ = false;
    lastCounter_ = 0;
    return std::nullopt;
}

float SdlApp::nextFrameSeconds() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const std::uint64_t last = lastCounter_;
    lastCounter_ = now;
    if (last == 0 || now <= last) {
        return kFirstFrameSeconds;
    }
    const double seconds =
        static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    return std::min(static_cast<float>(seconds), kMaxFrameSeconds);
}

void SdlApp::handleWindowEvent(const SDL_WindowEvent& event) {
    bool hidden = hidden_;
    if (event.event == SDL_WINDOWEVENT_HIDDEN || event.event == SDL_WINDOWEVENT_MINIMIZED) {
        hidden = true;
    } else if (event.event == SDL_WINDOWEVENT_SHOWN || event.event == SDL_WINDOWEVENT_RESTORED) {
        hidden = false;
    }
    if (hidden != hidden_) {
        hidden_ = hidden;
        // A browser runs no frames while its page is hidden, and hands over both changes together when
        // it is back: the first frame after must not carry the time away into the game.
        lastCounter_ = 0;
        if (visibilityChanged) {
            visibilityChanged(hidden);
        }
    }
}

void SdlApp::handleDeviceEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
        // Uncovered, resized, shown again or its textures lost: what the window shows is no longer
        // known to be the last frame.
        repeated_.forget();
        if (presenter_) {
            presenter_->presentWholeNext();
        }
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // The buffers' content went with them.
        renderer_->forgetShown();
    }
    if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Here `which` is a device index; later events name the controller by its instance id.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            controllers_.push_back(controller);
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        std::erase_if(controllers_, [&](SDL_GameController* controller) {
            SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
            if (SDL_JoystickInstanceID(joystick) != event.cdevice.which) {
                return false;
            }
            SDL_GameControllerClose(controller);
            return true;
        });
    }
}

void SdlApp::capture(int width, int height) {
    const FrameCapture take = std::move(capture_);
    capture_ = nullptr;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3) != 0) {
        captureError_ = sdlError("cannot read the frame back");
    } else {
        captureError_ = take(width, height, pixels);
    }
    if (captureError_) {
        engine_.log().write(*captureError_);
    }
}

void SdlApp::followTextEditing(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    const InputField* field = engine_.hasActiveScene() ? engine_.ui().editingField(engine_.scene()) : nullptr;
    if (field == nullptr) {
        if (textInputOn_) {
            SDL_StopTextInput();
            textInputOn_ = false;
        }
        return;
    }
    if (textInputOn_) {
        return;
    }
    // Where the field is, in window coordinates from the top-left, so that an on-screen keyboard or an
    // input method's window keeps clear of it.
    const Rect r = UiSystem::screenRect(field->owner(), engine_.screen());
    const float sx = static_cast<float>(windowWidth) / static_cast<float>(std::max(1, pixelWidth));
    const float sy = static_cast<float>(windowHeight) / static_cast<float>(std::max(1, pixelHeight));
    SDL_Rect area{static_cast<int>(r.min.x * sx),
                  static_cast<int>((static_cast<float>(pixelHeight) - r.max.y) * sy),
                  static_cast<int>(r.width() * sx), static_cast<int>(r.height() * sy)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
    textInputOn_ = true;
}

float SdlApp::measuredDensity(int pixelWidth, int windowWidth) const {
#ifdef __EMSCRIPTEN__
    (void)pixelWidth;
    (void)windowWidth;
    // The browser knows its own: device pixels per CSS pixel.
    const double ratio = EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
    return std::max(0.5f, static_cast<float>(ratio));
#else
    // A high-density window has more drawable pixels than window coordinates; otherwise the display's
    // DPI tells, against the 160 DPI a dp is defined at. Never below 1: a desktop monitor's low DPI is
    // offset by the distance it is seen from.
    if (windowWidth > 0 && pixelWidth > windowWidth) {
        return static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    }
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 160) {
        return dpi / 160;
    }
    return 1;
#endif
}

bool SdlApp::runFrame() {
    if (window_ == nullptr) {
        return false;
    }
    int pixelWidth = 0;
    int pixelHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    auto measure = [&] {
        SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth, &pixelHeight);
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        translator_.setViewport(pixelWidth, pixelHeight, windowWidth, windowHeight);
    };
    measure();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handleDeviceEvent(event);
        translator_.handle(event);
    }
    if ((translator_.quitRequested() || engine_.quitRequested()) && options_.canQuit) {
        return false;
    }
    if (translator_.takeFullScreenAsked()) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    measure();
    if (pixelWidth <= 0 || pixelHeight <= 0 || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
        // Nothing to draw into: the game waits, and its clock does not see the time away.
        lastCounter_ = 0;
#ifndef __EMSCRIPTEN__
        SDL_Delay(20);
#endif
        return true;
    }
    engine_.screen().width = pixelWidth;
    engine_.screen().height = pixelHeight;
    engine_.screen().density = options_.density.value_or(measuredDensity(pixelWidth, windowWidth));
    translator_.writeFrame(engine_.input());
    if (beforeFrame) {
        beforeFrame(engine_, frame_);
    }
    lastFrameSeconds_ = nextFrameSeconds();
    if (standInFrame) {
        standInFrame(lastFrameSeconds_, list_);
        // What the stand-in read lasts a frame, as the engine's own frame would have had it.
        engine_.input().endFrame();
    } else {
        engine_.frame(lastFrameSeconds_, &list_);
    }
    const auto drawStart = std::chrono::steady_clock::now();
    followTextEditing(windowWidth, windowHeight, pixelWidth, pixelHeight);
    if (const bool editing = engine_.ui().editingText(); editing != editingText_) {
        editingText_ = editing;
        if (textEditingChanged) {
            textEditingChanged(editing);
        }
    }
    // The screen keeps showing the last frame presented, so a frame that would draw the same again is
    // left out; one to be captured is drawn, as the capture reads what was just drawn.
    if (!capture_ && repeated_.repeats(list_, pixelWidth, pixelHeight)) {
        ++frame_;
        ++repeatedFrames_;
#ifndef __EMSCRIPTEN__
        waitOutRepeatedFrame();
#endif
        return true;
    }
    renderer_->draw(list_, pixelWidth, pixelHeight);
    if (capture_) {
        // Before presenting: afterwards the back buffer's content is undefined.
        capture(pixelWidth, pixelHeight);
    }
    renderer_->markFrame();
    // How much of the screen the frame drew again, for the log's figures: what drawing by changes saves.
    long long redrawn = 0;
    for (const PixelRect& rect : renderer_->lastDamage()) {
        redrawn += rect.area();
    }
    redrawnShare_ += static_cast<double>(redrawn) / (static_cast<double>(pixelWidth) * pixelHeight);
    if (overdraw_ && renderer_->redrawsChangesOnly()) {
        overdraw_->add(list_, renderer_->lastBounds(), renderer_->lastDamage());
    }
    if (presenter_) {
        presenter_->present(renderer_->lastDamage(), pixelHeight);
    } else {
        SDL_RenderPresent(sdlRenderer_);
    }
    repeated_.remember(list_, pixelWidth, pixelHeight);
    const auto presented = std::chrono::steady_clock::now();
    drawTime_ += presented - drawStart;
    if (frame_ == 0) {
        firstPresentAt_ = presented;
        firstPresentCpu_ = std::clock();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(presented - startedAt_);
        engine_.log().write("first frame on the screen " + std::to_string(ms.count()) + " ms after start");
    }
    ++frame_;
#ifndef __EMSCRIPTEN__
    pace(presented);
    lastFrameEnd_ = std::chrono::steady_clock::now();
#endif
    return true;
}

void SdlApp::waitOutRepeatedFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (pacer_.pacesByClock()) {
        pace(now);
    } else {
        // Nothing was presented, so nothing waited for the display: the frame takes its time here.
        std::this_thread::sleep_until(lastFrameEnd_ +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(1 / FramePacer::kFramesPerSecond)));
    }
    lastFrameEnd_ = std::chrono::steady_clock::now();
}

void SdlApp::pace(std::chrono::steady_clock::time_point presented) {
    using Seconds = std::chrono::duration<double>;
    const bool byClock = pacer_.pacesByClock();
    pacer_.presented(Seconds(presented - startedAt_).count());
    if (!pacer_.pacesByClock()) {
        return;
    }
    if (!byClock) {
        // Waiting for the display as well would hold some frames back a whole display interval.
        SDL_RenderSetVSync(sdlRenderer_, 0);
        engine_.log().write("the display shows more than 60 frames a second; frames are paced by the clock");
    }
    std::this_thread::sleep_until(
        startedAt_ +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(*pacer_.nextFrameAt())));
}

#ifdef __EMSCRIPTEN__
namespace {
void browserFrame(void* app) {
    if (!static_cast<SdlApp*>(app)->runFrame()) {
        emscripten_cancel_main_loop();
    }
}
} // namespace
#endif

int SdlApp::run() {
    if (window_ == nullptr) {
        if (auto error = open()) {
            engine_.log().write(*error);
            return 1;
        }
    }
#ifdef __EMSCRIPTEN__
    // The browser owns the loop; this call does not return while the page runs.
    emscripten_set_main_loop_arg(browserFrame, this, 0, 1);
#else
    while (runFrame()) {
    }
#endif
    return 0;
}

} // namespace radarline
