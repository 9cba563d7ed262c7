#pragma once

#include "engine/core/Random.h"
#include "engine/particles/Particle.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldDrawable.h"
#include "engine/util/Prefetch.h"

#include <limits>
#include <vector>

namespace radarline {

// Sparks, smoke and trails: particles thrown from the object's world position, living in the world
// (they stay where they were born when the object moves on), fading from startColor to endColor over
// their lives. Two ways to emit: a burst of `burstCount` at play(), and, while playing, `emissionRate`
// per second (trails). The effect has a random generator of its own, seeded from its object's id, so
// what it shows never changes the game's own random draws and is the same on every run.
//
// A frame does not touch the living particles: each is kept as it was born, on the effect's own clock
// (which stands still while the game is paused), and its place is worked out where it is drawn. A frame
// only emits and lets go of the particles whose time is up.
class alignas(kCacheLineBytes) ParticleEffect : public ComponentOf<ParticleEffect, WorldDrawable> {
    // First, beside the component's own fields: what a frame reads when it has nothing to emit and
    // nothing that died to drop. With the settings a trail reads every frame that follow, it fills the
    // effect's first cache line (it starts one), the one the scene fetches ahead of the frame.
    float clock_ = 0;
    // The oldest particle kept dies then (never, with none kept); all are dead from lastDeath_ on.
    float frontDeath_ = std::numeric_limits<float>::infinity();
    float lastDeath_ = 0;
    float emissionCarry_ = 0;
    float emittingFor_ = 0;
    bool emitting_ = false;
    bool playing_ = false;
    bool awake_ = false;

public:
    ParticleEffect() = default;
    // A copy has the settings, not the live particles or the playing state.
    ParticleEffect(const ParticleEffect& other);

    // Per second while playing; 0 for bursts only.
    float emissionRate = 0;
    // Never more alive at once; a burst or emission past it is dropped.
    int maxParticles = 256;
    // How long a play that does not loop keeps emitting at its rate, in seconds.
    float duration = 1;
    // With a rate: keep emitting until stop(). Without, the effect plays once and ends when its last
    // particle dies.
    bool looping = false;
    int burstCount = 24;

    // World units per second.
    ValueRange speed{1, 3};
    ValueRange lifetime{0.4f, 0.9f};
    ValueRange size{0.05f, 0.12f};
    // Direction of throw, degrees counter-clockwise; `spreadDegrees` wide around it (360: all round).
    float directionDegrees = 0;
    float spreadDegrees = 360;
    // Measure the direction from the object's heading instead of the world's x axis (a trail behind
    // a missile).
    bool directionFollowsObject = false;
    // Fraction of speed lost per second.
    float drag = 0;
    // Scatter of birth positions around the emitter, in world units.
    float emitRadius = 0;

    Color startColor{255, 220, 120, 255};
    Color endColor{255, 80, 0, 0};
    // Size at the end of life as a fraction of the size at birth.
    float endSizeFactor = 1;
    Blend blend = Blend::Add;
    // Drawn as short streaks along their motion, this many seconds of travel long, `sparkWidth` pixels
    // wide, rather than as discs.
    float sparkSeconds = 0;
    float sparkWidth = 2;

    // Starts playing by itself the first frame its object is live: a trail that is shown by
    // activating its object.
    bool playOnAwake = false;

    // Starts a fresh play: throws a burst (when burstCount > 0) and starts emitting (when there is a
    // rate). Particles of an earlier play live on.
    void play();
    // Stops emitting; the living particles fade out unless `clearParticles`.
    void stop(bool clearParticles = false);
    // Emitting, or a burst still on screen.
    bool isPlaying() const;
    // Any particle alive.
    bool isAlive() const { return clock_ < lastDeath_; }

    // The living particles as they are now, oldest first.
    std::vector<Particle> particles() const;

    void attached() override;
    void frameTick(float scaledSeconds) override;
    void draw(WorldPainter& painter) const override;

private:
    // How a particle was thrown, and when, on the effect's clock.
    struct Birth {
        Vec2 from;
        Vec2 velocity;
        float born = 0;
        float dies = 0;
        float lifetime = 1;
        float size = 0;
    };

    void emit(int count, Vec2 from, Vec2 to);
    float directionBase() const;
    void dropOldestDead();
    void findAllDead();
    void clearAll();
    std::size_t kept() const { return births_.size() - oldest_; }
    Particle asNow(const Birth& birth) const;
    bool dead(const Birth& birth) const { return clock_ >= birth.dies; }

    Random random_;
    // In order of birth, from oldest_ on. Lifetimes vary, so a particle may die before older ones:
    // it stays, passed over, until those have died too, or until the cap needs the count.
    std::vector<Birth> births_;
    std::size_t oldest_ = 0;
    // Kept particles found dead (and marked so) by findAllDead: the rest are alive, unless one has
    // died since, which none has before firstDeath_.
    std::size_t foundDead_ = 0;
    float firstDeath_ = std::numeric_limits<float>::infinity();
    Vec2 lastEmitter_;
};

} // namespace radarline
