#include "game/radar/ZonaVidljivosti.h"

#include "engine/physics/Collider.h"
#include "game/names/TagNames.h"

namespace radarline {

// Comparing the tag and doing nothing with it is the zone's whole rule; the lighting is the movers'.
void ZonaVidljivosti::onCollisionEnter(Collider& other) {
    [[maybe_unused]] const bool enemy = other.owner().compareTag(tag_names::kEnemy);
}

void ZonaVidljivosti::onCollisionExit(Collider& other) {
    [[maybe_unused]] const bool enemy = other.owner().compareTag(tag_names::kEnemy);
}

} // namespace radarline
