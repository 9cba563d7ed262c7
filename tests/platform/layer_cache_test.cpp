#include "platform/sdl/SdlRenderer.h"

#include "engine/DebugLog.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace radarline {
namespace {

// Layers are kept in textures only on renderers that draw into textures and compose custom blends:
// OpenGL here, through SDL's offscreen driver and Mesa, with no display. Where that cannot start, the
// tests say so and skip.
class LayerCacheRun : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 100;

    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
#ifdef __SANITIZE_ADDRESS__
        // Mesa's software OpenGL keeps a few blocks from its start-up and its shader compiler that it
        // never frees once unloaded (the windowed game shows the same under Xvfb); they are not ours.
        // The address and undefined-behaviour checks stay on.
        __lsan_disable();
#endif
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        window_ = started ? SDL_CreateWindow("layers", 0, 0, kWidth, kHeight, 0) : nullptr;
        sdl_ = window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!started) {
            GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
        }
        if (sdl_ == nullptr) {
            GTEST_SKIP() << "no accelerated offscreen renderer: " << SDL_GetError();
        }
        cached_ = std::make_unique<SdlRenderer>(*sdl_);
        direct_ = std::make_unique<SdlRenderer>(*sdl_);
        if (!cached_->cacheLayers()) {
            GTEST_SKIP() << "this renderer cannot keep layers in textures";
        }
    }
    void TearDown() override {
        cached_.reset();
        direct_.reset();
        if (sdl_ != nullptr) {
            SDL_DestroyRenderer(sdl_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ::unsetenv("SDL_VIDEODRIVER");
#ifdef __SANITIZE_ADDRESS__
        __lsan_enable();
#endif
    }

    std::vector<std::uint8_t> frame(SdlRenderer& renderer, const DrawList& list, int width = kWidth,
                                    int height = kHeight) {
        renderer.draw(list, width, height);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4);
        SDL_RenderPresent(sdl_);
        return pixels;
    }
    int renders() const {
        return cached_->layerCache()->renders();
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> cached_;
    std::unique_ptr<SdlRenderer> direct_;
};

int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        most = std::max(most, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    }
    return most;
}

// Something under the layer, a layer mixing blends, translucency, an add over it, text, and something
// drawn over the layer: every way its texture must compose like the items drawn one by one.
DrawList mixedPicture(float ringRadius = 30) {
    DrawList list;
    list.clear = Color{4, 12, 6, 255};
    list.add(DrawRect{{0, 0}, {60, 100}, Color{90, 20, 20, 255}, Color{0, 0, 0, 0}, 0});
    list.add(DrawLayerBegin{7});
    list.add(DrawCircle{{80, 50}, 45, 0, Color{6, 26, 12, 200}, Blend::Alpha});
    list.add(DrawCircle{{80, 50}, ringRadius, 1.5f, Color{40, 120, 60, 255}, Blend::Alpha});
    list.add(DrawLine{{20, 50}, {140, 50}, 2, Color{60, 200, 90, 128}, Blend::Alpha});
    list.add(DrawCircle{{70, 40}, 20, 0, Color{80, 255, 120, 60}, Blend::Add});
    list.add(DrawText{"F", {100, 70}, {100, 70}, 16, Color{180, 255, 190, 230}});
    list.add(DrawLayerEnd{});
    list.add(DrawLine{{0, 0}, {160, 100}, 3, Color{255, 255, 255, 255}, Blend::Add});
    return list;
}

TEST_F(LayerCacheRun, ALayerKeptInATextureLooksAsDrawnDirectly) {
    const DrawList list = mixedPicture();
    const std::vector<std::uint8_t> expected = frame(*direct_, list);
    // First frame drawn directly, the second into the texture, the third from it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(largestDifference(frame(*cached_, list), expected), 3) << "frame " << i;
    }
    EXPECT_EQ(renders(), 1);
    // Once shown, the picture is kept in a texture of the pixels it covers, not one the screen's size.
    const std::size_t held = cached_->layerCache()->texturePixels();
    EXPECT_GT(held, 0u);
    EXPECT_LT(held, static_cast<std::size_t>(kWidth) * kHeight);
}

TEST_F(LayerCacheRun, ALayerIsDrawnAgainOnlyWhenItsItemsOrTheScreenChange) {
    DrawList list = mixedPicture();
    for (int i = 0; i < 5; ++i) {
        frame(*cached_, list);
    }
    EXPECT_EQ(renders(), 1) << "unchanged items are drawn into the texture once";

    list = mixedPicture(25);
    const std::vector<std::uint8_t> changed = frame(*cached_, list);
    EXPECT_LE(largestDifference(changed, frame(*direct_, list)), 3) << "new items show at once";
    frame(*cached_, list);
    frame(*cached_, list);
    EXPECT_EQ(renders(), 2);

    frame(*cached_, list, kWidth, kHeight - 1);
    EXPECT_EQ(renders(), 3) << "a new screen size redraws the texture";

    // Items that change every frame never cost a texture.
    for (int i = 0; i < 4; ++i) {
        frame(*cached_, mixedPicture(20.0f + static_cast<float>(i)), kWidth, kHeight - 1);
    }
    EXPECT_EQ(renders(), 3);
}

// An opaque glass with rings, and a glow over it from a second layer straight after: shown as one
// texture, cut into plain and copied pieces, it must still look as drawn item by item, and what lies
// under the layer's empty corners must still show.
TEST_F(LayerCacheRun, LayersOneAfterAnotherAreKeptAsOnePictureThatLooksAsDrawnDirectly) {
    DrawList list;
    list.clear = Color{4, 12, 6, 255};
    list.add(DrawRect{{0, 0}, {40, 30}, Color{90, 20, 20, 255}, Color{0, 0, 0, 0}, 0});
    list.add(DrawLayerBegin{1});
    list.add(DrawCircle{{80, 50}, 45, 0, Color{6, 26, 12, 255}, Blend::Alpha});
    list.add(DrawCircle{{80, 50}, 30, 1.5f, Color{30, 90, 45, 255}, Blend::Alpha});
    list.add(DrawLine{{35, 50}, {125, 50}, 1, Color{30, 90, 45, 255}, Blend::Alpha});
    list.add(DrawLayerEnd{});
    list.add(DrawLayerBegin{2});
    list.add(DrawCircle{{80, 50}, 30, 0, Color{120, 255, 140, 9}, Blend::Add});
    list.add(DrawCircle{{20, 80}, 10, 0, Color{120, 255, 140, 120}, Blend::Alpha});
    list.add(DrawLayerEnd{});
    list.add(DrawLine{{0, 0}, {160, 100}, 2, Color{200, 255, 210, 255}, Blend::Add});
    const std::vector<std::uint8_t> expected = frame(*direct_, list);
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(largestDifference(frame(*cached_, list), expected), 3) << "frame " << i;
    }
    EXPECT_EQ(renders(), 1) << "one texture for both";
}

TEST_F(LayerCacheRun, AMovedCameraRedrawsAMarkedDrawable) {
    HeadlessAudio audio;
    DebugLog log;
    LoggingUrlOpener urls(log);
    Engine engine{PlatformServices{audio, urls, log, {}, {}}, 1};
    engine.screen().width = kWidth;
    engine.screen().height = kHeight;
    engine.registerScene("scope", [](Scene& scene) {
        scene.create("Main Camera").add<Camera>().orthographicSize = 50;
        ShapeRenderer& rings = scene.create("rings").add<ShapeRenderer>();
        rings.cacheAsLayer = true;
        rings.add(shapes::circle({}, 20, shapes::style({0, 160, 0, 255}, 2)));
        rings.add(shapes::disc({10, 0}, 8, shapes::style({0, 90, 0, 255})));
    });
    ASSERT_TRUE(engine.loadSceneNow("scope"));

    DrawList list;
    auto draw = [&] {
        list.clearAll();
        engine.render(list);
        return frame(*cached_, list);
    };
    for (int i = 0; i < 3; ++i) {
        draw();
    }
    ASSERT_EQ(renders(), 1);
    ASSERT_TRUE(std::holds_alternative<DrawLayerBegin>(list.items.front()));

    mainCamera(engine.scene())->owner().transform().setPosition({5, 0, 0});
    const std::vector<std::uint8_t> moved = draw();
    EXPECT_LE(largestDifference(moved, frame(*direct_, list)), 3);
    draw();
    EXPECT_EQ(renders(), 2);
}

} // namespace
} // namespace radarline
