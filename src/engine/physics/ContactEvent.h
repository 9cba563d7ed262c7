#pragma once

namespace radarline {

class Collider;

enum class ContactKind { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

// One contact report of a physics pass; the scene hands it to the behaviours of both parties.
struct ContactEvent {
    ContactKind kind;
    Collider* a;
    Collider* b;
};

} // namespace radarline
