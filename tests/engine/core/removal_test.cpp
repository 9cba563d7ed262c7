#include "support/TestEngine.h"

#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace radarline {
namespace {

using testing::TestEngine;
using Names = std::vector<std::string>;

// What each walk of the scene called, by object name.
struct Walks {
    Names fixed;
    Names update;
    Names ticks;
    void clear() { *this = {}; }
};

class Caller : public BehaviourOf<Caller> {
public:
    Walks* walks = nullptr;
    void fixedUpdate() override { walks->fixed.push_back(owner().name()); }
    void update() override { walks->update.push_back(owner().name()); }
};

// A second class, with no steps: it lives in its class list alone.
class Scout : public BehaviourOf<Scout> {};

// Ticks each frame; a hook, once, acts during the tick, after the behaviours' frame steps.
class Tick : public ComponentOf<Tick> {
public:
    Walks* walks = nullptr;
    std::function<void()> onTick;
    void frameTick(float) override {
        walks->ticks.push_back(owner().name());
        if (onTick) {
            const std::function<void()> hook = std::move(onTick);
            onTick = nullptr;
            hook();
        }
    }
};

Names namesOf(const std::vector<SceneObject*>& objects) {
    Names names;
    for (const SceneObject* object : objects) {
        names.push_back(object->name());
    }
    return names;
}

template <typename T> Names ownersOf(const std::vector<T*>& behaviours) {
    Names names;
    for (const T* behaviour : behaviours) {
        names.push_back(behaviour->owner().name());
    }
    return names;
}

struct RemovalFixture : ::testing::Test {
    TestEngine t;
    Walks walks;
    Scene& scene = t.scene();

    // An object with a caller and a tick, tagged.
    SceneObject& make(const std::string& name, const std::string& tag, SceneObject* parent = nullptr) {
        SceneObject& object = scene.create(name, parent);
        object.setTag(tag);
        object.add<Caller>().walks = &walks;
        object.add<Tick>().walks = &walks;
        return object;
    }
    Walks walkedOver() {
        walks.clear();
        t.step();
        return walks;
    }
};

// Every list the scene keeps (objects, steps, ticks, classes, tags, names) holds exactly the live
// objects afterwards, in creation order, whichever mix went: the first, the last, neighbours, a parent
// with children made after everything else, one made and destroyed in the same frame, and one whose new
// behaviour was still waiting to join the step lists.
TEST_F(RemovalFixture, DestroyedMixLeavesEveryListInOrderWithExactlyTheLive) {
    std::vector<SceneObject*> o;
    for (int i = 0; i < 10; ++i) {
        o.push_back(&make("O" + std::to_string(i), i % 2 == 0 ? "Even" : "Odd"));
    }
    for (int i : {0, 3, 5, 9}) {
        o[static_cast<std::size_t>(i)]->add<Scout>();
    }
    make("K1", "Even", o[6]);
    make("K2", "Odd", o[6]);
    SceneObject& last = make("Last", "Odd");
    // A second caller on an older object stands between the others in scene order.
    o[2]->add<Caller>().walks = &walks;
    t.step();

    // After the frame steps: one made and destroyed here, a survivor and a doomed object each taking a
    // behaviour that waits to join the step lists.
    o[7]->get<Tick>()->onTick = [&] {
        SceneObject& fresh = make("Fresh", "Even");
        fresh.add<Scout>();
        scene.destroy(fresh);
        o[8]->add<Caller>().walks = &walks;
        o[1]->add<Caller>().walks = &walks;
        scene.destroy(*o[1]);
    };
    for (SceneObject* doomed : {o[0], o[4], o[5], o[6], &last}) {
        scene.destroy(*doomed);
    }
    const Walks during = walkedOver();
    EXPECT_EQ(during.fixed, (Names{"O1", "O2", "O2", "O3", "O7", "O8", "O9"}))
        << "the destroyed take no steps from the moment they are destroyed";
    EXPECT_EQ(during.ticks, (Names{"O1", "O2", "O3", "O7", "O8", "O9"}));
    EXPECT_EQ(namesOf(scene.objects()), (Names{"O2", "O3", "O7", "O8", "O9"}));

    const Walks after = walkedOver();
    EXPECT_EQ(after.fixed, (Names{"O2", "O2", "O3", "O7", "O8", "O8", "O9"}));
    EXPECT_EQ(after.update, after.fixed);
    EXPECT_EQ(after.ticks, (Names{"O2", "O3", "O7", "O8", "O9"}));
    EXPECT_EQ(namesOf(scene.findAllWithTag("Even")), (Names{"O2", "O8"}));
    EXPECT_EQ(namesOf(scene.findAllWithTag("Odd")), (Names{"O3", "O7", "O9"}));
    EXPECT_EQ(ownersOf(scene.findBehaviours<Caller>()), (Names{"O2", "O2", "O3", "O7", "O8", "O8", "O9"}));
    EXPECT_EQ(ownersOf(scene.findBehaviours<Scout>()), (Names{"O3", "O9"}));
    for (const char* name : {"O0", "O1", "O4", "O5", "O6", "K1", "K2", "Last", "Fresh"}) {
        EXPECT_EQ(scene.find(name), nullptr) << name;
    }
    for (std::size_t i : {2u, 3u, 7u, 8u, 9u}) {
        EXPECT_EQ(scene.find("O" + std::to_string(i)), o[i]);
    }
}

// The lists stay sound for what comes after a removal: objects made later go after the survivors, a
// retag files a survivor in creation order among the later ones, and a second removal takes out exactly
// its own, however the first one moved the lists about. Objects are found by id among what is left.
TEST_F(RemovalFixture, ListsStaySoundForLaterMakingRetaggingAndRemoval) {
    make("A", "Blue");
    SceneObject& b = make("B", "Blue");
    SceneObject& c = make("C", "Red");
    SceneObject& d = make("D", "Blue");
    scene.destroy(b);
    t.step();
    SceneObject& e = make("E", "Blue");
    SceneObject& copy = scene.instantiate(c);
    c.setTag("Blue");
    EXPECT_EQ(namesOf(scene.findAllWithTag("Blue")), (Names{"A", "C", "D", "E"}));
    EXPECT_EQ(scene.findWithTag("Red"), &copy);

    // Found by where the first removal left their ids: a stale id would take out a neighbour.
    scene.destroy(c);
    scene.destroy(e);
    EXPECT_EQ(scene.objectWithId(c.id()), &c) << "still among the objects until the frame ends";
    EXPECT_EQ(walkedOver().fixed, (Names{"A", "D", "C(Clone)"}));
    EXPECT_EQ(namesOf(scene.objects()), (Names{"A", "D", "C(Clone)"}));
    EXPECT_EQ(walkedOver().ticks, (Names{"A", "D", "C(Clone)"}));
    EXPECT_EQ(namesOf(scene.findAllWithTag("Blue")), (Names{"A", "D"}));
    EXPECT_EQ(ownersOf(scene.findBehaviours<Caller>()), (Names{"A", "D", "C(Clone)"}));
    EXPECT_EQ(scene.find("D"), &d);
    EXPECT_EQ(scene.find("C"), nullptr);
    EXPECT_EQ(scene.find("E"), nullptr);
    EXPECT_EQ(scene.objectWithId(d.id()), &d);
    EXPECT_EQ(scene.objectWithId(copy.id()), &copy);
    EXPECT_EQ(scene.objectWithId(c.id()), nullptr);
    EXPECT_EQ(scene.objectWithId(copy.id() + 1), nullptr);
}

} // namespace
} // namespace radarline
