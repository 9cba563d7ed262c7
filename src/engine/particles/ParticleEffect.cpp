#include "engine/particles/ParticleEffect.h"

#include "engine/particles/ParticleFlight.h"
#include "engine/render/ColorMix.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace radarline {

namespace {

// Keeps effects on different objects apart even for neighbouring ids.
constexpr std::uint64_t kSeedSalt = 0x5041525449434C45ull;

// The smallest disc that still shows on a phone screen.
constexpr float kMinRadiusPixels = 0.75f;

// Dead entries kept past this many beyond the living are dropped in one pass: few enough that drawing
// seldom walks over many, many enough that the pass is rare.
constexpr std::size_t kDeadSlack = 16;

// A clock that ran this long is wound back by as much, before its ticks grow too coarse for a frame.
constexpr float kClockRewind = 256;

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
    if (!emitting_ && !isAlive()) {
        playing_ = false;
    }
}

void ParticleEffect::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) {
        clearAll();
    }
    playing_ = isAlive();
}

void ParticleEffect::clearAll() {
    births_.clear();
    deaths_.clear();
    oldest_ = 0;
    // Nothing alive is measured on it: starting it again keeps its ticks fine.
    clock_ = 0;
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
    const auto room =
        static_cast<std::ptrdiff_t>(std::max(0, maxParticles)) - static_cast<std::ptrdiff_t>(deaths_.size());
    const int n = static_cast<int>(std::min<std::ptrdiff_t>(count, std::max<std::ptrdiff_t>(room, 0)));
    const float base = directionBase();
    for (int i = 0; i < n; ++i) {
        // Spread along the way the emitter went this frame, so a fast trail has no gaps.
        const float along = static_cast<float>(i + 1) / static_cast<float>(n);
        Birth p;
        p.from = from + (to - from) * along;
        if (emitRadius > 0) {
            const float angle = random_.range(0.0f, 360.0f) * kDegToRad;
            const float distance = emitRadius * std::sqrt(random_.range(0.0f, 1.0f));
            p.from = p.from + Vec2{std::cos(angle), std::sin(angle)} * distance;
        }
        const float heading = (base + random_.range(-0.5f, 0.5f) * spreadDegrees) * kDegToRad;
        p.velocity = Vec2{std::cos(heading), std::sin(heading)} * drawFrom(random_, speed);
        p.lifetime = std::max(drawFrom(random_, lifetime), 1e-3f);
        p.size = std::max(drawFrom(random_, size), 0.0f);
        p.born = clock_;
        p.dies = clock_ + p.lifetime;
        births_.push_back(p);
        deaths_.push_back(p.dies);
        std::push_heap(deaths_.begin(), deaths_.end(), std::greater<>{});
    }
}

void ParticleEffect::letDie() {
    bool anyDied = false;
    // The same stored time decides on both sides: a particle is dead here exactly when dead() says so.
    while (!deaths_.empty() && clock_ >= deaths_.front()) {
        std::pop_heap(deaths_.begin(), deaths_.end(), std::greater<>{});
        deaths_.pop_back();
        anyDied = true;
    }
    if (!anyDied) {
        return;
    }
    if (deaths_.empty()) {
        clearAll();
        return;
    }
    // Some entry from oldest_ on is alive, so this stops.
    while (dead(births_[oldest_])) {
        ++oldest_;
    }
    if (births_.size() - deaths_.size() > deaths_.size() + kDeadSlack) {
        births_.erase(
            std::remove_if(births_.begin(), births_.end(), [this](const Birth& b) { return dead(b); }),
            births_.end());
        oldest_ = 0;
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
    if (!isAlive() && !emitting_) {
        playing_ = false;
        return;
    }
    clock_ += scaledSeconds;
    letDie();
    if (clock_ >= kClockRewind) {
        // Every time moves by the same amount and keeps its order, so the heap stays a heap.
        clock_ -= kClockRewind;
        for (Birth& b : births_) {
            b.born -= kClockRewind;
            b.dies -= kClockRewind;
        }
        for (float& d : deaths_) {
            d -= kClockRewind;
        }
    }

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
    playing_ = emitting_ || isAlive();
}

Particle ParticleEffect::asNow(const Birth& birth) const {
    Particle p;
    p.age = clock_ - birth.born;
    const ParticleFlight flight = ParticleFlight::at(birth.from, birth.velocity, drag, p.age);
    p.position = flight.position;
    p.velocity = flight.velocity;
    p.lifetime = birth.lifetime;
    p.size = birth.size;
    return p;
}

std::vector<Particle> ParticleEffect::particles() const {
    std::vector<Particle> alive;
    alive.reserve(deaths_.size());
    for (std::size_t i = oldest_; i < births_.size(); ++i) {
        if (!dead(births_[i])) {
            alive.push_back(asNow(births_[i]));
        }
    }
    return alive;
}

void ParticleEffect::draw(WorldPainter& painter) const {
    const Affine2& toScreen = painter.worldToScreen();
    const float pixels = painter.pixelsPerUnit();
    for (std::size_t i = oldest_; i < births_.size(); ++i) {
        if (dead(births_[i])) {
            continue;
        }
        const Particle p = asNow(births_[i]);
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
