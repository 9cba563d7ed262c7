/*
 * Runs the common steps of battle objects being launched or removed, with launch chaining the
 * lighting, trail and sound steps.
 */
#include "game/battle/MoverRules.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"

#include "game/battle/RadarBlink.h"
#include <utility>

namespace radarline::mover_rules {

void hideThenDestroy(SceneObject& object) {
    object.transform().setPosition(kOutOfSight);
    object.scene().destroy(object);
}

void showWithTrail(SceneObject& object, SceneObject* trail) {
    radar_blink::light(object.get<Animator>());
    if (trail != nullptr) {
        trail->setActive(true);
    }
}

void playLaunchSound(SceneObject& object, float effectsVolume, std::shared_ptr<const AudioClip> clip) {
    // An object with no SoundSource still launches, only silently.
    if (auto* sound = object.get<SoundSource>()) {
        sound->setVolume(effectsVolume);
        sound->playOneShot(std::move(clip), 0.3f);
    }
}

Vec2 launch(SceneObject& object, SceneObject* trail, float effectsVolume,
            std::shared_ptr<const AudioClip> clip) {
    showWithTrail(object, trail);
    playLaunchSound(object, effectsVolume, std::move(clip));
    // Read from where the object stands now, so it must be placed at its launch point before this
    // call.
    return object.transform().position().xy();
}

} // namespace radarline::mover_rules
