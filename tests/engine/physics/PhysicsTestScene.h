#pragma once

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace radarline::test {

using SilentAudio = testing::RecordingAudio;
using IgnoredUrls = testing::RecordingUrls;

inline const char* kindName(ContactKind kind) {
    switch (kind) {
    case ContactKind::CollisionEnter:
        return "CollisionEnter";
    case ContactKind::CollisionExit:
        return "CollisionExit";
    case ContactKind::TriggerEnter:
        return "TriggerEnter";
    case ContactKind::TriggerStay:
        return "TriggerStay";
    case ContactKind::TriggerExit:
        return "TriggerExit";
    }
    return "?";
}

// Writes every contact callback its object hears as "self:Kind:other" into a shared list, and lets a
// test react to one (move, destroy, copy) from inside the callback.
class ContactRecorder : public BehaviourOf<ContactRecorder> {
public:
    using Reaction = std::function<void(ContactRecorder& self, ContactKind kind, Collider& other)>;

    explicit ContactRecorder(std::vector<std::string>* lines) : lines_(lines) {}

    Reaction reaction;

    void onCollisionEnter(Collider& other) override { heard(ContactKind::CollisionEnter, other); }
    void onCollisionExit(Collider& other) override { heard(ContactKind::CollisionExit, other); }
    void onTriggerEnter(Collider& other) override { heard(ContactKind::TriggerEnter, other); }
    void onTriggerStay(Collider& other) override { heard(ContactKind::TriggerStay, other); }
    void onTriggerExit(Collider& other) override { heard(ContactKind::TriggerExit, other); }

    SceneObject& object() const { return gameObject(); }

private:
    void heard(ContactKind kind, Collider& other) {
        lines_->push_back(gameObject().name() + ":" + kindName(kind) + ":" + other.owner().name());
        if (reaction) {
            reaction(*this, kind, other);
        }
    }

    std::vector<std::string>* lines_;
};

// A real engine with one scene, driven one fixed step per frame.
class PhysicsSceneTest : public ::testing::Test {
protected:
    SilentAudio audio;
    IgnoredUrls urls;
    DebugLog log;
    Engine engine{PlatformServices{audio, urls, log, {}, {}}, 7};
    std::vector<std::string> heard;

    void load(SceneBuilder builder) {
        engine.registerScene("t", std::move(builder));
        ASSERT_TRUE(engine.loadSceneNow("t"));
    }
    // An empty scene, filled by the test afterwards.
    Scene& emptyScene() {
        load([](Scene&) {});
        return engine.scene();
    }
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.frame(engine.clock().fixedDeltaTime());
        }
    }
    // Runs frames and returns what was heard during them.
    std::vector<std::string> heardOver(int count = 1) {
        heard.clear();
        frames(count);
        return heard;
    }

    // An object at `position` with the collider and a recorder.
    SceneObject& thing(Scene& scene, const std::string& name, Vec3 position, Collider collider,
                       SceneObject* parent = nullptr) {
        SceneObject& object = scene.create(name, parent);
        object.transform().setPosition(position);
        object.add<Collider>(std::move(collider));
        object.add<ContactRecorder>(&heard);
        return object;
    }
    static Collider trigger(Collider collider) {
        collider.isTrigger = true;
        return collider;
    }
    static Collider& colliderOf(SceneObject& object) { return *object.get<Collider>(); }
};

using Lines = std::vector<std::string>;

} // namespace radarline::test
