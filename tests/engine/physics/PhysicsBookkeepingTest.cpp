#include "PhysicsTestScene.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace radarline::test {
namespace {

class PhysicsBookkeeping : public PhysicsSceneTest {};

// Radii whose sums are never a distance between two points of the whole-unit grid the circles stand on,
// so that no pair sits on the edge of touching and a plain distance check decides every pair.
constexpr float kRadii[] = {10.25f, 15.375f};

struct Circle {
    SceneObject* object;
    float radius;
};

// What the passes must report, worked out the plain way: every pair of live, enabled circles tested by
// distance, compared with the pass before, and sorted by object id (one collider per object here).
class ReferenceContacts {
public:
    Lines pass(const std::vector<Circle>& circles) {
        std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> now;
        for (std::size_t i = 0; i < circles.size(); ++i) {
            for (std::size_t j = i + 1; j < circles.size(); ++j) {
                const Circle& a = circles[i];
                const Circle& b = circles[j];
                if (!takesPart(a) || !takesPart(b)) {
                    continue;
                }
                const Vec3 d = a.object->transform().position() - b.object->transform().position();
                if (std::sqrt(d.x * d.x + d.y * d.y) < a.radius + b.radius) {
                    const bool aFirst = a.object->id() < b.object->id();
                    const Circle& first = aFirst ? a : b;
                    const Circle& second = aFirst ? b : a;
                    now[{first.object->id(), second.object->id()}] = {
                        first.object, second.object,
                        first.object->get<Collider>()->isTrigger ||
                            second.object->get<Collider>()->isTrigger};
                }
            }
        }
        Lines enters;
        Lines stays;
        Lines exits;
        for (const auto& [key, touch] : now) {
            auto before = last_.find(key);
            if (before == last_.end() || before->second.trigger != touch.trigger) {
                add(enters, touch, touch.trigger ? "TriggerEnter" : "CollisionEnter");
            } else if (touch.trigger) {
                add(stays, touch, "TriggerStay");
            }
        }
        for (const auto& [key, touch] : last_) {
            auto after = now.find(key);
            const bool ended = after == now.end() || after->second.trigger != touch.trigger;
            if (ended && takesPart(*touch.first) && takesPart(*touch.second)) {
                add(exits, touch, touch.trigger ? "TriggerExit" : "CollisionExit");
            }
        }
        last_ = now;
        Lines all = enters;
        all.insert(all.end(), stays.begin(), stays.end());
        all.insert(all.end(), exits.begin(), exits.end());
        return all;
    }

private:
    struct Touch {
        SceneObject* first;
        SceneObject* second;
        bool trigger;
    };
    static bool takesPart(const SceneObject& object) {
        return object.isLive() && object.get<Collider>()->enabled;
    }
    static bool takesPart(const Circle& circle) { return takesPart(*circle.object); }
    static void add(Lines& out, const Touch& touch, const char* kind) {
        out.push_back(touch.first->name() + ":" + kind + ":" + touch.second->name());
        out.push_back(touch.second->name() + ":" + kind + ":" + touch.first->name());
    }
    std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> last_;
};

// Crowds of circles that move, pile up, leave and come back, switch kind and are destroyed and made
// anew, between passes: whatever the bookkeeping keeps from pass to pass, every pass must report what
// the plain comparison of that pass with the one before reports.
TEST_F(PhysicsBookkeeping, EveryPassReportsWhatAPlainComparisonOfTwoPassesDoes) {
    Scene& scene = emptyScene();
    Random random(99);
    std::vector<Circle> circles;
    int made = 0;
    auto makeCircle = [&] {
        const float radius = kRadii[static_cast<std::size_t>(random.range(0, 2))];
        Collider collider = Collider::circle(radius);
        collider.isTrigger = random.range(0, 3) == 0;
        SceneObject& object = thing(
            scene, "C" + std::to_string(made++),
            {static_cast<float>(random.range(-80, 81)), static_cast<float>(random.range(-80, 81))}, collider);
        circles.push_back({&object, radius});
    };
    for (int i = 0; i < 60; ++i) {
        makeCircle();
    }
    ReferenceContacts reference;
    for (int pass = 0; pass < 300; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        for (const Circle& circle : circles) {
            SceneObject& object = *circle.object;
            switch (random.range(0, 40)) {
            case 0:
                object.setActive(!object.activeSelf());
                break;
            case 1:
                colliderOf(object).enabled = !colliderOf(object).enabled;
                break;
            case 2:
                colliderOf(object).isTrigger = !colliderOf(object).isTrigger;
                break;
            case 3:
                // Onto the pile in the middle, where every pair touches.
                object.transform().setPosition({static_cast<float>(random.range(-3, 4)), 0, 0});
                break;
            case 4:
                scene.destroy(object);
                break;
            default:
                object.transform().translate(
                    {static_cast<float>(random.range(-6, 7)), static_cast<float>(random.range(-6, 7)), 0},
                    Space::World);
            }
        }
        const Lines expected = reference.pass(circles);
        ASSERT_EQ(heardOver(), expected);
        std::erase_if(circles, [](const Circle& c) { return c.object->isDestroyed(); });
        while (circles.size() < 60) {
            makeCircle();
        }
    }
}

TEST_F(PhysicsBookkeeping, AColliderTakenOffDuringAContactEndsItQuietlyAndANewOneBeginsAfresh) {
    Scene& scene = emptyScene();
    thing(scene, "Zone", {0, 0}, trigger(Collider::circle(50)));
    SceneObject& holder = thing(scene, "Holder", {10, 0}, Collider::circle(5));
    frames();
    // The collider leaves with its object's end; a second object takes its place in the same frame.
    holder.get<ContactRecorder>()->reaction = [](ContactRecorder& self, ContactKind kind, Collider&) {
        if (kind == ContactKind::TriggerStay) {
            self.object().scene().destroy(self.object());
        }
    };
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerStay:Holder", "Holder:TriggerStay:Zone"}));
    thing(scene, "Heir", {10, 0}, Collider::circle(5));
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerEnter:Heir", "Heir:TriggerEnter:Zone"}));
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerStay:Heir", "Heir:TriggerStay:Zone"}));
}

TEST_F(PhysicsBookkeeping, PointQueriesFollowParentsAndActivityWithoutAPass) {
    Scene& scene = emptyScene();
    SceneObject& carrier = scene.create("Carrier");
    SceneObject& pod = scene.create("Pod", &carrier);
    pod.transform().setLocalPosition({100, 0, 0});
    pod.add<Collider>(Collider::circle(10));
    frames();
    ASSERT_NE(scene.physics().overlapPoint({100, 0}), nullptr);

    // The parent moves and turns: the child's collider is found where it now stands.
    carrier.transform().setPosition({0, 50, 0});
    carrier.transform().setEulerAngles({0, 0, 90});
    EXPECT_EQ(scene.physics().overlapPoint({100, 0}), nullptr);
    ASSERT_NE(scene.physics().overlapPoint({0, 150}), nullptr);
    EXPECT_EQ(&scene.physics().overlapPoint({0, 150})->owner(), &pod);

    // Hidden with its parent, and back.
    carrier.setActive(false);
    EXPECT_EQ(scene.physics().overlapPoint({0, 150}), nullptr);
    carrier.setActive(true);
    EXPECT_NE(scene.physics().overlapPoint({0, 150}), nullptr);

    // Moved while hidden, found where it stands once shown again.
    carrier.setActive(false);
    scene.physics().overlapPoint({0, 0});
    carrier.transform().setPosition({-300, 0, 0});
    carrier.setActive(true);
    EXPECT_EQ(scene.physics().overlapPoint({0, 150}), nullptr);
    EXPECT_NE(scene.physics().overlapPoint({-300, 100}), nullptr);

    // A point query between passes changes nothing the next pass reports.
    thing(scene, "Watcher", {-300, 100}, trigger(Collider::circle(30)));
    pod.add<ContactRecorder>(&heard);
    EXPECT_EQ(heardOver(), (Lines{"Pod:TriggerEnter:Watcher", "Watcher:TriggerEnter:Pod"}));
    carrier.transform().setPosition({0, 0, 0});
    EXPECT_EQ(scene.physics().overlapPoint({-300, 100})->owner().name(), "Watcher");
    EXPECT_EQ(heardOver(), (Lines{"Pod:TriggerExit:Watcher", "Watcher:TriggerExit:Pod"}));
}

// Every collider of an object follows each of its moves, whether it has one or, later, two.
TEST_F(PhysicsBookkeeping, EveryColliderOfAMovedObjectFollowsItsMoves) {
    Scene& scene = emptyScene();
    thing(scene, "Left", {-100, 0, 0}, trigger(Collider::circle(5)));
    thing(scene, "Right", {100, 0, 0}, trigger(Collider::circle(5)));
    SceneObject& wing = thing(scene, "Wing", {0, 300, 0}, Collider::circle(5, {-100, 0}));
    frames();
    wing.transform().setPosition({0, 0, 0});
    EXPECT_EQ(heardOver(), (Lines{"Left:TriggerEnter:Wing", "Wing:TriggerEnter:Left"}));
    // A second collider joins while the object has moved since the last pass.
    wing.transform().setPosition({0, 200, 0});
    wing.add<Collider>(Collider::circle(5, {100, 0}));
    EXPECT_EQ(heardOver(), (Lines{"Left:TriggerExit:Wing", "Wing:TriggerExit:Left"}));
    wing.transform().setPosition({0, 0, 0});
    EXPECT_EQ(heardOver(), (Lines{"Left:TriggerEnter:Wing", "Wing:TriggerEnter:Left",
                                  "Right:TriggerEnter:Wing", "Wing:TriggerEnter:Right"}));
    wing.transform().setPosition({0, 100, 0});
    EXPECT_EQ(heardOver(), (Lines{"Left:TriggerExit:Wing", "Wing:TriggerExit:Left", "Right:TriggerExit:Wing",
                                  "Wing:TriggerExit:Right"}));
}

} // namespace
} // namespace radarline::test
