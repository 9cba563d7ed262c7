// PLACEHOLDER: the Box2D-backed world replaces this file.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"

namespace radarline {
struct PhysicsWorld::Impl {};
PhysicsWorld::PhysicsWorld(float) : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::add(Collider&) {}
void PhysicsWorld::remove(Collider&) {}
std::vector<ContactEvent> PhysicsWorld::step(float) { return {}; }
Collider* PhysicsWorld::overlapPoint(Vec2) { return nullptr; }
} // namespace radarline
