#include "engine/particles/ParticleEffect.h"

#include "engine/particles/ParticleFlight.h"
#include "engine/render/ColorMix.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace radarline {

namespace {

// Keeps effects on different objects apart even for neighbouring ids.
constexpr std::uint64_t kSeedSalt = 0x5041525449434C45ull;

// The smallest disc that still shows on a phone screen.
constexpr float kMinRadiusPixels = 0.75f;

// How long after the first of them died the dead are looked for, in one pass for all that died
// meanwhile: a frame of an effect with nothing born and nothing looked for reads no particle at all.
// Drawing passes over the dead until then; the cap looks for them at once when it needs the room.
constexpr float kSweepDelay = 0.1f;

// Dead entries kept past this many beyond the living are dropped in one pass: few enough that drawing
// seldom walks over many, many enough that the pass is rare.
constexpr std::size_t kDeadSlack = 16;

constexpr float kNever = std::numeric_limits<float>::infinity();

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
    oldest_ = 0;
    counted_ = 0;
    firstDeath_ = kNever;
    lastDeath_ = 0;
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
    const auto cap = static_cast<std::ptrdiff_t>(std::max(0, maxParticles));
    if (static_cast<std::ptrdiff_t>(counted_) + count > cap && clock_ >= firstDeath_) {
        // The count may still hold some that died: the room has to be the truth.
        letDie();
    }
    const std::ptrdiff_t room = cap - static_cast<std::ptrdiff_t>(counted_);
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
        ++counted_;
        firstDeath_ = std::min(firstDeath_, p.dies);
        lastDeath_ = std::max(lastDeath_, p.dies);
    }
}

void ParticleEffect::letDie() {
    if (!isAlive()) {
        clearAll();
        return;
    }
    // Some entry from oldest_ on is alive, so this stops.
    while (dead(births_[oldest_])) {
        ++oldest_;
    }
    counted_ = 0;
    firstDeath_ = kNever;
    for (std::size_t i = oldest_; i < births_.size(); ++i) {
        const float dies = births_[i].dies;
        if (!(clock_ >= dies)) {
            ++counted_;
            firstDeath_ = std::min(firstDeath_, dies);
        }
    }
    if (births_.size() > counted_ + counted_ / 2 + kDeadSlack) {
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
        if (!births_.empty()) {
            clearAll();
        }
        playing_ = false;
        return;
    }
    clock_ += scaledSeconds;
    if (!isAlive()) {
        if (!births_.empty()) {
            clearAll();
        }
    } else if (clock_ >= firstDeath_ + kSweepDelay) {
        letDie();
    }
    if (clock_ >= kClockRewind) {
        // Every time moves by the same amount, so what has died and the order of deaths stay as they were.
        clock_ -= kClockRewind;
        for (Birth& b : births_) {
            b.born -= kClockRewind;
            b.dies -= kClockRewind;
        }
        firstDeath_ -= kClockRewind;
        lastDeath_ -= kClockRewind;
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
    alive.reserve(counted_);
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
