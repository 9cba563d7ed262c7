#include "support/TestEngine.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace radarline {
namespace {

using testing::TestEngine;
using Lines = std::vector<std::string>;

// Behaviour classes that override different callbacks in the different ways a game can write them; each
// writes what it hears as "object:class:callback".
void note(Lines* out, const Component& self, const char* who, const char* what) {
    out->push_back(self.owner().name() + ":" + who + ":" + what);
}

class StepsOnly : public BehaviourOf<StepsOnly> {
public:
    Lines* out = nullptr;
    void fixedUpdate() override { note(out, *this, "StepsOnly", "fixed"); }
};

// Derived from a behaviour class with only the clone helper of its own: adds a frame step and a trigger.
class StepsAndMore : public ComponentOf<StepsAndMore, StepsOnly> {
public:
    void update() override { note(out, *this, "StepsAndMore", "update"); }
    void onTriggerEnter(Collider&) override { note(out, *this, "StepsAndMore", "enter"); }
};

// Derived through BehaviourOf naming its base.
class StepsAndStays : public BehaviourOf<StepsAndStays, StepsOnly> {
public:
    void onTriggerStay(Collider&) override { note(out, *this, "StepsAndStays", "stay"); }
};

// Overrides kept private, as a behaviour may well write them.
class Secretive : public BehaviourOf<Secretive> {
public:
    Lines* out = nullptr;

private:
    void update() override { note(out, *this, "Secretive", "update"); }
    void onTriggerEnter(Collider&) override { note(out, *this, "Secretive", "enter"); }
};

// Runs something of the test's in its fixed step.
class Hook : public BehaviourOf<Hook> {
public:
    Lines* out = nullptr;
    std::function<void(Hook&)> onFixed;
    void fixedUpdate() override {
        note(out, *this, "Hook", "fixed");
        if (onFixed) {
            onFixed(*this);
        }
    }
};

struct DispatchFixture : ::testing::Test {
    Lines lines;
    TestEngine t;
    template <typename T> T& add(SceneObject& object) {
        T& behaviour = object.add<T>();
        behaviour.out = &lines;
        return behaviour;
    }
    Lines heardOver(int frames = 1) {
        lines.clear();
        t.step(frames);
        return lines;
    }
};

TEST_F(DispatchFixture, EveryOverriddenCallbackIsCalledHoweverTheClassIsWritten) {
    Scene& scene = t.scene();
    SceneObject& zone = scene.create("Zone");
    Collider area = Collider::circle(50);
    area.isTrigger = true;
    zone.add<Collider>(area);
    for (const char* name : {"A", "B", "C", "D"}) {
        scene.create(name).add<Collider>(Collider::circle(5));
    }
    add<StepsOnly>(*scene.find("A"));
    add<StepsAndMore>(*scene.find("B"));
    add<StepsAndStays>(*scene.find("C"));
    add<Secretive>(*scene.find("D"));

    EXPECT_EQ(heardOver(),
              (Lines{"A:StepsOnly:fixed", "B:StepsOnly:fixed", "C:StepsOnly:fixed", "B:StepsAndMore:enter",
                     "D:Secretive:enter", "B:StepsAndMore:update", "D:Secretive:update"}));
    EXPECT_EQ(heardOver(), (Lines{"A:StepsOnly:fixed", "B:StepsOnly:fixed", "C:StepsOnly:fixed",
                                  "C:StepsAndStays:stay", "B:StepsAndMore:update", "D:Secretive:update"}));
}

TEST_F(DispatchFixture, CallsFollowObjectOrderThenComponentOrderWhateverTheOrderOfAdding) {
    Scene& scene = t.scene();
    SceneObject& first = scene.create("First");
    SceneObject& second = scene.create("Second");
    add<StepsOnly>(second);
    add<Hook>(first);
    t.step();
    // Added to the older object later still, and to the copy of an object holding both kinds.
    add<StepsOnly>(first);
    scene.instantiate(first);
    EXPECT_EQ(heardOver(), (Lines{"First:Hook:fixed", "First:StepsOnly:fixed", "Second:StepsOnly:fixed",
                                  "First(Clone):Hook:fixed", "First(Clone):StepsOnly:fixed"}));
}

TEST_F(DispatchFixture, ACallbackChangesWhoIsCalledLaterInTheSameStep) {
    Scene& scene = t.scene();
    SceneObject& self = scene.create("Self");
    Hook& hook = add<Hook>(self);
    add<StepsOnly>(self);
    SceneObject& hidden = scene.create("Hidden");
    add<StepsOnly>(hidden);
    SceneObject& disabled = scene.create("Disabled");
    StepsOnly& off = add<StepsOnly>(disabled);
    SceneObject& made = scene.create("Kept");
    add<StepsOnly>(made);
    t.step();

    hook.onFixed = [&](Hook& me) {
        hidden.setActive(false);
        off.enabled = false;
        // Its own object goes: its later behaviours are not called from now on.
        me.owner().scene().destroy(me.owner());
        add<StepsOnly>(me.owner().scene().create("New"));
    };
    EXPECT_EQ(heardOver(), (Lines{"Self:Hook:fixed", "Kept:StepsOnly:fixed"}));
    hook.onFixed = nullptr;
    hidden.setActive(true);
    off.enabled = true;
    EXPECT_EQ(heardOver(), (Lines{"Hidden:StepsOnly:fixed", "Disabled:StepsOnly:fixed",
                                  "Kept:StepsOnly:fixed", "New:StepsOnly:fixed"}));
}

} // namespace
} // namespace radarline
