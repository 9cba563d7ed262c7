#include "engine/particles/ParticleEffect.h"

#include "engine/particles/ParticleFlight.h"
#include "engine/render/ColorMix.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Prefetch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace radarline {

namespace {

// Keeps effects on different objects apart even for neighbouring ids.
constexpr std::uint64_t kSeedSalt = 0x5041525449434C45ull;

// The smallest disc that still shows on a phone screen.
constexpr float kMinRadiusPixels = 0.75f;

// How long after the oldest died the oldest dead are dropped, all that died meanwhile in one go: a
// frame with nothing born and nothing to drop reads no particle at all. Drawing passes over the dead
// until then.
constexpr float kDropDelay = 0.1f;

// Found dead past this many beyond half the living are dropped in one pass: few enough that drawing
// seldom walks over many, many enough that the pass is rare.
constexpr std::size_t kDeadSlack = 16;

constexpr float kNever = std::numeric_limits<float>::infinity();
// What findAllDead writes over the death of a particle it found dead, so it counts it only once.
constexpr float kFoundDead = -std::numeric_limits<float>::infinity();

// A clock that ran this long is wound back by as much, before its ticks grow too coarse for a frame.
constexpr float kClockRewind = 256;

float drawFrom(Random& random, ValueRange range) {
    return range.max > range.min ? random.range(range.min, range.max) : range.min;
}

} // namespace

ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : ComponentOf<ParticleEffect, WorldDrawable>(other), emissionRate(other.emissionRate),
      maxParticles(other.maxParticles), duration(other.duration), looping(other.looping),
      burstCount(other.burstCount), speed(other.speed), lifetime(other.lifetime), size(other.size),
      directionDegrees(other.directionDegrees), spreadDegrees(other.spreadDegrees),
      directionFollowsObject(other.directionFollowsObject), drag(other.drag), emitRadius(other.emitRadius),
      startColor(other.startColor), endColor(other.endColor), endSizeFactor(other.endSizeFactor),
      blend(other.blend), sparkSeconds(other.sparkSeconds), sparkWidth(other.sparkWidth),
      playOnAwake(other.playOnAwake) {}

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
    foundDead_ = 0;
    frontDeath_ = kNever;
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
    auto alive = [this] { return static_cast<std::ptrdiff_t>(kept() - foundDead_); };
    if (alive() + count > cap && clock_ >= firstDeath_) {
        // Some counted as alive may have died: the room has to be the truth.
        findAllDead();
    }
    const std::ptrdiff_t room = cap - alive();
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
        if (kept() == 0) {
            frontDeath_ = p.dies;
        }
        births_.push_back(p);
        firstDeath_ = std::min(firstDeath_, p.dies);
        lastDeath_ = std::max(lastDeath_, p.dies);
    }
}

void ParticleEffect::dropOldestDead() {
    while (oldest_ < births_.size() && dead(births_[oldest_])) {
        foundDead_ -= births_[oldest_].dies == kFoundDead ? 1 : 0;
        ++oldest_;
    }
    frontDeath_ = oldest_ < births_.size() ? births_[oldest_].dies : kNever;
    // Moving the kept down costs no more than the drops that made the room did.
    if (oldest_ >= kept()) {
        births_.erase(births_.begin(), births_.begin() + static_cast<std::ptrdiff_t>(oldest_));
        oldest_ = 0;
    }
}

void ParticleEffect::findAllDead() {
    firstDeath_ = kNever;
    for (std::size_t i = oldest_; i < births_.size(); ++i) {
        Birth& b = births_[i];
        if (b.dies == kFoundDead) {
            continue;
        }
        if (dead(b)) {
            b.dies = kFoundDead;
            ++foundDead_;
        } else {
            firstDeath_ = std::min(firstDeath_, b.dies);
        }
    }
    const std::size_t alive = kept() - foundDead_;
    if (foundDead_ > alive / 2 + kDeadSlack) {
        births_.erase(births_.begin(), births_.begin() + static_cast<std::ptrdiff_t>(oldest_));
        births_.erase(std::remove_if(births_.begin(), births_.end(),
                                     [](const Birth& b) { return b.dies == kFoundDead; }),
                      births_.end());
        oldest_ = 0;
        foundDead_ = 0;
    }
    frontDeath_ = kept() > 0 ? births_[oldest_].dies : kNever;
}

void ParticleEffect::frameTick(float scaledSeconds) {
    if (!awake_) {
        awake_ = true;
        if (playOnAwake) {
            play();
        }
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
    } else if (clock_ >= frontDeath_ + kDropDelay) {
        dropOldestDead();
    }
    if (clock_ >= kClockRewind) {
        // Every time moves by the same amount, so what has died and the order of deaths stay as they were.
        clock_ -= kClockRewind;
        for (Birth& b : births_) {
            b.born -= kClockRewind;
            b.dies -= kClockRewind;
        }
        frontDeath_ -= kClockRewind;
        firstDeath_ -= kClockRewind;
        lastDeath_ -= kClockRewind;
    }

    if (emitting_) {
        emissionCarry_ += emissionRate * scaledSeconds;
        const auto due =
            static_cast<int>(std::min(emissionCarry_, static_cast<float>(std::max(maxParticles, 0))));
        // What could not be emitted under the cap is dropped, not owed.
        emissionCarry_ = std::min(emissionCarry_ - static_cast<float>(due), 1.0f);
        // The emitter's place (a child's, worked out through its parents) is looked up only when
        // something is thrown. A frame that throws more than one follows one that threw, at a steady
        // rate, so they are spread along that frame's way.
        if (due > 0) {
            // Where the first is written is asked for while the emitter's place is worked out: among
            // thousands of effects, a particle's memory is seldom still in the cache since the last throw.
            prefetchForWrite(births_.data() + births_.size());
            const Vec2 here = owner().transform().position().xy();
            emit(due, lastEmitter_, here);
            lastEmitter_ = here;
        }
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
    alive.reserve(kept() - foundDead_);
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
