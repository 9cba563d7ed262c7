#include "engine/particles/ParticleEffect.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/WorldTestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace radarline {
namespace {

using worldtest::addCamera;
using worldtest::WorldTestEngine;

struct Sparks {
    WorldTestEngine world;
    ParticleEffect* effect = nullptr;

    explicit Sparks(std::uint64_t seed = 7) : world([](Scene&) {}, seed) {
        world.engine.screen() = Screen{800, 600};
        addCamera(world.scene(), {0, 0, -10}, 5);
        SceneObject& hit = world.scene().create("Cestice_Pogodak");
        hit.transform().setPosition({1, 2, 0});
        effect = &hit.add<ParticleEffect>();
        effect->burstCount = 40;
        effect->speed = {1, 2};
        effect->lifetime = {0.3f, 0.6f};
    }
};

TEST(ParticleEffect, BurstFliesWithinItsRangesAndDiesAfterItsLifetime) {
    Sparks sparks;
    ParticleEffect& effect = *sparks.effect;
    EXPECT_FALSE(effect.isPlaying());
    effect.play();
    EXPECT_TRUE(effect.isPlaying());
    ASSERT_EQ(effect.particles().size(), 40u);
    for (const Particle& p : effect.particles()) {
        EXPECT_EQ(p.position, (Vec2{1, 2}));
        EXPECT_GE(p.velocity.length(), 1 - 1e-4f);
        EXPECT_LE(p.velocity.length(), 2 + 1e-4f);
        EXPECT_GE(p.lifetime, 0.3f);
        EXPECT_LE(p.lifetime, 0.6f);
    }

    sparks.world.frames(10); // 0.2 s
    ASSERT_EQ(effect.particles().size(), 40u);
    for (const Particle& p : effect.particles()) {
        const float travelled = (p.position - Vec2{1, 2}).length();
        EXPECT_GE(travelled, 0.2f - 1e-3f);
        EXPECT_LE(travelled, 0.4f + 1e-3f);
    }
    sparks.world.frames(10); // 0.4 s: some have died
    EXPECT_LT(effect.particles().size(), 40u);
    sparks.world.frames(11); // past the longest lifetime
    EXPECT_TRUE(effect.particles().empty());
    EXPECT_FALSE(effect.isPlaying());
}

TEST(ParticleEffect, SameObjectSameSparksAndTheGameDrawsAreUntouched) {
    Sparks first;
    Sparks second;
    first.effect->play();
    second.effect->play();
    first.world.frames(5);
    second.world.frames(5);
    ASSERT_EQ(first.effect->particles().size(), second.effect->particles().size());
    for (std::size_t i = 0; i < first.effect->particles().size(); ++i) {
        EXPECT_EQ(first.effect->particles()[i].position, second.effect->particles()[i].position);
    }
    // Particles vary among themselves.
    EXPECT_NE(first.effect->particles()[0].velocity, first.effect->particles()[1].velocity);

    Sparks quiet;
    quiet.world.frames(5);
    EXPECT_EQ(first.world.engine.random().next(), quiet.world.engine.random().next());
}

TEST(ParticleEffect, CountStaysBoundedForBurstsAndTrails) {
    Sparks sparks;
    ParticleEffect& effect = *sparks.effect;
    effect.maxParticles = 50;
    effect.burstCount = 30;
    effect.lifetime = {5, 5};
    for (int i = 0; i < 4; ++i) {
        effect.play();
    }
    EXPECT_EQ(effect.particles().size(), 50u);

    effect.stop(true);
    EXPECT_TRUE(effect.particles().empty());
    effect.burstCount = 0;
    effect.emissionRate = 100000;
    effect.looping = true;
    effect.play();
    std::size_t most = 0;
    for (int i = 0; i < 100; ++i) {
        sparks.world.frames(1);
        most = std::max(most, effect.particles().size());
    }
    EXPECT_EQ(most, 50u);
}

TEST(ParticleEffect, TrailStaysInTheWorldAndEndsAfterStop) {
    Sparks sparks;
    ParticleEffect& effect = *sparks.effect;
    SceneObject& missile = effect.owner();
    effect.burstCount = 0;
    effect.emissionRate = 50;
    effect.looping = true;
    effect.speed = {0, 0};
    effect.lifetime = {1, 1};
    effect.play();
    for (int i = 0; i < 25; ++i) {
        missile.transform().translate({0.1f, 0, 0}, Space::World);
        sparks.world.frames(1);
    }
    const std::vector<Particle> trail = effect.particles();
    ASSERT_GE(trail.size(), 20u);
    ASSERT_LE(trail.size(), 26u);
    // Laid along the path, not carried with the missile.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (const Particle& p : trail) {
        lowest = std::min(lowest, p.position.x);
        highest = std::max(highest, p.position.x);
        EXPECT_FLOAT_EQ(p.position.y, 2);
    }
    EXPECT_LT(lowest, 1.3f);
    EXPECT_GT(highest, 3.3f);

    effect.stop();
    const std::size_t left = trail.size();
    sparks.world.frames(1);
    EXPECT_LE(effect.particles().size(), left);
    EXPECT_TRUE(effect.isPlaying());
    sparks.world.frames(51);
    EXPECT_TRUE(effect.particles().empty());
    EXPECT_FALSE(effect.isPlaying());
}

TEST(ParticleEffect, DrawnAsFadingDiscsAndHeldWhilePaused) {
    Sparks sparks;
    ParticleEffect& effect = *sparks.effect;
    effect.startColor = {255, 255, 255, 255};
    effect.endColor = {255, 255, 255, 0};
    effect.play();

    auto drawn = [&] {
        DrawList list;
        RenderSystem{}.renderWorld(sparks.world.scene(), sparks.world.engine.screen(), list);
        return list;
    };
    DrawList fresh = drawn();
    ASSERT_EQ(fresh.items.size(), 40u);
    const auto& first = std::get<DrawCircle>(fresh.items[0]);
    EXPECT_EQ(first.width, 0);
    EXPECT_EQ(first.blend, Blend::Add);
    EXPECT_EQ(first.color.a, 255);
    // At (1, 2) with 60 pixels per unit about the screen centre.
    EXPECT_NEAR(first.centre.x, 460, 1e-3f);
    EXPECT_NEAR(first.centre.y, 420, 1e-3f);

    sparks.world.frames(10);
    const DrawList older = drawn();
    ASSERT_FALSE(older.items.empty());
    EXPECT_LT(std::get<DrawCircle>(older.items[0]).color.a, 255);

    const std::vector<Particle> before = effect.particles();
    sparks.world.engine.clock().setTimeScale(0);
    sparks.world.frames(20);
    ASSERT_EQ(effect.particles().size(), before.size());
    EXPECT_EQ(effect.particles()[0].position, before[0].position);

    effect.owner().setActive(false);
    EXPECT_TRUE(drawn().items.empty());
}

TEST(ParticleEffect, CopyTakesTheSettingsNotTheSparks) {
    Sparks sparks;
    sparks.effect->play();
    SceneObject& copy = sparks.world.scene().instantiate(sparks.effect->owner());
    ParticleEffect* copied = copy.get<ParticleEffect>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->particles().empty());
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_EQ(copied->burstCount, 40);
    copied->play();
    // Seeded from its own object: not the original's sparks.
    EXPECT_NE(copied->particles()[0].velocity, sparks.effect->particles()[0].velocity);
}

} // namespace
} // namespace radarline
