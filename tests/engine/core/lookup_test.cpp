/*
 * Builds small scenes and checks which objects, behaviours and components the lookups by tag, name
 * and class return, and in what order. Each test makes its own TestEngine, so no scene state
 * passes from one to the next. Changes such as hiding, renaming and destroying are checked
 * straight away, while step() ends the frame and lets a test see what is left once destroyed
 * objects are really gone. Results are mostly compared as ordered lists of names, so a wrong order
 * fails just as a missing object does.
 */
#include "support/TestEngine.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/EngineNames.h"
#include "engine/scene/FirstPart.h"
#include "engine/scene/OwnNameCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace radarline {
namespace {

using testing::TestEngine;

class Aircraft : public BehaviourOf<Aircraft> {};
// The second argument names the base class, which is what lets lookups for Aircraft return a
// Bomber too.
class Bomber : public BehaviourOf<Bomber, Aircraft> {};
class Rocket : public BehaviourOf<Rocket> {};
// Made from a component class without ComponentOf: it has its base's kind key.
class Decoy : public Rocket {};

// Keeps the order of the input, so a comparison checks order as well as membership. For a list of
// SceneObject pointers this plain function wins over the template below, which needs owner().
std::vector<std::string> namesOf(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* object : objects) {
        names.push_back(object->name());
    }
    return names;
}

template <typename T> std::vector<std::string> namesOf(const std::vector<T*>& behaviours) {
    std::vector<std::string> names;
    for (const T* behaviour : behaviours) {
        names.push_back(behaviour->owner().name());
    }
    return names;
}

using Names = std::vector<std::string>;

TEST(SceneLookup, TagsFindLiveObjectsInCreationOrder) {
    TestEngine t;
    Scene& scene = t.scene();
    SceneObject& first = scene.create("First");
    SceneObject& later = scene.create("Later");
    SceneObject& hidden = scene.create("Hidden");
    SceneObject& panel = scene.create("Panel");
    SceneObject& child = scene.create("Child", &panel);
    SceneObject& doomed = scene.create("Doomed");
    // Tagged in another order than made.
    for (SceneObject* object : {&later, &doomed, &child, &hidden, &first}) {
        // First is tagged last and Later first, so a tag list that merely appended would give
        // Later before First.
        object->setTag("Enemy_Rocket");
    }
    // Three ways to drop out of a lookup: switched off itself, under a parent that is switched off
    // (Child under Panel), and destroyed but still waiting for the end of the frame.
    hidden.setActive(false);
    panel.setActive(false);
    scene.destroy(doomed);
    EXPECT_EQ(namesOf(scene.findAllWithTag("Enemy_Rocket")), (Names{"First", "Later"}));
    EXPECT_EQ(scene.findWithTag("Enemy_Rocket"), &first);

    // Retagged away and back: found by the new tag only, still in creation order.
    first.setTag("Bullet");
    EXPECT_EQ(namesOf(scene.findAllWithTag("Enemy_Rocket")), (Names{"Later"}));
    EXPECT_EQ(scene.findWithTag("Bullet"), &first);
    // Child kept its tag while hidden, so switching its parent on is enough to bring it back into
    // the results.
    panel.setActive(true);
    first.setTag("Enemy_Rocket");
    EXPECT_EQ(namesOf(scene.findAllWithTag("Enemy_Rocket")), (Names{"First", "Later", "Child"}));

    // Copies bear the tag of their template; the end of the frame takes the destroyed out for good.
    SceneObject& copy = scene.instantiate(later);
    t.step();
    EXPECT_EQ(namesOf(scene.findAllWithTag("Enemy_Rocket")),
              (Names{"First", "Later", "Child", "Later(Clone)"}));
    EXPECT_EQ(copy.tag(), "Enemy_Rocket");
    EXPECT_EQ(scene.findWithTag("Nobody"), nullptr);
    EXPECT_TRUE(scene.findAllWithTag("Nobody").empty());
    // Panel is the one live object that was never given a tag.
    EXPECT_EQ(namesOf(scene.findAllWithTag(engine_names::kUntagged)), (Names{"Panel"}));
}

TEST(SceneLookup, NamesFindTheFirstLiveObjectAndFollowRenamesAndSwitches) {
    TestEngine t;
    Scene& scene = t.scene();
    SceneObject& panel = scene.create("Panel");
    SceneObject& first = scene.create("Rocket", &panel);
    SceneObject& second = scene.create("Other");
    SceneObject& third = scene.create("Rocket");
    EXPECT_EQ(scene.find("Rocket"), &first);

    // Hidden from above, renamed, destroyed: each time the next live one of that name, in creation order.
    panel.setActive(false);
    EXPECT_EQ(scene.find("Rocket"), &third);
    panel.setActive(true);
    // Second was made between the other two, so although it takes the name last it must now come
    // before third.
    second.setName("Rocket");
    first.setName("Spent");
    EXPECT_EQ(scene.find("Rocket"), &second);
    EXPECT_EQ(scene.find("Spent"), &first);
    // Every object of a name, in the order a walk over the scene meets them, hidden or destroyed ones
    // until the end of the frame too.
    using Objects = std::vector<SceneObject*>;
    panel.setActive(false);
    EXPECT_EQ(scene.objectsNamed("Rocket"), (Objects{&second, &third}));
    EXPECT_EQ(scene.objectsNamed("Spent"), (Objects{&first}));
    panel.setActive(true);
    scene.destroy(second);
    // The two lookups differ until the frame ends: find skips the destroyed second at once, while
    // objectsNamed still lists it until the step below.
    EXPECT_EQ(scene.find("Rocket"), &third);
    EXPECT_EQ(scene.objectsNamed("Rocket"), (Objects{&second, &third}));
    t.step();
    EXPECT_EQ(scene.find("Rocket"), &third);
    EXPECT_EQ(scene.objectsNamed("Rocket"), (Objects{&third}));
    EXPECT_TRUE(scene.objectsNamed("Nobody").empty());
    EXPECT_EQ(scene.find("Other"), nullptr);
    SceneObject& copy = scene.instantiate(third);
    EXPECT_EQ(scene.find("Rocket(Clone)"), &copy);
}

TEST(SceneLookup, BehavioursAreFoundByClassOrBaseClassInSceneOrder) {
    TestEngine t;
    Scene& scene = t.scene();
    SceneObject& bomber = scene.create("Bomber");
    bomber.add<Bomber>();
    SceneObject& fighter = scene.create("Fighter");
    fighter.add<Aircraft>();
    SceneObject& rocket = scene.create("Rocket");
    rocket.add<Rocket>();
    // A second aircraft behaviour on the first object comes after the other behaviours of that object.
    Aircraft& late = bomber.add<Aircraft>();
    late.enabled = false;
    SceneObject& gone = scene.create("Gone");
    gone.add<Bomber>();
    scene.destroy(gone);

    EXPECT_EQ(namesOf(scene.findBehaviours<Aircraft>()), (Names{"Bomber", "Bomber", "Fighter"}));
    EXPECT_EQ(scene.findBehaviours<Aircraft>()[1], &late) << "disabled ones are found too";
    EXPECT_EQ(namesOf(scene.findBehaviours<Bomber>()), (Names{"Bomber"}));
    EXPECT_EQ(scene.findBehaviour<Rocket>(), rocket.get<Rocket>());

    fighter.setActive(false);
    EXPECT_EQ(namesOf(scene.findBehaviours<Aircraft>()), (Names{"Bomber", "Bomber"}));
    scene.destroy(bomber);
    // Fighter is still switched off from above, so destroying Bomber leaves no live aircraft, even
    // before the frame ends.
    EXPECT_TRUE(scene.findBehaviours<Aircraft>().empty());
    t.step();
    EXPECT_EQ(scene.findBehaviour<Bomber>(), nullptr);
    // A copy is found at once, before its start.
    SceneObject& copy = scene.instantiate(rocket);
    EXPECT_EQ(namesOf(scene.findBehaviours<Rocket>()), (Names{"Rocket", "Rocket(Clone)"}));
    // No step has run since the copy was made, so it is listed without having started.
    EXPECT_FALSE(scene.findBehaviours<Rocket>()[1]->hasStarted());
    EXPECT_EQ(&scene.findBehaviours<Rocket>()[1]->owner(), &copy);
}

TEST(SceneLookup, AnObjectGivesItsFirstComponentOfAClassOrOfOneMadeFromIt) {
    TestEngine t;
    Scene& scene = t.scene();
    SceneObject& baseFirst = scene.create("BaseFirst");
    Aircraft& plain = baseFirst.add<Aircraft>();
    Bomber& bomber = baseFirst.add<Bomber>();
    SceneObject& derivedFirst = scene.create("DerivedFirst");
    // Added before the plain Aircraft, so that asking for the base class must return this derived
    // one, the first that fits.
    Bomber& early = derivedFirst.add<Bomber>();
    derivedFirst.add<Aircraft>();
    SceneObject& decoyed = scene.create("Decoyed");
    Rocket& rocket = decoyed.add<Rocket>();
    Decoy& decoy = decoyed.add<Decoy>();
    SceneObject& decoyOnly = scene.create("DecoyOnly");
    Decoy& lone = decoyOnly.add<Decoy>();

    EXPECT_EQ(baseFirst.get<Aircraft>(), &plain);
    EXPECT_EQ(baseFirst.get<Bomber>(), &bomber) << "past a component of its base class";
    EXPECT_EQ(derivedFirst.get<Aircraft>(), &early) << "a bomber is an aircraft";
    EXPECT_EQ(baseFirst.get<Rocket>(), nullptr);
    EXPECT_EQ(decoyed.get<Rocket>(), &rocket);
    // Both components share one kind key, so matching by key alone would return the rocket, which
    // was added first.
    EXPECT_EQ(decoyed.get<Decoy>(), &decoy) << "not the rocket before it";
    EXPECT_EQ(decoyOnly.get<Rocket>(), &lone) << "a class made without ComponentOf is its base's kind";
    EXPECT_EQ(decoyOnly.get<Behaviour>(), &lone);
    EXPECT_EQ(decoyOnly.get<Aircraft>(), nullptr);
    EXPECT_EQ(baseFirst.get<Collider>(), nullptr);
}

// A part that keeps its own object's name check and first collider, as the movers do every step.
class Keeper : public BehaviourOf<Keeper> {
public:
    bool isNamed(std::string_view name) const { return check.is(owner(), name); }
    Collider* collider() const { return firstCollider.of(owner()); }

    OwnNameCheck check;
    FirstPart<Collider> firstCollider;
};

TEST(SceneLookup, AKeptNameAnswerFollowsRenamesAndAKeptPartComesOnceThereAndNeitherIsCopied) {
    TestEngine t;
    Scene& scene = t.scene();
    SceneObject& plane = scene.create("Plane");
    Keeper& keeper = plane.add<Keeper>();
    EXPECT_TRUE(keeper.isNamed("Plane"));
    scene.create("Bystander").setName("Renamed");
    EXPECT_TRUE(keeper.isNamed("Plane")) << "another object's rename changes nothing here";
    plane.setName("Plane(Clone)");
    EXPECT_FALSE(keeper.isNamed("Plane")) << "its own rename is seen at the next check";

    EXPECT_EQ(keeper.collider(), nullptr);
    // The lookup just above found nothing; that empty answer must not be kept, or this collider
    // would never be seen.
    Collider& first = plane.add<Collider>();
    EXPECT_EQ(keeper.collider(), &first) << "a part added after a lookup that found none";
    plane.add<Collider>();
    // The kept answer still agrees with a fresh lookup, since the second collider comes after the
    // first.
    EXPECT_EQ(keeper.collider(), &first);

    // The template answers for itself; its copy, named otherwise, and with its own collider, for itself.
    SceneObject& yardPlane = scene.create("Yard");
    Keeper& yardKeeper = yardPlane.add<Keeper>();
    Collider& yardCollider = yardPlane.add<Collider>();
    // These two checks make the template's keeper hold answers before it is copied. Without them
    // the copy would have nothing stale to carry over, and the checks on it would prove little.
    EXPECT_TRUE(yardKeeper.isNamed("Yard"));
    EXPECT_EQ(yardKeeper.collider(), &yardCollider);
    SceneObject& copy = scene.instantiate(yardPlane);
    const Keeper& copyKeeper = *copy.get<Keeper>();
    EXPECT_FALSE(copyKeeper.isNamed("Yard"));
    EXPECT_TRUE(copyKeeper.isNamed("Yard(Clone)"));
    EXPECT_EQ(copyKeeper.collider(), copy.get<Collider>());
    // A kept pointer copied along with the keeper would still point at the template's collider.
    EXPECT_NE(copyKeeper.collider(), &yardCollider);
}

} // namespace
} // namespace radarline
