/*
 * Carries an enemy aircraft from its entry to its end, with AircraftRules supplying the numbers
 * and virtual hooks the differences between kinds. start() draws the course and grows and places a
 * copy; each fixedUpdate() then turns it, ends its blink, moves it, checks the bounds and fires
 * when due. Contacts lead to reveal() or, through hitByInterceptor(), to kill(). PozX and PozY
 * hold the true position and the transform is written from them, while misses, hits and money go
 * to the shared GameState.
 */
#include "game/enemies/AircraftMove.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/Heading.h"
#include "game/battle/KillRing.h"
#include "game/battle/MoverRules.h"
#include "game/battle/RadarBlink.h"
#include "game/enemies/AircraftScoring.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace radarline {

namespace {

// Null is normal here: tagImage() and disturbance() return it for kinds without such a part.
void show(SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->setActive(shown);
    }
}

void play(SceneObject* effectObject) {
    if (effectObject != nullptr) {
        if (auto* effect = effectObject->get<ParticleEffect>()) {
            effect->play();
        }
    }
}

// A clamp that also turns NaN into the lower end, so nothing that comes out of it is unusable.
float within(float value, float low, float high) {
    // The test is written with >= because any comparison with NaN is false, which sends NaN to
    // `low`. A speed of 150 held to -100..100 gives 100.
    return value >= low ? std::min(value, high) : low;
}

} // namespace

Animator* AircraftMove::animator() const {
    return animator_.of(gameObject());
}

bool AircraftMove::isCopy() const {
    return copyCheck_.is(gameObject(), rules_->copyName);
}

float AircraftMove::coin() {
    return engine().random().range(0, 2) == 0 ? 1.0f : -1.0f;
}

void AircraftMove::start() {
    const GameState& s = state();
    Random& random = engine().random();
    show(trailEnemy, false);
    show(disturbance(), false);
    vreme = static_cast<float>(engine().clock().time());
    if (rules_->wholeSecondInterval) {
        // The whole-number range leaves out its upper end, while the rules include theirs, hence
        // the + 1: 4 to 11 is drawn as range(4, 12).
        vremePucanja = static_cast<float>(random.range(rules_->intervalFrom, rules_->intervalTo + 1));
    } else {
        vremePucanja = random.range(s.VremePucanjaMin, s.VremePucanjaMax);
    }
    // One of the sides 1 to 4; placeAtEntry() handles 4 as its default case.
    Strana = random.range(1, 5);
    Ugao = 0;
    Vissir = random.range(rules_->offsetFrom, rules_->offsetTo + 1);
    Brzina = within(random.range(s.BrzinaMin, s.BrzinaMax), -kMaxSpeed, kMaxSpeed);
    Velicina = within(random.range(s.VelicinaMin, s.VelicinaMax), -kMaxSize, kMaxSize);
    if (rules_->turning != AircraftTurning::None) {
        PravacSkretanja = coin();
    }
    // The template in the yard draws its numbers too but stops here, hidden trail and all. Growing
    // or placing it would spoil what later copies start from.
    if (!isCopy()) {
        return;
    }
    show(disturbance(), true);
    play(disturbance());
    // The trail emits from the start, and shows whenever the aircraft is revealed.
    play(trailEnemy);
    grow();
    placeAtEntry();
}

void AircraftMove::grow() {
    Transform& own = transform();
    SceneObject* tag = tagImage();
    if (tag != nullptr) {
        // Detached for the moment of growth, so that the new scale of the aircraft does not reach
        // the tag.
        tag->transform().setParent(nullptr, true);
    }
    // The size is added to the scale, not multiplied: a scale of 1 with Velicina 0.5 becomes 1.5.
    own.setLocalScale(own.localScale() + Vec3{Velicina, Velicina, Velicina});
    if (tag != nullptr) {
        tag->transform().setParent(&own, true);
    }
}

void AircraftMove::placeAtEntry() {
    Vec3 centre{};
    if (pozicijaCentra != nullptr) {
        centre = pozicijaCentra->transform().position();
    }
    const float cx = centre.x;
    const float cy = centre.y;
    const auto offset = static_cast<float>(Vissir);
    const float d = rules_->entryDistance;
    Random& random = engine().random();
    // Angles below the x axis, then above it.
    auto down = [&] { return random.range(-rules_->angleTo, -rules_->angleFrom + 1); };
    // The + 1 makes up for the excluded upper end. With 25 to 64, up() draws from range(25, 65)
    // and down() from range(-64, -24), which is -64 to -25.
    auto up = [&] { return random.range(rules_->angleFrom, rules_->angleTo + 1); };

    int angle = 0;
    float sign = 1;
    // Sides 1 to 4 are left, bottom, right and top. The entry angles stay within 90 degrees of the
    // x axis, so alone they could only point right; the sign of -1 reverses the course where the
    // aircraft must fly left.
    switch (Strana) {
    case 1:
        PozX = cx - d;
        PozY = cy + offset;
        angle = cx <= offset ? down() : up();
        sign = 1;
        break;
    case 2:
        PozX = cx + offset;
        PozY = cy - d;
        // With the centre at (0, 0), an offset of 100 and a distance of 400 the aircraft starts at
        // (100, -400). An angle of -45 points right and down, and the sign of -1 turns that to
        // left and up, towards the radar.
        if (cy <= offset) {
            angle = down();
            sign = -1;
        } else {
            angle = up();
            sign = 1;
        }
        break;
    case 3:
        PozX = cx + d;
        PozY = cy + offset;
        angle = cx <= offset ? up() : down();
        sign = -1;
        break;
    default:
        PozX = cx + offset;
        PozY = cy + d;
        if (cy <= offset) {
            angle = up();
            sign = -1;
        } else {
            angle = down();
            sign = 1;
        }
        break;
    }
    Ugao = static_cast<float>(angle);
    PravacUgla = sign;
    recomputeDisplacement();
}

// The displacement is a cached distance per fixed step, with no time factor, so it must be worked
// out again after any change to Ugao, PravacUgla or Brzina. Speed 2 at heading 0 with sign -1
// moves the aircraft by (-2, 0) each step.
void AircraftMove::recomputeDisplacement() {
    const Vec2 along = headingVector(Ugao);
    DodatakX = PravacUgla * Brzina * along.x;
    DodatakY = PravacUgla * Brzina * along.y;
}

void AircraftMove::turn(float minDegrees, float maxDegrees) {
    // Tossed anew on each call, so successive turns may go either way; the last toss also stays as
    // the direction of a drift.
    PravacSkretanja = coin();
    const float d = engine().random().range(minDegrees, maxDegrees) * PravacSkretanja;
    Ugao += d;
    recomputeDisplacement();
}

void AircraftMove::endBlink() {
    Animator* anim = animator();
    if (anim == nullptr || !anim->getBool(radar_blink::kLitFlag)) {
        return;
    }
    radar_blink::fadeAfterHalfBlink(anim);
    // The flag is read again because the call above may have just cleared it. Tag and trail are
    // hidden in that one step, and later steps leave at the first test.
    if (!anim->getBool(radar_blink::kLitFlag)) {
        show(tagImage(), false);
        if (hasTrail()) {
            show(trailEnemy, false);
        }
    }
}

void AircraftMove::fixedUpdate() {
    const auto t = static_cast<float>(engine().clock().time());
    const float v = vreme;
    if (!isCopy()) {
        return;
    }
    switch (rules_->turning) {
    case AircraftTurning::Evasive:
        // Set by the first shot, so an evasive aircraft holds its entry course until then and
        // afterwards turns 5 to 10 degrees every step.
        if (skretanje) {
            turn(5, 10);
        }
        break;
    case AircraftTurning::Drift:
        Ugao += engine().random().range(0.08f, 0.16f) * PravacSkretanja;
        recomputeDisplacement();
        break;
    case AircraftTurning::None:
        break;
    }
    endBlink();

    PozX += DodatakX;
    PozY += DodatakY;
    if (!std::isfinite(PozX) || !std::isfinite(PozY)) {
        // Only a broken game state gets here; such an aircraft can neither be seen nor shot, so it
        // leaves as a miss rather than hand the physics a position it cannot work with.
        mover_rules::hideThenDestroy(gameObject());
        state().Miss += 1;
        return;
    }
    transform().setPosition({PozX, PozY, 0});
    if (rules_->area.outside(PozX, PozY)) {
        scene().destroy(gameObject());
        state().Miss += 1;
    }

    // The interval is drawn once in start() and kept for the whole flight. An aircraft that
    // started at 10 s with an interval of 4 fires in the first step at or after 14 s, and the next
    // wait counts from that step.
    if (t - v >= vremePucanja) {
        vreme = static_cast<float>(engine().clock().time());
        if (rules_->turning == AircraftTurning::Evasive) {
            skretanje = true;
        }
        // Without a weapon nothing is launched, but the schedule and the turn below carry on.
        if (EnemyRocketRB != nullptr) {
            scene().instantiate(*EnemyRocketRB, transform().position(), transform().rotation());
        }
        if (rules_->shotTurnMax > 0) {
            turn(rules_->shotTurnMin, rules_->shotTurnMax);
        }
    }
    afterStep(t);
}

void AircraftMove::reveal() {
    radar_blink::light(animator());
    // The tag and trail stay up until endBlink() sees the blink go out.
    show(tagImage(), true);
    if (hasTrail()) {
        show(trailEnemy, true);
    }
}

void AircraftMove::onTriggerEnter(Collider& other) {
    if (rules_->zoneReveals && other.owner().compareTag(tag_names::kVisibilityZone)) {
        reveal();
    }
}

void AircraftMove::onCollisionEnter(Collider& other) {
    // The sweep reveals every kind, whatever zoneReveals says.
    if (other.owner().compareTag(tag_names::kSweep)) {
        reveal();
    }
    if (other.owner().compareTag(tag_names::kInterceptor)) {
        hitByInterceptor();
    }
}

void AircraftMove::hitByInterceptor() {
    kill(usualBasePoints(), kBattleKill);
}

int AircraftMove::usualBasePoints() const {
    return aircraft_scoring::basePoints(state().KoefPoeni, Brzina, Velicina);
}

void AircraftMove::showHitAt(Vec3 where, HitMark mark) {
    const bool withLabel = mark == HitMark::KillLabel;
    if (SceneObject* particles = scene().find(object_names::kHitSparks)) {
        particles->transform().setPosition(where);
    }
    // The points label and the ring are touched only by a kill, so a hit that merely damages
    // leaves the last kill's label in place.
    if (withLabel && NewPoints != nullptr) {
        NewPoints->owner().transform().setPosition(where);
    }
    // A kill (the hits that put up a label) also rings where the aircraft was.
    if (SceneObject* ring = withLabel ? scene().find(KillRing::kName) : nullptr) {
        if (auto* flash = ring->get<KillRing>()) {
            flash->flash(where);
        }
    }
    if (SceneObject* particles = scene().find(object_names::kHitSparks)) {
        if (auto* effect = particles->get<ParticleEffect>()) {
            effect->play();
        }
    }
}

void AircraftMove::playExplosion() {
    if (audioSourceExplosion != nullptr) {
        // Set before each shot of sound, so a change of the volume setting is heard from the next
        // explosion on.
        audioSourceExplosion->setVolume(state().sldSFVol);
        audioSourceExplosion->playOneShot(impact);
    }
}

void AircraftMove::kill(int basePoints, KillTerms terms) {
    GameState& s = state();
    // This must come before the move out of sight, since it uses the position that the next line
    // replaces.
    showHitAt(transform().position(), HitMark::KillLabel);
    transform().setPosition(mover_rules::kOutOfSight);
    const int multiplier = aircraft_scoring::rateMultiplier(s.Rate);
    // With coefficient 10, speed 3 and size 0.5 the base is 30 / 2 = 15; a multiplier of 5 makes
    // the value 75 and the label "+75". A multiplier of 0 pays nothing, or the 15 if the terms
    // fall back to the base.
    const int value = aircraft_scoring::killValue(basePoints, multiplier, terms.fallbackToBase);
    if (NewPoints != nullptr) {
        // Built from the digits up: GCC 12 at -O3 warns falsely (-Wrestrict) on "+" + string.
        std::string text = std::to_string(value);
        text.insert(text.begin(), '+');
        NewPoints->text = std::move(text);
    }
    // Level points take the base without the multiplier; only money is scaled by the hit rate.
    s.LevelPoints += static_cast<float>(basePoints);
    s.Money += static_cast<float>(value);
    if (terms.paysLevelMoney) {
        s.LevelMoney += static_cast<float>(value);
    }
    playExplosion();
    if (terms.countsHit) {
        s.Hits += 1;
    }
    scene().destroy(gameObject());
}

void AircraftMove::sharedFields(FieldWalk& visit) {
    // Listed through a function because the clip is shown by its name, which is empty when there
    // is no clip.
    visit("impact", [this] { return impact ? std::string_view(impact->name) : std::string_view(); });
    visit("audioSourceExplosion", audioSourceExplosion);
    visit("NewPoints", NewPoints);
    visit("pozicijaCentra", pozicijaCentra);
    visit("EnemyRocketRB", EnemyRocketRB);
}

void AircraftMove::courseFields(FieldWalk& visit, bool wholeHeading) {
    visit("PozX", PozX);
    visit("PozY", PozY);
    visit("DodatakX", DodatakX);
    visit("DodatakY", DodatakY);
    visit("Strana", Strana);
    if (wholeHeading) {
        // The cast drops the fraction towards zero in the listing alone, so 30.9 shows as 30 while
        // the flight goes on with 30.9.
        visit("Ugao", [this] { return static_cast<int>(Ugao); });
    } else {
        visit("Ugao", Ugao);
    }
    visit("Vissir", Vissir);
    visit("Brzina", Brzina);
    visit("Velicina", Velicina);
    visit("vreme", vreme);
    visit("vremePucanja", vremePucanja);
}

} // namespace radarline
