#include "app/DumpWorldBehind.h"

#include "app/DumpContrast.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/WorldPainter.h"
#include "engine/render/WorldTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace radarline {
namespace {

using worldtest::addCamera;
using worldtest::WorldTestEngine;

constexpr Color kClear{2, 8, 4, 255};
constexpr Color kSweep{120, 255, 140, 200};
constexpr Color kRing{50, 150, 75, 255};
constexpr Vec2 kCentre{400, 300};

// A scope seen from the camera: a sweep pointing right (a fan of 200 pixels that turns about the
// centre) and a thin ring of radius 100 pixels round it, drawn as the game's scope draws them.
class Scope : public ComponentOf<Scope, WorldDrawable> {
public:
    void draw(WorldPainter& painter) const override {
        DrawGradientFan fan;
        fan.centre = kCentre;
        for (int degrees = 0; degrees <= 20; degrees += 10) {
            const float a = static_cast<float>(degrees) * 3.14159265f / 180;
            fan.rim.push_back({kCentre.x + 200 * std::cos(a), kCentre.y + 200 * std::sin(a)});
            fan.colors.push_back(kSweep.withAlpha(static_cast<float>(degrees) / 20));
        }
        fan.blend = Blend::Add;
        painter.add(fan);
        painter.add(DrawCircle{kCentre, 100, 2, kRing, Blend::Alpha});
    }
};

Rect around(Vec2 p, float half) {
    return {{p.x - half, p.y - half}, {p.x + half, p.y + half}};
}

// The sweep lies behind whatever it passes over in its turn, at its brightest, not only where it
// points now; a ring lies behind what it crosses, not what its hole holds; beyond them is the clear
// colour.
TEST(DumpWorldBehind, TheSweepCountsOverTheWholeDiscItTurnsIn) {
    WorldTestEngine world([](Scene& scene) {
        addCamera(scene, {0, 0, -10}, 5).background = kClear;
        scene.create("scope").add<Scope>();
    });
    world.engine.screen() = Screen{800, 600};
    const DumpWorldBehind behind(world.scene(), world.engine.screen());
    const Color brightestSweep = dump_contrast::added(kSweep, kClear);

    // Above the centre, where the sweep does not point now but passes once a turn.
    const auto opposite = behind.within(around({400, 450}, 10));
    EXPECT_EQ(opposite.brightest, brightestSweep);
    EXPECT_EQ(opposite.darkest, kClear);
    // Inside the ring's hole, off its line: the sweep alone.
    EXPECT_EQ(behind.within(around({400, 340}, 10)).brightest, brightestSweep);
    // Across the ring: the ring laid over the sweep.
    EXPECT_EQ(behind.within(around({400, 400}, 10)).brightest, dump_contrast::over(kRing, brightestSweep));
    // Beyond the sweep's reach.
    const auto outside = behind.within(around({700, 550}, 10));
    EXPECT_EQ(outside.brightest, kClear);
    EXPECT_EQ(outside.darkest, kClear);

    // A caption in the scheme's phosphor reads well on the clear colour but not on the sweep, which is
    // what the dump reports for it.
    const auto onClear = dump_contrast::contrasts(kSweep.withAlpha(1), kClear);
    const auto onSweep = dump_contrast::contrasts(kSweep.withAlpha(1), opposite.brightest);
    for (std::size_t i = 0; i < onClear.size(); ++i) {
        EXPECT_GT(onClear[i], 4.5f);
        EXPECT_LT(onSweep[i], 4.5f);
    }
}

// Words drawn in the world on their own plate, over the scope, with a bright disc drawn after them.
class PlatedWords : public ComponentOf<PlatedWords, WorldDrawable> {
public:
    void draw(WorldPainter& painter) const override {
        DrawRect plate;
        plate.min = {380, 440};
        plate.max = {460, 470};
        plate.fill = kPlate;
        painter.add(plate);
        painter.add(
            DrawText{"+340", {420, 445}, {420, 445}, 20, kWords, HAlign::Centre, VAlign::Bottom, true});
    }
    static constexpr Color kPlate{2, 10, 5, 225};
    static constexpr Color kWords{255, 215, 120, 255};
};

class Flash : public ComponentOf<Flash, WorldDrawable> {
public:
    void draw(WorldPainter& painter) const override {
        painter.add(DrawCircle{{420, 455}, 60, 0, Color{255, 255, 255, 255}, Blend::Alpha});
    }
};

// A text the world draws is found on its object, where the camera puts it; what lies under it is what
// was drawn before it, its plate included, and not what is drawn over it afterwards.
TEST(DumpWorldBehind, AWorldTextIsMeasuredAgainstWhatLiesUnderIt) {
    SceneObject* words = nullptr;
    WorldTestEngine world([&](Scene& scene) {
        addCamera(scene, {0, 0, -10}, 5).background = kClear;
        scene.create("scope").add<Scope>();
        words = &scene.create("words");
        words->add<PlatedWords>().sortingOrder = 40;
        scene.create("flash").add<Flash>().sortingOrder = 45;
    });
    world.engine.screen() = Screen{800, 600};
    const DumpWorldBehind behind(world.scene(), world.engine.screen());
    const auto& texts = behind.textsOf(*words);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].item.text, "+340");
    EXPECT_TRUE(behind.textsOf(*world.scene().find("scope")).empty());
    const Rect area = around({420, 455}, 8);
    const auto under = behind.within(area, texts[0].order);
    // The sweep at its brightest with the plate over it: dark, and the words read on it.
    EXPECT_EQ(under.brightest,
              dump_contrast::over(PlatedWords::kPlate, dump_contrast::added(kSweep, kClear)));
    for (float ratio : dump_contrast::contrasts(PlatedWords::kWords, under.brightest)) {
        EXPECT_GT(ratio, 4.5f);
    }
    // Everything, the flash over the words too, as an interface text above the world would count it.
    EXPECT_EQ(behind.within(area).brightest, Color(255, 255, 255, 255));
}

} // namespace
} // namespace radarline
