/*
 * Shows the hint words while the flag behind done is false, and sets that flag once the launcher
 * has counted a launch. With no flag wired, the words stay hidden.
 */
#include "game/battle/AimHint.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/Fire.h"

namespace radarline {

void AimHint::fields(FieldWalk& visit) {
    visit("launcher", launcher);
    visit("words", words);
    visit("done", [this] { return done != nullptr && *done; });
}

void AimHint::start() {
    show();
}

void AimHint::update() {
    if (done != nullptr && !*done && launcher != nullptr && launcher->launches() > 0) {
        *done = true;
    }
    // Comes after the flag is set, so the words go in the same update that notices the launch.
    show();
}

void AimHint::show() {
    const bool shown = done != nullptr && !*done;
    if (words != nullptr && words->activeSelf() != shown) {
        words->setActive(shown);
    }
}

} // namespace radarline
