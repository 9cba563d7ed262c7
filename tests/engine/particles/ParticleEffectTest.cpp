/*
 * Drives a particle effect through a small test world and checks its particles, its playing state
 * and what gets drawn. Each test adjusts the effect's settings, calls play, lets frames pass and
 * reads particles(), often as a copy to compare with later frames. Time comes from the engine
 * clock: frames(n) advances 0.02 s a frame unless the time scale is 0, so expected counts and
 * distances follow from lifetime, speed and emission rate. Settings must be in place before play
 * for a burst to use them.
 */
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
        // The view reaches 5 units above and below its centre, so 600 pixels over 10 units give
        // the 60 pixels per unit used by the drawing test.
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
    // No life is shorter than 0.3 s, so all 40 are still there, and speeds of 1 to 2 over 0.2 s
    // give 0.2 to 0.4 units of flight.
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

    // This world never plays its effect. If the burst had drawn from the engine's generator, the
    // next number would differ between the two worlds.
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
    // Four bursts of 30 ask for 120, and with 5 s to live none makes room, so the cap of 50 has to
    // hold them back.
    for (int i = 0; i < 4; ++i) {
        effect.play();
    }
    EXPECT_EQ(effect.particles().size(), 50u);

    // With true the living particles go at once; without it, as in the trail test, they live out
    // their time.
    effect.stop(true);
    EXPECT_TRUE(effect.particles().empty());
    effect.burstCount = 0;
    effect.emissionRate = 100000;
    effect.looping = true;
    effect.play();
    std::size_t most = 0;
    for (int i = 0; i < 100; ++i) {
        sparks.world.frames(1);
        // The peak is taken after every frame: equality with 50 shows that the cap is reached and
        // never passed.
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
        // Moved before the frame runs. In 25 steps of 0.1 the object goes from x = 1 to 3.5, and
        // at zero speed a particle's x remains where it was born, so the spread of x shows the
        // path.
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
    // An effect still counts as playing after emission has stopped, as long as particles live.
    EXPECT_TRUE(effect.isPlaying());
    // With the frame above this is 1.04 s, past the last particle's life of 1 s.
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
    // Half the screen plus the scaled offset: 400 + 1 * 60 = 460 and 300 + 2 * 60 = 420, so y
    // grows upward here.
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

// Stepped the way particles once were, frame by frame: the motion they are placed by must agree.
struct SteppedParticle {
    Vec2 position;
    Vec2 velocity;
    // The position moves with the old velocity before drag cuts it, which puts the steps slightly
    // ahead of a smooth decay. The clamp keeps a large drag from turning the velocity round: 200 *
    // 0.02 would give a factor of -3.
    void step(float dt, float drag) {
        position = position + velocity * dt;
        velocity = velocity * std::max(0.0f, 1.0f - drag * dt);
    }
};

TEST(ParticleEffect, PlacedWhereStepsAtSixtyFramesASecondTakeThem) {
    constexpr float kDt = 1.0f / 60;
    for (const float drag : {0.0f, 0.5f, 2.0f, 6.0f}) {
        SCOPED_TRACE(drag);
        Sparks sparks;
        ParticleEffect& effect = *sparks.effect;
        effect.drag = drag;
        effect.speed = {4, 18};
        effect.lifetime = {1, 1};
        effect.play();
        std::vector<SteppedParticle> stepped;
        std::vector<float> thrown;
        for (const Particle& p : effect.particles()) {
            // Taken right after play, so both start alike. Pairs are matched by index, which works
            // because a life of 1 s outlasts the 54 frames (0.9 s) and nothing drops out.
            stepped.push_back({p.position, p.velocity});
            thrown.push_back(p.velocity.length());
        }
        for (int frame = 1; frame <= 54; ++frame) {
            sparks.world.engine.frame(kDt);
            for (SteppedParticle& s : stepped) {
                s.step(kDt, drag);
            }
            const std::vector<Particle> now = effect.particles();
            ASSERT_EQ(now.size(), stepped.size());
            // The widest gap comes with drag 6 after 10 frames: steps leave 0.9^10 = 0.349 of the
            // speed, a smooth decay of exp(-1) leaves 0.368. They differ by 0.019, inside the
            // allowed 0.02, so the bounds leave little room for another law.
            for (std::size_t i = 0; i < now.size(); ++i) {
                // Steps run ahead of the smooth law by less than a fifth of a frame's flight.
                EXPECT_LE((now[i].position - stepped[i].position).length(), 0.25f * thrown[i] * kDt + 1e-4f);
                // Against the speed thrown at: a spark's streak differs by a sliver of its first length.
                EXPECT_LE((now[i].velocity - stepped[i].velocity).length(), 0.02f * thrown[i] + 1e-4f);
            }
        }
    }
}

TEST(ParticleEffect, DragThatStopsWithinAFrameLeavesThemStillNearTheirBirth) {
    Sparks sparks;
    ParticleEffect& effect = *sparks.effect;
    effect.drag = 200; // more than one frame's worth
    effect.speed = {10, 10};
    effect.lifetime = {1, 1};
    effect.play();
    // Drag times frame time is 200 * 0.02 = 4, so three frames are enough to halt them; the 20
    // that follow must not move them.
    sparks.world.frames(3);
    const std::vector<Particle> early = effect.particles();
    sparks.world.frames(20);
    const std::vector<Particle> late = effect.particles();
    ASSERT_EQ(late.size(), early.size());
    for (std::size_t i = 0; i < late.size(); ++i) {
        // No farther than a frame's flight at full speed.
        EXPECT_LE((late[i].position - Vec2{1, 2}).length(), 10 * 0.02f + 1e-4f);
        EXPECT_NEAR((late[i].position - early[i].position).length(), 0, 1e-4f);
        EXPECT_NEAR(late[i].velocity.length(), 0, 1e-4f);
    }
}

TEST(ParticleEffect, CapCountsTheLivingWhenYoungerOnesDieFirst) {
    Sparks sparks;
    ParticleEffect& effect = *sparks.effect;
    effect.maxParticles = 10;
    effect.speed = {0, 0};
    // The oldest outlives all that come after it.
    effect.burstCount = 1;
    // The whole test lasts 40 * 0.12 + 200 * 0.02 = 8.8 s, so this first particle lives
    // throughout.
    effect.lifetime = {30, 30};
    effect.play();
    effect.burstCount = 10;
    effect.lifetime = {0.1f, 0.1f};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // One is alive, so nine of the ten asked for fit. If the dead behind the oldest still took
        // up places, later rounds would find no room.
        effect.play();
        ASSERT_EQ(effect.particles().size(), 10u);
        sparks.world.frames(6); // 0.12 s: all but the first are dead
        ASSERT_EQ(effect.particles().size(), 1u);
        EXPECT_TRUE(effect.isAlive());
        EXPECT_TRUE(effect.isPlaying());
    }
    // Mixed lifetimes dying out of order, with a trail topping them up to the cap.
    effect.burstCount = 0;
    effect.lifetime = {0.05f, 1.5f};
    effect.emissionRate = 1000;
    effect.looping = true;
    effect.play();
    for (int frame = 0; frame < 200; ++frame) {
        sparks.world.frames(1);
        const std::vector<Particle> alive = effect.particles();
        ASSERT_LE(alive.size(), 10u);
        // 20 a frame are due, more than the cap: the room left by any that died, young or old, is
        // taken up every frame.
        ASSERT_EQ(alive.size(), 10u) << frame;
        for (const Particle& p : alive) {
            ASSERT_LT(p.age, p.lifetime);
        }
    }
}

TEST(ParticleEffect, PauseHoldsTheirPlacesAndTheirLives) {
    Sparks sparks;
    ParticleEffect& effect = *sparks.effect;
    effect.lifetime = {0.5f, 0.5f};
    effect.drag = 1;
    effect.play();
    sparks.world.frames(15); // 0.3 s
    auto drawn = [&] {
        DrawList list;
        RenderSystem{}.renderWorld(sparks.world.scene(), sparks.world.engine.screen(), list);
        return list;
    };
    const std::vector<Particle> before = effect.particles();
    const std::size_t shown = drawn().items.size();
    sparks.world.engine.clock().setTimeScale(0);
    // 4 s of frames, eight times the whole life, yet the particles must stay exactly equal rather
    // than merely close.
    sparks.world.frames(200);
    const std::vector<Particle> held = effect.particles();
    ASSERT_EQ(held.size(), before.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(held[i].position, before[i].position);
        EXPECT_EQ(held[i].velocity, before[i].velocity);
        EXPECT_EQ(held[i].age, before[i].age);
    }
    EXPECT_EQ(drawn().items.size(), shown);
    EXPECT_TRUE(effect.isPlaying());

    // Their lives go on from where they stopped: 0.2 s left.
    sparks.world.engine.clock().setTimeScale(1);
    // 0.3 + 0.18 = 0.48 s keeps them all alive; two more frames reach 0.52 s, past the 0.5 s life.
    sparks.world.frames(9);
    EXPECT_EQ(effect.particles().size(), before.size());
    sparks.world.frames(2);
    EXPECT_TRUE(effect.particles().empty());
    EXPECT_FALSE(effect.isAlive());
    EXPECT_FALSE(effect.isPlaying());
}

TEST(ParticleEffect, LongTrailKeepsItsCountAndAgesForMinutes) {
    Sparks sparks;
    ParticleEffect& effect = *sparks.effect;
    effect.burstCount = 0;
    // One particle a frame, at 0.02 s each.
    effect.emissionRate = 50;
    effect.looping = true;
    effect.speed = {0, 0};
    effect.lifetime = {0.6f, 1.0f};
    effect.play();
    // 2 s is twice the longest life, so births and deaths balance before counting starts.
    sparks.world.frames(100);
    // Past the minutes over which a frame's time could be lost in the running clock.
    for (int frame = 0; frame < 20000; ++frame) {
        sparks.world.frames(1);
        if (frame % 50 != 0) {
            continue;
        }
        const std::vector<Particle> alive = effect.particles();
        // 50 a second for 0.6 to 1 s.
        ASSERT_GE(alive.size(), 29u) << frame;
        ASSERT_LE(alive.size(), 51u) << frame;
        float youngest = 1;
        for (const Particle& p : alive) {
            ASSERT_GE(p.age, 0);
            ASSERT_LT(p.age, p.lifetime);
            youngest = std::min(youngest, p.age);
        }
        // One born this frame: its age is exactly nothing, at any time of the day.
        ASSERT_EQ(youngest, 0) << frame;
    }
}

TEST(ParticleEffect, CopyTakesTheSettingsNotTheSparks) {
    Sparks sparks;
    sparks.effect->play();
    // Copied while the original's burst is alive, so any particle carried over would show.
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
