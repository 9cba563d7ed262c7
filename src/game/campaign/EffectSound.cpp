/*
 * Looks for a SoundSource on the object and, if there is one, sets its volume to effectsVolume
 * before starting the clip as a one-shot.
 */
#include "game/campaign/EffectSound.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/SceneObject.h"

namespace radarline {

void playEffect(SceneObject& object, const std::shared_ptr<const AudioClip>& clip, float effectsVolume) {
    if (SoundSource* source = object.get<SoundSource>()) {
        source->setVolume(effectsVolume);
        source->playOneShot(clip, 1);
    }
}

} // namespace radarline
