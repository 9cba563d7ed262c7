#include "game/battle/Fire24.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/battle/ButtonWord.h"
#include "game/battle/CoalissionMamac.h"

namespace radarline {

void Fire24::fields(FieldWalk& visit) {
    visit("bulletPrefab", bulletPrefab);
    visit("firePosition", firePosition);
    visit("PozicijaPreseka", PozicijaPreseka);
    visit("bulletSpeed", bulletSpeed);
    visit("teta", teta);
    visit("word", word);
}

void Fire24::press() {
    // The clock stops only for a pause: nothing of a paused battle changes until it runs again.
    if (engine().clock().timeScale() == 0) {
        return;
    }
    if (state_->Money < kRingPrice) {
        if (word != nullptr) {
            word->say("1000 W NEEDED");
        }
        return;
    }
    if (bulletPrefab == nullptr || firePosition == nullptr) {
        return;
    }
    state_->Money -= kRingPrice;
    const Vec3 at = firePosition->transform().position();
    const Quat rotation = firePosition->transform().rotation();
    // 0 to 360 inclusive: thirteen flares, the first and the last on the same heading.
    for (teta = 0; teta <= 360; teta += 30) {
        SceneObject& copy = scene().instantiate(*bulletPrefab, at, rotation);
        if (auto* flare = copy.get<CoalissionMamac>()) {
            flare->ugao = teta;
        }
    }
}

} // namespace radarline
