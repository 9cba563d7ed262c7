#include "PhysicsTestScene.h"

#include <algorithm>

namespace radarline::test {
namespace {

class PhysicsLifecycle : public PhysicsSceneTest {};

// The ways an object or its collider can be out of the scene for a while.
struct Absence {
    const char* name;
    std::function<void(SceneObject& object, bool away)> set;
};

const Absence kAbsences[] = {
    {"inactive", [](SceneObject& o, bool away) { o.setActive(!away); }},
    {"under an inactive parent",
     [](SceneObject& o, bool away) { o.transform().parent()->owner().setActive(!away); }},
    {"collider disabled", [](SceneObject& o, bool away) { o.get<Collider>()->enabled = !away; }},
};

TEST_F(PhysicsLifecycle, AnAbsentPartyTakesPartInNothingAndComesBackWithAFreshEnter) {
    for (const Absence& absence : kAbsences) {
        SCOPED_TRACE(absence.name);
        Scene& scene = emptyScene();
        thing(scene, "Zone", {0, 0}, trigger(Collider::circle(50)));
        SceneObject& holder = scene.create("Holder");
        SceneObject& plane = thing(scene, "Plane", {10, 0}, Collider::circle(5), &holder);
        thing(scene, "Wall", {10, 8}, Collider::box({10, 10}));
        absence.set(plane, true);
        EXPECT_EQ(heardOver(2), (Lines{"Zone:TriggerEnter:Wall", "Wall:TriggerEnter:Zone",
                                       "Zone:TriggerStay:Wall", "Wall:TriggerStay:Zone"}));

        absence.set(plane, false);
        EXPECT_EQ(heardOver(),
                  (Lines{"Zone:TriggerEnter:Plane", "Plane:TriggerEnter:Zone", "Plane:CollisionEnter:Wall",
                         "Wall:CollisionEnter:Plane", "Zone:TriggerStay:Wall", "Wall:TriggerStay:Zone"}));

        // Leaving while touching ends the contacts without a word to anyone...
        absence.set(plane, true);
        EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerStay:Wall", "Wall:TriggerStay:Zone"}));
        // ...and coming back is a new beginning, not a stay.
        absence.set(plane, false);
        EXPECT_EQ(heardOver(),
                  (Lines{"Zone:TriggerEnter:Plane", "Plane:TriggerEnter:Zone", "Plane:CollisionEnter:Wall",
                         "Wall:CollisionEnter:Plane", "Zone:TriggerStay:Wall", "Wall:TriggerStay:Zone"}));
    }
}

TEST_F(PhysicsLifecycle, ADestroyedObjectHearsNoExitAndLeavesNoStaleContact) {
    Scene& scene = emptyScene();
    thing(scene, "Zone", {0, 0}, trigger(Collider::circle(50)));
    SceneObject& plane = thing(scene, "Plane", {10, 0}, Collider::circle(5));
    frames();
    scene.destroy(plane);
    EXPECT_EQ(heardOver(3), Lines{});
    EXPECT_EQ(std::count(scene.objects().begin(), scene.objects().end(), &plane), 0);

    // Whatever comes to the same place later begins afresh.
    thing(scene, "Next", {10, 0}, Collider::circle(5));
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerEnter:Next", "Next:TriggerEnter:Zone"}));
}

TEST_F(PhysicsLifecycle, HideThenDestroyInsideACallbackEndsEveryContact) {
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "hidden and destroyed" : "only hidden");
        Scene& scene = emptyScene();
        thing(scene, "Radar", {0, 0}, trigger(Collider::circle(20)));
        thing(scene, "Plane", {30, 0}, Collider::circle(8));
        thing(scene, "Grave", {-1000, -1000}, Collider::circle(20));
        SceneObject& missile = thing(scene, "Missile", {18, 0}, Collider::circle(5));
        missile.get<ContactRecorder>()->reaction = [destroy](ContactRecorder& self, ContactKind kind,
                                                             Collider&) {
            if (kind == ContactKind::TriggerEnter) {
                self.object().transform().setPosition({-1000, -1000, 0});
                if (destroy) {
                    self.object().scene().destroy(self.object());
                }
            }
        };
        heard.clear();
        // Two passes in this frame: the missile is still in the scene, destroyed, during the second.
        const auto stepsBefore = engine.clock().fixedStepCount();
        engine.frame(engine.clock().fixedDeltaTime() * 2);
        ASSERT_EQ(engine.clock().fixedStepCount() - stepsBefore, 2u);
        if (destroy) {
            // Its collision with the plane in the same pass came after it was gone: not delivered.
            EXPECT_EQ(heard, (Lines{"Radar:TriggerEnter:Missile", "Missile:TriggerEnter:Radar"}));
            EXPECT_EQ(heardOver(3), Lines{});
            EXPECT_EQ(scene.find("Missile"), nullptr);
        } else {
            // Without the destroy, the hiding place is within reach: this is what the destroy prevents.
            EXPECT_EQ(heard, (Lines{"Radar:TriggerEnter:Missile", "Missile:TriggerEnter:Radar",
                                    "Plane:CollisionEnter:Missile", "Missile:CollisionEnter:Plane",
                                    "Grave:CollisionEnter:Missile", "Missile:CollisionEnter:Grave",
                                    "Radar:TriggerExit:Missile", "Missile:TriggerExit:Radar",
                                    "Plane:CollisionExit:Missile", "Missile:CollisionExit:Plane"}));
        }
    }
}

TEST_F(PhysicsLifecycle, ACopyOfATemplateCollidesLikeTheOriginal) {
    Scene& scene = emptyScene();
    thing(scene, "Radar", {0, 0}, trigger(Collider::circle(50)));
    // The template stands out of reach of the game, beside a guard that shows it has contacts too.
    SceneObject& original = thing(scene, "Plane", {5000, 5000}, Collider::box({10, 4}));
    original.transform().setLocalScale({3, 3, 1});
    thing(scene, "Guard", {5012, 5000}, Collider::circle(1));
    EXPECT_EQ(heardOver(), (Lines{"Plane:CollisionEnter:Guard", "Guard:CollisionEnter:Plane"}));

    SceneObject& copy = scene.instantiate(original, {80, 0, 0}, Quat::identity());
    EXPECT_EQ(heardOver(), Lines{});
    // Scaled like the template: its box reaches 15 units from its centre, into the radar's circle.
    copy.transform().setPosition({64, 0, 0});
    EXPECT_EQ(heardOver(), (Lines{"Radar:TriggerEnter:Plane(Clone)", "Plane(Clone):TriggerEnter:Radar"}));

    // Copies made inside a callback join the next pass.
    scene.find("Radar")->get<ContactRecorder>()->reaction = [&original](ContactRecorder& self,
                                                                        ContactKind kind, Collider& other) {
        if (kind == ContactKind::TriggerExit && other.owner().name() == "Plane(Clone)") {
            self.object().scene().instantiate(original, {-40, 0, 0}, Quat::identity());
        }
    };
    copy.transform().setPosition({200, 0, 0});
    EXPECT_EQ(heardOver(), (Lines{"Radar:TriggerExit:Plane(Clone)", "Plane(Clone):TriggerExit:Radar"}));
    EXPECT_EQ(heardOver(), (Lines{"Radar:TriggerEnter:Plane(Clone)", "Plane(Clone):TriggerEnter:Radar"}));
}

// Does what it is given in its next fixed step, once: a behaviour's own step, in the walk before the pass.
class InTheStep : public BehaviourOf<InTheStep> {
public:
    std::function<void()> once;
    void fixedUpdate() override {
        if (once) {
            auto action = std::move(once);
            once = nullptr;
            action();
        }
    }
};

// A body that comes into the scene during a fixed step starts after that step's pass. It joins the next
// pass, and the contacts it begins there are heard by both parties: a flare dropped inside the radar's
// zone is lit, a missile fired inside a ring of flares meets them.
TEST_F(PhysicsLifecycle, ABodyMadeDuringAFixedStepHearsItsContactsBeginAtTheNextPass) {
    struct Arrival {
        const char* name;
        // Brings "Flare" (or its copy) in where it touches the zone and the wall; returns its name.
        std::function<std::string(Scene& scene, SceneObject& sleeper)> bringIn;
    };
    constexpr Vec3 kInside{48, 0, 0};
    const Arrival arrivals[] = {
        {"a copy of a template",
         [&](Scene& scene, SceneObject& sleeper) {
             scene.instantiate(sleeper, kInside, Quat::identity()).setActive(true);
             return std::string("Flare(Clone)");
         }},
        {"a copy that a point query placed in the same step",
         [&](Scene& scene, SceneObject& sleeper) {
             scene.instantiate(sleeper, kInside, Quat::identity()).setActive(true);
             EXPECT_NE(scene.physics().overlapPoint({kInside.x, kInside.y}), nullptr);
             return std::string("Flare(Clone)");
         }},
        {"an object woken for the first time",
         [&](Scene&, SceneObject& sleeper) {
             sleeper.transform().setPosition(kInside);
             sleeper.setActive(true);
             return std::string("Flare");
         }},
    };
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.name);
        Scene& scene = emptyScene();
        InTheStep& step = scene.create("Dropper").add<InTheStep>();
        thing(scene, "Zone", {0, 0}, trigger(Collider::circle(50)));
        thing(scene, "Wall", {70, 0}, Collider::box({20, 20}));
        // Far out in the yard and asleep, so that its own behaviour has never started.
        SceneObject& sleeper = thing(scene, "Flare", {5000, 5000}, Collider::circle(15));
        sleeper.setActive(false);
        EXPECT_EQ(heardOver(2), Lines{});

        std::string flare;
        step.once = [&] { flare = arrival.bringIn(scene, sleeper); };
        EXPECT_EQ(heardOver(), Lines{}) << "the pass of the step that made it";
        EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerEnter:" + flare, flare + ":TriggerEnter:Zone",
                                      "Wall:CollisionEnter:" + flare, flare + ":CollisionEnter:Wall"}));
        EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerStay:" + flare, flare + ":TriggerStay:Zone"}));
    }
}

// A body that has been in a pass keeps its contacts when a behaviour joins its object in a step.
TEST_F(PhysicsLifecycle, ABehaviourJoiningABodyInAFixedStepLeavesItsContactsAsTheyAre) {
    Scene& scene = emptyScene();
    InTheStep& step = scene.create("Dropper").add<InTheStep>();
    thing(scene, "Zone", {0, 0}, trigger(Collider::circle(50)));
    SceneObject& plane = thing(scene, "Plane", {10, 0}, Collider::circle(5));
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerEnter:Plane", "Plane:TriggerEnter:Zone"}));
    step.once = [&] { plane.add<ContactRecorder>(&heard); };
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerStay:Plane", "Plane:TriggerStay:Zone"}));
}

TEST_F(PhysicsLifecycle, CollidersComingAndGoingBetweenPassesAreSafe) {
    load([this](Scene& scene) {
        // Destroyed before any pass: its collider leaves the world without ever having had a body.
        scene.destroy(thing(scene, "Stillborn", {0, 0}, Collider::circle(10)));
        // Inactive throughout, then destroyed.
        thing(scene, "Sleeper", {0, 0}, Collider::circle(10)).setActive(false);
        thing(scene, "Zone", {0, 0}, trigger(Collider::circle(30)));
    });
    Scene& scene = engine.scene();
    EXPECT_EQ(heardOver(), Lines{});
    scene.destroy(*scene.objects().front());
    EXPECT_EQ(heardOver(), Lines{});

    // A collider added to an object that already stands in the scene.
    SceneObject& late = scene.create("Late");
    late.add<ContactRecorder>(&heard);
    EXPECT_EQ(heardOver(), Lines{});
    late.add<Collider>(Collider::circle(5));
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerEnter:Late", "Late:TriggerEnter:Zone"}));

    // Many colliders made and destroyed in the same frames.
    for (int round = 0; round < 5; ++round) {
        std::vector<SceneObject*> batch;
        for (int i = 0; i < 20; ++i) {
            batch.push_back(&thing(scene, "B", {static_cast<float>(i), 0}, Collider::circle(3)));
        }
        frames();
        for (SceneObject* object : batch) {
            scene.destroy(*object);
        }
        frames();
    }
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerStay:Late", "Late:TriggerStay:Zone"}));

    // Unloading a scene with lasting contacts, and loading a fresh one.
    engine.registerScene("next", [this](Scene& next) {
        thing(next, "A", {0, 0}, Collider::circle(5));
        thing(next, "B", {1, 0}, Collider::circle(5));
    });
    engine.loadScene("next");
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerStay:Late", "Late:TriggerStay:Zone"}));
    EXPECT_EQ(heardOver(), (Lines{"A:CollisionEnter:B", "B:CollisionEnter:A"}));
}

TEST_F(PhysicsLifecycle, OverlapPointFindsTheLiveColliderUnderAPoint) {
    Scene& scene = emptyScene();
    // Made in one order, colliders added in the other: the lower object id still wins.
    SceneObject& frame = scene.create("Frame");
    SceneObject& ball = scene.create("Ball");
    ball.transform().setPosition({300, 0});
    ball.add<Collider>(Collider::circle(40));
    frame.transform().setPosition({300, 0});
    frame.add<Collider>(trigger(Collider::box({200, 100})));
    SceneObject& hidden = scene.create("Hidden");
    hidden.transform().setPosition({-300, 0});
    hidden.add<Collider>(Collider::circle(40));
    hidden.setActive(false);
    SceneObject& off = scene.create("Off");
    off.transform().setPosition({0, 300});
    off.add<Collider>(Collider::circle(40)).enabled = false;
    SceneObject& wedge = scene.create("Wedge");
    wedge.transform().setPosition({0, -300});
    wedge.add<Collider>(Collider::polygon({{0, 0}, {100, 0}, {0, 100}}));
    frames();

    struct Case {
        Vec2 point;
        SceneObject* expected;
    };
    for (const Case& c : {Case{{300, 0}, &frame}, Case{{390, 40}, &frame}, Case{{401, 0}, nullptr},
                          Case{{-300, 0}, nullptr}, Case{{0, 300}, nullptr}, Case{{10, -290}, &wedge},
                          Case{{60, -240}, nullptr}, Case{{0, 0}, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        Collider* found = scene.physics().overlapPoint(c.point);
        EXPECT_EQ(found == nullptr ? nullptr : &found->owner(), c.expected);
    }

    // Where things stand now, without waiting for a pass.
    frame.setActive(false);
    ASSERT_NE(scene.physics().overlapPoint({300, 0}), nullptr);
    EXPECT_EQ(&scene.physics().overlapPoint({300, 0})->owner(), &ball);
    ball.transform().setPosition({0, 0});
    EXPECT_EQ(scene.physics().overlapPoint({300, 0}), nullptr);
    ASSERT_NE(scene.physics().overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(&scene.physics().overlapPoint({0, 0})->owner(), &ball);
    hidden.setActive(true);
    ASSERT_NE(scene.physics().overlapPoint({-300, 0}), nullptr);
    EXPECT_EQ(&scene.physics().overlapPoint({-300, 0})->owner(), &hidden);
}

} // namespace
} // namespace radarline::test
