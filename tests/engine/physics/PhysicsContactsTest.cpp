/*
 * Checks which contact reports a physics pass makes as colliders move, turn, scale, and change
 * layers or kind. Each test starts from an empty scene, places named objects with colliders, and
 * compares the lines the contact recorders wrote during the next passes with an exact, ordered
 * list. The first pass after a setup carries the enters, so it has to run before a test can look
 * for stays, exits or silence. Each contact is heard twice, first by the object made earlier and
 * then by the other.
 */
#include "PhysicsTestScene.h"

namespace radarline::test {
namespace {

class PhysicsContacts : public PhysicsSceneTest {};

// The radii add up to 20, so the circles overlap at distance 15 and are apart at 25. The three
// passes in between are silent because a lasting collision, unlike a lasting trigger contact, has
// no stay report.
TEST_F(PhysicsContacts, CollisionReportsOnlyBeginAndEnd) {
    Scene& scene = emptyScene();
    thing(scene, "A", {0, 0}, Collider::circle(10));
    SceneObject& b = thing(scene, "B", {15, 0}, Collider::circle(10));

    EXPECT_EQ(heardOver(), (Lines{"A:CollisionEnter:B", "B:CollisionEnter:A"}));
    EXPECT_EQ(heardOver(3), Lines{});
    b.transform().setPosition({25, 0});
    EXPECT_EQ(heardOver(), (Lines{"A:CollisionExit:B", "B:CollisionExit:A"}));
    EXPECT_EQ(heardOver(2), Lines{});
}

TEST_F(PhysicsContacts, TriggerStaysOncePerPassButNotInItsFirst) {
    Scene& scene = emptyScene();
    // The box spans 50 units each way from its centre, so the plane at (40, 40) is inside. Moved
    // to (60, 0), its circle of radius 5 begins at x = 55, past the edge.
    thing(scene, "Zone", {0, 0}, trigger(Collider::box({100, 100})));
    SceneObject& plane = thing(scene, "Plane", {40, 40}, Collider::circle(5));

    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerEnter:Plane", "Plane:TriggerEnter:Zone"}));
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerStay:Plane", "Plane:TriggerStay:Zone"}));
    EXPECT_EQ(heardOver(2), (Lines{"Zone:TriggerStay:Plane", "Plane:TriggerStay:Zone",
                                   "Zone:TriggerStay:Plane", "Plane:TriggerStay:Zone"}));
    plane.transform().setPosition({60, 0});
    EXPECT_EQ(heardOver(), (Lines{"Zone:TriggerExit:Plane", "Plane:TriggerExit:Zone"}));
    EXPECT_EQ(heardOver(), Lines{});
}

TEST_F(PhysicsContacts, TwoStepsInOneFrameGiveTwoStays) {
    Scene& scene = emptyScene();
    thing(scene, "Zone", {0, 0}, trigger(Collider::circle(50)));
    thing(scene, "Plane", {10, 0}, Collider::circle(5));
    frames();
    // The frame below is run directly and not through heardOver(), so the enters of the first pass
    // have to be cleared by hand.
    heard.clear();
    // A frame twice as long as the fixed step runs two passes, and each reports its own stay.
    engine.frame(engine.clock().fixedDeltaTime() * 2);
    EXPECT_EQ(heard, (Lines{"Zone:TriggerStay:Plane", "Plane:TriggerStay:Zone", "Zone:TriggerStay:Plane",
                            "Plane:TriggerStay:Zone"}));
}

TEST_F(PhysicsContacts, EitherTriggerMakesATriggerContact) {
    struct Case {
        bool firstIsTrigger;
        bool secondIsTrigger;
        const char* enter;
    };
    for (const Case& c : {Case{true, false, "TriggerEnter"}, Case{false, true, "TriggerEnter"},
                          Case{true, true, "TriggerEnter"}, Case{false, false, "CollisionEnter"}}) {
        SCOPED_TRACE(std::string(c.firstIsTrigger ? "trigger" : "plain") + " vs " +
                     (c.secondIsTrigger ? "trigger" : "plain"));
        // A fresh scene for each case keeps the pair of the case before from adding its stays or
        // exits.
        Scene& scene = emptyScene();
        Collider first = Collider::circle(10);
        first.isTrigger = c.firstIsTrigger;
        Collider second = Collider::box({10, 10});
        second.isTrigger = c.secondIsTrigger;
        thing(scene, "A", {0, 0}, first);
        // The box is 10 wide and so begins at x = 7, inside the circle's radius of 10.
        thing(scene, "B", {12, 0}, second);
        EXPECT_EQ(heardOver(),
                  (Lines{std::string("A:") + c.enter + ":B", std::string("B:") + c.enter + ":A"}));
    }
}

TEST_F(PhysicsContacts, APassReportsEntersThenStaysThenExitsEachInObjectOrder) {
    Scene& scene = emptyScene();
    thing(scene, "Zone", {0, 0}, trigger(Collider::circle(50)));
    SceneObject& leaving = thing(scene, "Leaving", {30, 0}, Collider::circle(5));
    thing(scene, "Staying", {0, -30}, Collider::circle(5));
    thing(scene, "Wall", {0, 200}, Collider::box({20, 20}));
    // Colliders join the world in the reverse order of their objects, so that Box2D's own order of
    // bodies and contacts differs from the object order the reports must follow.
    std::vector<SceneObject*> entering;
    for (int i = 0; i < 4; ++i) {
        // Creating all four objects before any collider fixes their object order as In0 to In3.
        entering.push_back(&scene.create("In" + std::to_string(i)));
        entering.back()->transform().setPosition({200.0f + 20.0f * static_cast<float>(i), 0});
    }
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        (*it)->add<Collider>(Collider::circle(5));
        (*it)->add<ContactRecorder>(&heard);
    }
    // The wall ends at y = 210 and the bumper begins at y = 205, so they touch until the bumper
    // moves away. This pair puts a collision exit among the trigger reports.
    SceneObject& bumper = thing(scene, "Bumper", {0, 215}, Collider::circle(10));
    // This pass uses up the first enters, so that the next one sees Staying as a stay, and Leaving
    // and Bumper as exits.
    frames();

    leaving.transform().setPosition({0, -100});
    for (std::size_t i = 0; i < entering.size(); ++i) {
        // The four land at x = -30, -15, 0 and 15. With radius 5 they keep gaps of 5 and report
        // nothing about each other. The farthest, In0, is about 36 from the zone's centre, well
        // within the 55 at which they would part.
        entering[i]->transform().setPosition({-30.0f + 15.0f * static_cast<float>(i), 20});
    }
    bumper.transform().setPosition({0, 300});
    EXPECT_EQ(heardOver(), (Lines{
                               "Zone:TriggerEnter:In0",
                               "In0:TriggerEnter:Zone",
                               "Zone:TriggerEnter:In1",
                               "In1:TriggerEnter:Zone",
                               "Zone:TriggerEnter:In2",
                               "In2:TriggerEnter:Zone",
                               "Zone:TriggerEnter:In3",
                               "In3:TriggerEnter:Zone",
                               "Zone:TriggerStay:Staying",
                               "Staying:TriggerStay:Zone",
                               "Zone:TriggerExit:Leaving",
                               "Leaving:TriggerExit:Zone",
                               "Wall:CollisionExit:Bumper",
                               "Bumper:CollisionExit:Wall",
                           }));
}

TEST_F(PhysicsContacts, CollidersOnOneObjectNeverTouchEachOther) {
    Scene& scene = emptyScene();
    SceneObject& a = thing(scene, "A", {0, 0}, Collider::circle(10));
    // The box surrounds the circle, so the two would touch if they belonged to different objects.
    a.add<Collider>(trigger(Collider::box({30, 30})));
    EXPECT_EQ(heardOver(3), Lines{});

    // Both still touch another object, each on its own.
    thing(scene, "B", {5, 0}, Collider::circle(2));
    // Both contacts are between the same two objects; the one of the circle, which A was given
    // first, is reported first.
    EXPECT_EQ(heardOver(),
              (Lines{"A:CollisionEnter:B", "B:CollisionEnter:A", "A:TriggerEnter:B", "B:TriggerEnter:A"}));
}

TEST_F(PhysicsContacts, TwoCollidersTouchOnlyWhenEachTouchesALayerOfTheOther) {
    Scene& scene = emptyScene();
    auto onLayers = [](Collider c, std::uint16_t layers, std::uint16_t touches) {
        c.layers = layers;
        c.touchesLayers = touches;
        return c;
    };
    // A seeker that touches only layer 2; a target on layers 1 and 2; a bystander on layer 1 alone;
    // a picky body on layer 1 that will not touch layer 4, where the seeker is.
    thing(scene, "Seeker", {0, 0}, trigger(onLayers(Collider::circle(50), 4, 2)));
    // The layer mask 3 contains the 2 that the seeker touches, and 0xFFFF contains the seeker's 4,
    // so this pair agrees both ways.
    thing(scene, "Target", {10, 0}, onLayers(Collider::circle(2), 3, 0xFFFF));
    thing(scene, "Bystander", {13, 0}, Collider::circle(2));
    // One side's consent is not enough: the seeker's touch mask 2 meets the layer mask 3 here, but
    // this body's touch mask 1 shares no bit with the seeker's layer mask 4.
    thing(scene, "Picky", {10, 3}, onLayers(Collider::circle(2), 3, 1));
    // Bystander and Picky are missing as a pair because they do not reach each other: (13, 0) and
    // (10, 3) are about 4.24 apart, and their radii add up to 4.
    EXPECT_EQ(heardOver(), (Lines{"Seeker:TriggerEnter:Target", "Target:TriggerEnter:Seeker",
                                  "Target:CollisionEnter:Bystander", "Bystander:CollisionEnter:Target",
                                  "Target:CollisionEnter:Picky", "Picky:CollisionEnter:Target"}));
}

TEST_F(PhysicsContacts, ChangingLayersWhileTouchingEndsOrBeginsTheContact) {
    Scene& scene = emptyScene();
    SceneObject& a = thing(scene, "A", {0, 0}, Collider::circle(10));
    thing(scene, "B", {5, 0}, Collider::circle(10));
    EXPECT_EQ(heardOver(), (Lines{"A:CollisionEnter:B", "B:CollisionEnter:A"}));
    // Nothing moves here. The new mask alone ends the contact, as B's default layers do not
    // include 2.
    colliderOf(a).touchesLayers = 2;
    EXPECT_EQ(heardOver(), (Lines{"A:CollisionExit:B", "B:CollisionExit:A"}));
    EXPECT_EQ(heardOver(2), Lines{});
    colliderOf(a).layers = 3;
    colliderOf(a).touchesLayers = 1;
    EXPECT_EQ(heardOver(), (Lines{"A:CollisionEnter:B", "B:CollisionEnter:A"}));
}

// A change of kind counts as one contact ending and another beginning in the same pass. The enter
// is listed before the exit, as in any pass, and the first stay waits for the pass after.
TEST_F(PhysicsContacts, TurningTriggerWhileTouchingEndsTheCollisionAndEntersTheTrigger) {
    Scene& scene = emptyScene();
    SceneObject& a = thing(scene, "A", {0, 0}, Collider::circle(10));
    thing(scene, "B", {5, 0}, Collider::circle(10));
    frames();
    colliderOf(a).isTrigger = true;
    EXPECT_EQ(heardOver(),
              (Lines{"A:TriggerEnter:B", "B:TriggerEnter:A", "A:CollisionExit:B", "B:CollisionExit:A"}));
    EXPECT_EQ(heardOver(), (Lines{"A:TriggerStay:B", "B:TriggerStay:A"}));
}

TEST_F(PhysicsContacts, ShapesFollowPositionRotationAndWorldScale) {
    Scene& scene = emptyScene();
    // A long thin bar along x; turned a quarter, it reaches up instead.
    SceneObject& bar = thing(scene, "Bar", {0, 0}, trigger(Collider::box({200, 10})));
    // The bar reaches 100 along x and 5 along y, so it touches Beside at x = 80 but not Above at y
    // = 80. The quarter turn swaps the two.
    thing(scene, "Above", {0, 80}, Collider::circle(5));
    thing(scene, "Beside", {80, 0}, Collider::circle(5));
    EXPECT_EQ(heardOver(), (Lines{"Bar:TriggerEnter:Beside", "Beside:TriggerEnter:Bar"}));
    bar.transform().setEulerAngles({0, 0, 90});
    EXPECT_EQ(heardOver(), (Lines{"Bar:TriggerEnter:Above", "Above:TriggerEnter:Bar",
                                  "Bar:TriggerExit:Beside", "Beside:TriggerExit:Bar"}));

    // A child's collider grows with its parent's scale.
    SceneObject& parent = scene.create("Parent");
    parent.transform().setPosition({1000, 0});
    // The child stands exactly on its parent, so the parent's scale enlarges it without moving it.
    // Its edge goes from x = 1010 to 1040, past Near's edge at 1035.
    thing(scene, "Child", {1000, 0}, Collider::circle(10), &parent);
    thing(scene, "Near", {1040, 0}, Collider::circle(5));
    EXPECT_EQ(heardOver(), (Lines{"Bar:TriggerStay:Above", "Above:TriggerStay:Bar"}));
    parent.transform().setLocalScale({4, 4, 1});
    EXPECT_EQ(heardOver(), (Lines{"Child:CollisionEnter:Near", "Near:CollisionEnter:Child",
                                  "Bar:TriggerStay:Above", "Above:TriggerStay:Bar"}));
}

TEST_F(PhysicsContacts, ACircleSetOffItsCentreSwingsRoundAsItsObjectTurns) {
    Scene& scene = emptyScene();
    SceneObject& arm = thing(scene, "Arm", {0, 0}, Collider::circle(5, {100, 0}));
    thing(scene, "East", {100, 0}, Collider::circle(5));
    thing(scene, "North", {0, 100}, Collider::circle(5));
    EXPECT_EQ(heardOver(), (Lines{"Arm:CollisionEnter:East", "East:CollisionEnter:Arm"}));
    // Moved without turning, then turned a quarter: the circle ends up above, not beside.
    arm.transform().setPosition({0, 1});
    // The circle is now at (100, 1) and still overlaps East. Silence shows that the contact
    // lasted, since losing and regaining it would give an exit or an enter.
    EXPECT_EQ(heardOver(), Lines{});
    arm.transform().setEulerAngles({0, 0, 90});
    // The turn carries the circle's centre to (0, 101), one unit from North.
    EXPECT_EQ(heardOver(), (Lines{"Arm:CollisionEnter:North", "North:CollisionEnter:Arm",
                                  "Arm:CollisionExit:East", "East:CollisionExit:Arm"}));
    arm.transform().setEulerAngles({0, 0, 0});
    EXPECT_EQ(heardOver(), (Lines{"Arm:CollisionEnter:East", "East:CollisionEnter:Arm",
                                  "Arm:CollisionExit:North", "North:CollisionExit:Arm"}));
}

TEST_F(PhysicsContacts, ScaleChangesRebuildTheShapeWithoutBreakingALastingContact) {
    Scene& scene = emptyScene();
    SceneObject& plane = thing(scene, "Plane", {0, 0}, trigger(Collider::circle(10)));
    thing(scene, "Far", {50, 0}, Collider::circle(10));
    EXPECT_EQ(heardOver(), Lines{});

    plane.transform().setLocalScale({5, 2, 1});
    // The x factor of 5 makes the circle reach 50, which with Far's radius of 10 covers the
    // distance of 50. A radius scaled by the y factor of 2 would give only 20 + 10.
    EXPECT_EQ(heardOver(), (Lines{"Plane:TriggerEnter:Far", "Far:TriggerEnter:Plane"}));
    // Rebuilt again, still touching: the contact lasts.
    plane.transform().setLocalScale({6, 6, 1});
    EXPECT_EQ(heardOver(), (Lines{"Plane:TriggerStay:Far", "Far:TriggerStay:Plane"}));

    // A zero scale is no shape: the contact ends, nothing asserts, and the shape comes back with its scale.
    plane.transform().setLocalScale({0, 0, 1});
    EXPECT_EQ(heardOver(), (Lines{"Plane:TriggerExit:Far", "Far:TriggerExit:Plane"}));
    EXPECT_FALSE(scene.physics().hasShape(colliderOf(plane)));
    EXPECT_EQ(heardOver(2), Lines{});
    plane.transform().setLocalScale({5, 5, 1});
    // The contact ended while there was no shape, so it begins again with an enter and not a stay.
    EXPECT_EQ(heardOver(), (Lines{"Plane:TriggerEnter:Far", "Far:TriggerEnter:Plane"}));
    EXPECT_TRUE(scene.physics().hasShape(colliderOf(plane)));
}

TEST_F(PhysicsContacts, ANegativeScaleMirrorsTheShape) {
    Scene& scene = emptyScene();
    SceneObject& wing = thing(scene, "Wing", {0, 0}, Collider::box({20, 20}, {50, 0}));
    thing(scene, "Left", {-50, 0}, Collider::circle(2));
    thing(scene, "Right", {50, 0}, Collider::circle(2));
    EXPECT_EQ(heardOver(), (Lines{"Wing:CollisionEnter:Right", "Right:CollisionEnter:Wing"}));
    // The mirrored offset moves the box's centre from x = 50 to -50, so it leaves Right and covers
    // Left.
    wing.transform().setLocalScale({-1, 1, 1});
    EXPECT_EQ(heardOver(), (Lines{"Wing:CollisionEnter:Left", "Left:CollisionEnter:Wing",
                                  "Wing:CollisionExit:Right", "Right:CollisionExit:Wing"}));
}

TEST_F(PhysicsContacts, DegenerateShapesSitOutUntilTheyAreValid) {
    Scene& scene = emptyScene();
    thing(scene, "Target", {0, 0}, Collider::circle(30));
    // Four ways to have no usable shape: points on one line, a height scaled to zero, a triangle
    // with sides of 0.1, and a zero radius. All stand inside the target, so any shape built from
    // them would show up as a contact.
    SceneObject& line = thing(scene, "Line", {0, 0}, Collider::polygon({{-10, 0}, {0, 0}, {10, 0}}));
    SceneObject& flat = thing(scene, "Flat", {0, 0}, Collider::box({20, 20}));
    flat.transform().setLocalScale({1, 0, 1});
    SceneObject& speck = thing(scene, "Speck", {0, 0}, Collider::polygon({{0, 0}, {0.1f, 0}, {0, 0.1f}}));
    SceneObject& shrunk = thing(scene, "Shrunk", {0, 0}, Collider::circle(0));

    EXPECT_EQ(heardOver(2), Lines{});
    for (SceneObject* object : {&line, &flat, &speck, &shrunk}) {
        EXPECT_FALSE(scene.physics().hasShape(colliderOf(*object))) << object->name();
    }

    // The points are replaced on a collider already in the scene, and the next pass builds the
    // triangle from them.
    colliderOf(line).points = {{-10, 0}, {10, 0}, {0, 10}};
    EXPECT_EQ(heardOver(), (Lines{"Target:CollisionEnter:Line", "Line:CollisionEnter:Target"}));
}

TEST_F(PhysicsContacts, PolygonsTouchWhereTheirCornersAre) {
    Scene& scene = emptyScene();
    // A triangle given clockwise; only its inside counts, not its bounding box.
    thing(scene, "Tri", {0, 0}, trigger(Collider::polygon({{0, 0}, {0, 100}, {100, 0}})));
    thing(scene, "Inside", {20, 20}, Collider::circle(2));
    // The hypotenuse is the line x + y = 100. This centre adds up to 160, about 42 units beyond
    // it, yet lies within the bounding box.
    thing(scene, "OutsideTheHypotenuse", {80, 80}, Collider::circle(2));
    EXPECT_EQ(heardOver(), (Lines{"Tri:TriggerEnter:Inside", "Inside:TriggerEnter:Tri"}));
}

} // namespace
} // namespace radarline::test
