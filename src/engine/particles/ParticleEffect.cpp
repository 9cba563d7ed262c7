#include "engine/particles/ParticleEffect.h"

#include "engine/render/ColorMix.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace radarline {

namespace {

// Keeps effects on different objects apart even for neighbouring ids.
constexpr std::uint64_t kSeedSalt = 0x5041525449434C45ull;

// The smallest disc that still shows on a phone screen.
constexpr float kMinRadiusPixels = 0.75f;

float drawFrom(Random& random, ValueRange range) {
    return range.max > range.min ? random.range(range.min, range.max) : range.min;
}

} // namespace

ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : ComponentOf<ParticleEffect, WorldDrawable>(other), burstCount(other.burstCount),
      emissionRate(other.emissionRate), looping(other.looping), duration(other.duration), speed(other.speed),
      lifetime(other.lifetime), size(other.size), directionDegrees(other.directionDegrees),
      spreadDegrees(other.spreadDegrees), directionFollowsObject(other.directionFollowsObject),
      drag(other.drag), emitRadius(other.emitRadius), startColor(other.startColor), endColor(other.endColor),
      endSizeFactor(other.endSizeFactor), blend(other.blend), sparkSeconds(other.sparkSeconds),
      sparkWidth(other.sparkWidth), maxParticles(other.maxParticles), playOnAwake(other.playOnAwake) {}

void ParticleEffect::attached() {
    random_.reseed(owner().id() ^ kSeedSalt);
}

void ParticleEffect::play() {
    playing_ = true;
    const Vec2 here = owner().transform().position().xy();
    lastEmitter_ = here;
    emissionCarry_ = 0;
    emittingFor_ = 0;
    emitting_ = emissionRate > 0;
    if (burstCount > 0) {
        emit(burstCount, here, here);
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleEffect::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) {
        particles_.clear();
    }
    playing_ = !particles_.empty();
}

bool ParticleEffect::isPlaying() const {
    return playing_;
}

float ParticleEffect::directionBase() const {
    if (!directionFollowsObject) {
        return directionDegrees;
    }
    const Vec3 heading = owner().transform().right();
    return directionDegrees + std::atan2(heading.y, heading.x) * kRadToDeg;
}

void ParticleEffect::emit(int count, Vec2 from, Vec2 to) {
    const auto room = static_cast<std::ptrdiff_t>(std::max(0, maxParticles)) -
                      static_cast<std::ptrdiff_t>(particles_.size());
    const int n = static_cast<int>(std::min<std::ptrdiff_t>(count, std::max<std::ptrdiff_t>(room, 0)));
    const float base = directionBase();
    for (int i = 0; i < n; ++i) {
        // Spread along the way the emitter went this frame, so a fast trail has no gaps.
        const float along = static_cast<float>(i + 1) / static_cast<float>(n);
        Particle p;
        p.position = from + (to - from) * along;
        if (emitRadius > 0) {
            const float angle = random_.range(0.0f, 360.0f) * kDegToRad;
            const float distance = emitRadius * std::sqrt(random_.range(0.0f, 1.0f));
            p.position = p.position + Vec2{std::cos(angle), std::sin(angle)} * distance;
        }
        const float heading = (base + random_.range(-0.5f, 0.5f) * spreadDegrees) * kDegToRad;
        p.velocity = Vec2{std::cos(heading), std::sin(heading)} * drawFrom(random_, speed);
        p.lifetime = std::max(drawFrom(random_, lifetime), 1e-3f);
        p.size = std::max(drawFrom(random_, size), 0.0f);
        particles_.push_back(p);
    }
}

void ParticleEffect::frameTick(float scaledSeconds) {
    if (playOnAwake && !awake_) {
        awake_ = true;
        play();
    }
    // A paused game holds its sparks where they are.
    if (!(scaledSeconds > 0)) {
        return;
    }
    // Most effects in a scene sit idle most of the time: nothing to age and nothing to emit.
    if (particles_.empty() && !emitting_) {
        playing_ = false;
        return;
    }
    const float keep = std::max(0.0f, 1.0f - drag * scaledSeconds);
    // Ages and moves each particle, and keeps those still alive in their order, in one pass.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += scaledSeconds;
        p.position = p.position + p.velocity * scaledSeconds;
        p.velocity = p.velocity * keep;
        if (!(p.age >= p.lifetime)) {
            particles_[kept++] = p;
        }
    }
    particles_.resize(kept);

    if (emitting_) {
        const Vec2 here = owner().transform().position().xy();
        emissionCarry_ += emissionRate * scaledSeconds;
        const auto due =
            static_cast<int>(std::min(emissionCarry_, static_cast<float>(std::max(maxParticles, 0))));
        // What could not be emitted under the cap is dropped, not owed.
        emissionCarry_ = std::min(emissionCarry_ - static_cast<float>(due), 1.0f);
        emit(due, lastEmitter_, here);
        lastEmitter_ = here;
        emittingFor_ += scaledSeconds;
        if (!looping && emittingFor_ >= duration) {
            emitting_ = false;
        }
    }
    playing_ = emitting_ || !particles_.empty();
}

void ParticleEffect::draw(WorldPainter& painter) const {
    const Affine2& toScreen = painter.worldToScreen();
    const float pixels = painter.pixelsPerUnit();
    for (const Particle& p : particles_) {
        const float t = p.lifeFraction();
        const Color colour = mixColor(startColor, endColor, t);
        if (colour.a == 0) {
            continue;
        }
        const Vec2 at = toScreen.apply(p.position);
        const float radius =
            std::max(p.size * (1.0f + (endSizeFactor - 1.0f) * t) * pixels, kMinRadiusPixels);
        if (sparkSeconds > 0) {
            const Vec2 tail = toScreen.apply(p.position - p.velocity * sparkSeconds);
            ScreenBox box;
            box.include(at);
            box.include(tail);
            if (painter.onScreen(box.min, box.max)) {
                painter.add(DrawLine{tail, at, sparkWidth, colour, blend});
            }
            continue;
        }
        if (painter.onScreen(at - Vec2{radius, radius}, at + Vec2{radius, radius})) {
            painter.add(DrawCircle{at, radius, 0, colour, blend});
        }
    }
}

} // namespace radarline
