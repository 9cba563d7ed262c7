#include "engine/core/Engine.h"
#include "game/GameContext.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/names/SceneNames.h"
#include "game/scenes/BattleScene.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace radarline {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// A picture kept in a surface, as a display that keeps its last frame keeps it: drawn by the renderer
// under test, and read or scribbled on directly.
class KeptPicture {
public:
    KeptPicture() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (sdl_ != nullptr) {
            renderer_ = std::make_unique<SdlRenderer>(*sdl_);
        }
    }
    ~KeptPicture() {
        renderer_.reset();
        if (sdl_ != nullptr) {
            SDL_DestroyRenderer(sdl_);
        }
        SDL_FreeSurface(surface_);
    }
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    bool ready() const { return renderer_ != nullptr; }
    SdlRenderer& renderer() { return *renderer_; }
    void draw(const DrawList& list) {
        renderer_->draw(list, kWidth, kHeight);
        SDL_RenderFlush(sdl_);
    }
    // How many pixels differ from the other picture's by more than rounding: SDL's software renderer
    // works a triangle out from the part of it inside the clip rectangle, which rounds its colours by
    // a level or two otherwise at the edges. A pixel left over from an earlier frame differs by far
    // more. (A window's renderer clips without changing what it draws: there the pictures are equal.)
    int differences(const KeptPicture& other) const {
        constexpr int kRounding = 3;
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto* a = static_cast<const std::uint8_t*>(row(y));
            const auto* b = static_cast<const std::uint8_t*>(other.row(y));
            for (int x = 0; x < kWidth * 4; x += 4) {
                int worst = 0;
                for (int c = 0; c < 4; ++c) {
                    worst = std::max(worst, std::abs(a[x + c] - b[x + c]));
                }
                count += worst > kRounding ? 1 : 0;
            }
        }
        return count;
    }
    // What a display that hands over another buffer shows in the corner.
    void scribbleCorner() {
        SDL_RenderFlush(sdl_);
        static_cast<std::uint32_t*>(surface_->pixels)[0] ^= 0x00010101u;
    }

private:
    const void* row(int y) const {
        return static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

// A battle, headless, whose frames are drawn both whole and by their changes.
class ChangedOnlyDrawing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(whole_.ready() && changes_.ready()) << SDL_GetError();
        game_.state.Level = 30;
        PodesavanjeNivoa(game_.state);
        engine_ = std::make_unique<Engine>(PlatformServices{audio_, urls_, log_, {}, {}}, 5);
        engine_->screen().width = kWidth;
        engine_->screen().height = kHeight;
        engine_->registerScene(scene_names::kBattle,
                               [this](Scene& scene) { buildBattleScene(scene, game_); });
        engine_->registerScene(scene_names::kTable, [](Scene&) {});
        engine_->loadSceneNow(scene_names::kBattle);
        changes_.renderer().redrawChangesOnly();
    }
    // One frame of the battle at 60 a second, drawn both ways; the picture drawn by changes is then
    // marked as a window's is before it is shown.
    void frame() {
        list_.clearAll();
        engine_->frame(1.0f / 60, &list_);
        whole_.draw(list_);
        changes_.draw(list_);
    }
    bool drewWhole() {
        const auto& damage = changes_.renderer().lastDamage();
        return damage.size() == 1 && damage[0] == PixelRect{0, 0, kWidth, kHeight};
    }

    HeadlessAudio audio_;
    DebugLog log_;
    LoggingUrlOpener urls_{log_};
    GameContext game_;
    std::unique_ptr<Engine> engine_;
    DrawList list_;
    KeptPicture whole_;
    KeptPicture changes_;
};

TEST_F(ChangedOnlyDrawing, EveryFrameOfABattleIsThePictureDrawnWhole) {
    int drawnByChanges = 0;
    for (int i = 0; i < 400; ++i) {
        frame();
        ASSERT_EQ(changes_.differences(whole_), 0) << "frame " << i;
        drawnByChanges += drewWhole() ? 0 : 1;
        changes_.renderer().markFrame();
    }
    // Only the first frame, with nothing on the screen yet, needs drawing whole.
    EXPECT_GE(drawnByChanges, 398);
}

TEST_F(ChangedOnlyDrawing, AFrameIsDrawnWholeWhenTheBufferIsNotTheOneMarked) {
    for (int i = 0; i < 5; ++i) {
        frame();
        changes_.renderer().markFrame();
    }
    changes_.scribbleCorner();
    frame();
    EXPECT_TRUE(drewWhole());
    EXPECT_EQ(changes_.differences(whole_), 0);
    // Unmarked (nothing was presented since): drawn whole as well.
    frame();
    EXPECT_TRUE(drewWhole());
    changes_.renderer().markFrame();
    frame();
    EXPECT_FALSE(drewWhole());
    EXPECT_EQ(changes_.differences(whole_), 0);
}

TEST_F(ChangedOnlyDrawing, ADisplayThatNeverKeepsItsFrameIsNoLongerAskedAfterAWhile) {
    frame();
    for (int i = 0; i < 100 && changes_.renderer().redrawsChangesOnly(); ++i) {
        changes_.renderer().markFrame();
        changes_.scribbleCorner();
        frame();
        EXPECT_TRUE(drewWhole());
    }
    EXPECT_FALSE(changes_.renderer().redrawsChangesOnly());
    frame();
    EXPECT_TRUE(drewWhole());
    EXPECT_EQ(changes_.differences(whole_), 0);
}

} // namespace
} // namespace radarline
