/*
 * Builds small scenes in a test engine, renders each into a draw list and checks the pixels,
 * sizes, colours, order and omissions that come out. The fixture owns the world and its camera; a
 * test adds shapes, adjusts the returned renderers and then calls render(). Each call walks the
 * scene as it stands at that moment and fills a new list, so a test can change one thing and
 * render again to see its effect. Expected positions are either worked out by hand from 60 pixels
 * a unit or taken from the camera's own projection.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace radarline {
namespace {

using worldtest::addCamera;
using worldtest::WorldTestEngine;

const Color kGreen{0, 255, 0, 255};

// 800 × 600 pixels over 10 world units of height: 60 pixels per unit, the camera at (2, 1).
class WorldDrawing : public ::testing::Test {
protected:
    // The scene owns the camera and the fixture only points at it, so the pointer holds as long as
    // the "world" scene stays loaded.
    WorldDrawing() {
        world.engine.screen() = Screen{800, 600};
        camera = &addCamera(world.scene(), {2, 1, -10}, 5);
        camera->background = {1, 2, 3, 255};
    }

    // The preset clear colour differs from the camera's background, so a test can tell whether
    // renderWorld replaced it or left it alone.
    DrawList render() {
        DrawList list;
        list.clear = {9, 9, 9, 9};
        RenderSystem{}.renderWorld(world.scene(), world.engine.screen(), list);
        return list;
    }

    // Each call makes a new object, even under a name already taken. The returned renderer belongs
    // to that object; callers use it to change visibility, order or units before rendering.
    ShapeRenderer& shapeAt(Vec3 position, Shape shape, const std::string& name = "shape") {
        SceneObject& object = world.scene().create(name);
        object.transform().setPosition(position);
        ShapeRenderer& renderer = object.add<ShapeRenderer>();
        renderer.add(std::move(shape));
        return renderer;
    }

    // Takes the projection from the camera itself, so tests using it check that a point went
    // through the object's transform. The projection is pinned separately by tests with
    // hand-worked pixels.
    Vec2 expectedPixel(const SceneObject& object, Vec2 local) {
        return camera->worldToScreen(object.transform().transformPoint(local), world.engine.screen());
    }

    WorldTestEngine world;
    Camera* camera = nullptr;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(WorldDrawing, DiscAtAKnownPointLandsOnItsPixel) {
    // One unit right of the camera is 60 pixels right of the centre: 400 + 60 = 460, with y
    // staying at 300. The radius is 0.5 × 60 = 30.
    shapeAt({3, 1, 0}, shapes::disc({}, 0.5f, shapes::style(kGreen)));
    const DrawList list = render();

    EXPECT_EQ(list.clear, (Color{1, 2, 3, 255}));
    ASSERT_EQ(list.items.size(), 1u);
    const auto& disc = std::get<DrawCircle>(list.items[0]);
    expectNear(disc.centre, {460, 300});
    EXPECT_NEAR(disc.radius, 30, 1e-3f);
    // A filled disc travels as a DrawCircle whose width is 0.
    EXPECT_EQ(disc.width, 0);
    EXPECT_EQ(disc.color, kGreen);
}

TEST_F(WorldDrawing, PointsFollowTheWholeWorldTransform) {
    SceneObject& parent = world.scene().create("parent");
    parent.transform().setPosition({1, -2, 0});
    parent.transform().setEulerAngles({0, 0, 30});
    // Unequal scale above a child turned by 45° shears the child. No single position, angle and
    // scale can express that, so the pixels match only if every point is mapped through the whole
    // parent chain.
    parent.transform().setLocalScale({2, 0.5f, 1});
    SceneObject& child = world.scene().create("child", &parent);
    child.transform().setLocalPosition({1, 1, 0});
    child.transform().setLocalEulerAngles({0, 0, 45});
    child.add<ShapeRenderer>()
        .add(shapes::line({0, 0}, {1, 0}))
        .add(shapes::polygon({{0, 0}, {1, 0}, {0, 1}}))
        .add(shapes::text({0.5f, 0.5f}, "F", 0.5f));
    // A turn out of the plane foreshortens the art: x shrinks by cos 60°.
    SceneObject& tilted = world.scene().create("tilted");
    tilted.transform().setEulerAngles({0, 60, 0});
    tilted.add<ShapeRenderer>().add(shapes::line({-1, 0}, {1, 0}));

    const DrawList list = render();
    // Three items from the child, in the order they were added, then the tilted line. The parent
    // has no renderer and adds nothing.
    ASSERT_EQ(list.items.size(), 4u);
    const auto& line = std::get<DrawLine>(list.items[0]);
    expectNear(line.from, expectedPixel(child, {0, 0}));
    expectNear(line.to, expectedPixel(child, {1, 0}));
    const auto& triangle = std::get<DrawPolygon>(list.items[1]);
    ASSERT_EQ(triangle.points.size(), 3u);
    expectNear(triangle.points[2], expectedPixel(child, {0, 1}));
    EXPECT_TRUE(triangle.filled);
    const auto& text = std::get<DrawText>(list.items[2]);
    EXPECT_EQ(text.text, "F");
    expectNear(text.min, expectedPixel(child, {0.5f, 0.5f}));
    EXPECT_GT(text.size, 0);
    const auto& foreshortened = std::get<DrawLine>(list.items[3]);
    // Two units long at 60 pixels a unit, halved by the tilt: 60 pixels instead of 120.
    EXPECT_NEAR(foreshortened.to.x - foreshortened.from.x, 2 * 60 * 0.5f, 1e-2f);
}

TEST_F(WorldDrawing, TextFollowsTheZoomButNeverUnderTwelveDp) {
    shapeAt({2, 1, 0}, shapes::text({0, 0}, "B", 0.4f));
    shapeAt({2, 1, 0}, shapes::text({0, 0}, "RADARLINE", 2), "title");
    // 60 pixels a unit: 24 and 120 pixels drawn at density 1, the letter lifted to 36 at density 3.
    for (auto [density, letter] : {std::pair{1.0f, 24.0f}, {3.0f, 36.0f}}) {
        // Density moves only the floor, which is 12 × density: 12 pixels at first, below the 24
        // asked for, then 36, above it. The title stays at 120 because density does not change the
        // pixels per unit.
        world.engine.screen().density = density;
        const DrawList list = render();
        ASSERT_EQ(list.items.size(), 2u);
        EXPECT_NEAR(std::get<DrawText>(list.items[0]).size, letter, 1e-3f) << density;
        EXPECT_NEAR(std::get<DrawText>(list.items[1]).size, 120, 1e-3f) << density;
    }
}

TEST_F(WorldDrawing, WidthsArePixelsUnlessAskedForWorldUnits) {
    ShapeRenderer& pixels = shapeAt({2, 1, 0}, shapes::line({0, 0}, {1, 0}, shapes::style(kGreen, 3)));
    ShapeRenderer& units =
        shapeAt({2, 1, 0}, shapes::line({0, 0}, {1, 0}, shapes::style(kGreen, 0.1f)), "units");
    // The unit is a setting of the whole renderer, not of one shape, so the two lines sit on
    // separate objects.
    units.lineUnits = LineUnits::World;
    (void)pixels;

    // 600 pixels over 2 × 10 units gives 30 a unit. The world width becomes 0.1 × 30 = 3, where
    // the usual zoom would give 6, while the pixel width is 3 at either zoom. The line's length of
    // 30 at the end proves that the zoom took effect.
    camera->orthographicSize = 10; // zoomed out: 30 pixels per unit
    const DrawList list = render();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_FLOAT_EQ(std::get<DrawLine>(list.items[0]).width, 3);
    EXPECT_NEAR(std::get<DrawLine>(list.items[1]).width, 3, 1e-3f);
    EXPECT_NEAR(std::get<DrawLine>(list.items[0]).to.x - std::get<DrawLine>(list.items[0]).from.x, 30, 1e-3f);
}

TEST_F(WorldDrawing, HiddenInactiveDestroyedAndFarAwayObjectsDrawNothing) {
    shapeAt({2, 1, 0}, shapes::circle({}, 1)).visible = false;
    shapeAt({2, 1, 0}, shapes::circle({}, 1)).owner().setActive(false);
    SceneObject& parent = world.scene().create("off");
    // The child itself stays active and sits at the world origin, which is in view, so only its
    // parent's state can keep it from being drawn.
    parent.setActive(false);
    SceneObject& child = world.scene().create("child", &parent);
    child.add<ShapeRenderer>().add(shapes::circle({}, 1));
    // No frame runs between this and the render, so a destroyed object has to drop out at once.
    world.scene().destroy(shapeAt({2, 1, 0}, shapes::circle({}, 1)).owner());
    shapeAt({2, 1, 0}, shapes::circle({}, 1)).alpha = 0;
    // "Hide, then destroy" parks things here.
    shapeAt({-1000, -1000, 0}, shapes::circle({}, 2));
    // Circle, sector, text and polyline are each parked far away, because each kind of shape needs
    // its own extent to be judged out of view.
    shapeAt({-1000, -1000, 0}, shapes::sector({}, 2, 0, 90));
    shapeAt({-1000, -1000, 0}, shapes::text({}, "EW", 1));
    shapeAt({-1000, -1000, 0}, shapes::polyline({{0, 0}, {1, 1}, {2, 0}}));

    EXPECT_TRUE(render().items.empty());

    // Something just off the edge but within the margin still draws, so wide lines do not pop.
    shapeAt({2 + 400.0f / 60 + 0.2f, 1, 0}, shapes::circle({}, 0.1f));
    // The centre lies 0.2 units, or 12 pixels, past the right edge at 800, and the radius is 6
    // pixels. The circle begins at 806, wholly off the screen, so only the margin lets it through.
    EXPECT_EQ(render().items.size(), 1u);
}

TEST_F(WorldDrawing, NoCameraDrawsNothing) {
    shapeAt({2, 1, 0}, shapes::circle({}, 1));
    // The camera component still exists; an inactive owner is enough for it not to count. The list
    // then keeps the clear colour it came with.
    camera->owner().setActive(false);
    const DrawList list = render();
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.clear, (Color{9, 9, 9, 9}));
}

TEST_F(WorldDrawing, SortingOrderThenCreationOrder) {
    // The red channel serves as a name tag, to recognise each circle in the list.
    auto marked = [](std::uint8_t r) { return shapes::circle({}, 1, shapes::style({r, 0, 0, 255})); };
    shapeAt({2, 1, 0}, marked(1)).sortingOrder = 2;
    shapeAt({2, 1, 0}, marked(2)).sortingOrder = -1;
    shapeAt({2, 1, 0}, marked(3)).sortingOrder = 2;
    shapeAt({2, 1, 0}, marked(4)).sortingOrder = 0;

    const DrawList list = render();
    ASSERT_EQ(list.items.size(), 4u);
    std::vector<int> order;
    for (const DrawItem& item : list.items) {
        order.push_back(std::get<DrawCircle>(item).color.r);
    }
    // Orders -1 and 0 come first. Circles 1 and 3 share order 2 and must keep the order they were
    // created in, which a sort that is not stable could swap.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(WorldDrawing, GlowFromAnAnimatorLightsAndFadesTheBlip) {
    SceneObject& blip = world.scene().create("dot");
    blip.transform().setPosition({2, 1, 0});
    Animator& animator = blip.add<Animator>(Animator::blinker(1.0f));
    ShapeRenderer& renderer = blip.add<ShapeRenderer>();
    renderer.add(shapes::disc({}, 1, shapes::style(kGreen)));
    renderer.glowFrom = &animator;
    renderer.alpha = 0.5f;

    // The blinker starts dark, and a renderer without glow adds no item at all, rather than a
    // transparent one.
    EXPECT_TRUE(render().items.empty());
    animator.setBool("Col", true);
    DrawList lit = render();
    ASSERT_EQ(lit.items.size(), 1u);
    // Full glow times the renderer's alpha: 255 × 0.5 = 127.5, rounded to 128. No frame has run
    // since "Col" was set, so the light comes on at once.
    EXPECT_EQ(std::get<DrawCircle>(lit.items[0]).color.a, 128);

    // The glow sinks while "Col" is still true; clearing it later lets the blip go fully dark.
    world.frames(20);
    const DrawList dimmer = render();
    ASSERT_EQ(dimmer.items.size(), 1u);
    EXPECT_LT(std::get<DrawCircle>(dimmer.items[0]).color.a, 128);
    animator.setBool("Col", false);
    world.frames(100);
    EXPECT_TRUE(render().items.empty());
}

TEST_F(WorldDrawing, CopyOfATemplateGlowsFromItsOwnAnimator) {
    // The renderer sits on a child and glows from the root's animator.
    SceneObject& original = world.scene().create("FighterMove");
    Animator& animator = original.add<Animator>(Animator::blinker(1.0f));
    SceneObject& picture = world.scene().create("picture", &original);
    ShapeRenderer& renderer = picture.add<ShapeRenderer>();
    renderer.add(shapes::disc({}, 1));
    // This points into the template's own tree. Copied as it is, it would leave the copy lit by
    // the template's animator, so instantiate() has to redirect it to the matching component of
    // the copy.
    renderer.glowFrom = &animator;

    SceneObject& copy = world.scene().instantiate(original, {2, 1, 0}, Quat::identity());
    ASSERT_EQ(copy.transform().children().size(), 1u);
    auto* copiedRenderer = copy.transform().children().front()->owner().get<ShapeRenderer>();
    ASSERT_NE(copiedRenderer, nullptr);
    EXPECT_EQ(copiedRenderer->glowFrom, copy.get<Animator>());
    EXPECT_NE(copiedRenderer->glowFrom, &animator);

    // Lighting the copy shows the copy only.
    original.transform().setPosition({-1000, -1000, 0});
    copy.get<Animator>()->setBool("Col", true);
    const DrawList list = render();
    ASSERT_EQ(list.items.size(), 1u);
    expectNear(std::get<DrawCircle>(list.items[0]).centre, {400, 300});
}

TEST_F(WorldDrawing, SectorAfterglowFadesAcrossItsAngleInOnePiece) {
    const Color faded{0, 255, 0, 0};
    shapeAt({2, 1, 0}, shapes::sector({}, 2, 0, 90, shapes::style(kGreen, 1, Blend::Add), faded));
    const DrawList list = render();
    // One fan, so no two parts of the glow overlap and show a seam.
    ASSERT_EQ(list.items.size(), 1u);
    const auto& fan = std::get<DrawGradientFan>(list.items.front());
    EXPECT_EQ(fan.blend, Blend::Add);
    ASSERT_GT(fan.rim.size(), 4u);
    ASSERT_EQ(fan.colors.size(), fan.rim.size());
    EXPECT_EQ(fan.centre, (Vec2{400, 300}));
    // Starts above the highest alpha, 255, so the first rim point passes and each later one is
    // held to its predecessor.
    int lastAlpha = 256;
    for (std::size_t i = 0; i < fan.rim.size(); ++i) {
        EXPECT_LE(fan.colors[i].a, lastAlpha);
        lastAlpha = fan.colors[i].a;
        // On the rim of the quarter disc of 120 pixels about the screen centre, upper right.
        const Vec2 p = fan.rim[i];
        // Pixel y grows upwards here, so the quarter from 0° to 90° has both coordinates at or
        // beyond the centre.
        EXPECT_GE(p.x, 400 - 1e-3f);
        EXPECT_GE(p.y, 300 - 1e-3f);
        EXPECT_NEAR((p - Vec2{400, 300}).length(), 120, 1e-2f);
    }
    EXPECT_GT(fan.colors.front().a, 200);
    EXPECT_LT(fan.colors.back().a, 30);
}

TEST_F(WorldDrawing, SolidSectorsAndArcsCoverTheirAngle) {
    // A three-quarter wedge comes in convex pieces; the arc alone is a run of lines along the rim.
    shapeAt({2, 1, 0}, shapes::sector({}, 1, 0, 270));
    shapeAt({2, 1, 0}, shapes::arc({}, 1, 90, 180), "arc");
    const DrawList list = render();
    std::size_t wedges = 0;
    for (const DrawItem& item : list.items) {
        if (const auto* wedge = std::get_if<DrawPolygon>(&item)) {
            ++wedges;
            expectNear(wedge->points.front(), {400, 300});
        } else {
            // Anything that is neither polygon nor line makes std::get throw, which fails the
            // test.
            const auto& rim = std::get<DrawLine>(item);
            EXPECT_NEAR((rim.from - Vec2{400, 300}).length(), 60, 1e-2f);
            EXPECT_LE(rim.from.x, 400 + 1e-3f);
        }
    }
    EXPECT_EQ(wedges, 3u);
    // The arc runs from 90° to 180°, a quarter turn, so it takes a quarter of the segments of a
    // full circle. Reading the 180 as a sweep would give twice as many.
    EXPECT_EQ(list.items.size() - wedges, static_cast<std::size_t>(ShapeRenderer::kSegmentsPerTurn / 4));
}

TEST_F(WorldDrawing, EngineFramesDrawTheWorld) {
    shapeAt({3, 1, 0}, shapes::disc({}, 1));
    DrawList list;
    // Goes through the engine's own frame instead of calling RenderSystem directly: a frame that
    // is handed a list must fill it with the world.
    world.engine.frame(0.02f, &list);
    ASSERT_FALSE(list.items.empty());
    expectNear(std::get<DrawCircle>(list.items[0]).centre, {460, 300});
}

} // namespace
} // namespace radarline
