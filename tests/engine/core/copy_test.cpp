/*
 * Copies a small template object with Scene::instantiate and checks what the copy owns, shares and
 * inherits. The fixture builds a template with a child, plus a separate radar object, and a Holder
 * on the template points at both. References into the copied subtree must move to the copy's own
 * parts, while the one to the radar stays as it is. The other tests cover the time between copying
 * and start(), and the naming of repeated copies.
 */
#include "support/TestEngine.h"

#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using testing::TestEngine;

class Marker : public ComponentOf<Marker> {
public:
    // On no field list, so finding 7 in the copy shows that plain values come over without being
    // listed.
    int value = 0;
};

// Holds one reference of each kind, the way game behaviours hold their scene references.
class Holder : public BehaviourOf<Holder> {
public:
    SceneObject* child = nullptr;
    Marker* childMarker = nullptr;
    SceneObject* outside = nullptr;
    float ugao = 0;
    // Starts at -1, which is neither ugao's default of 0 nor the 135 a test writes, so a start()
    // that never ran can be told apart.
    float ugaoAtStart = -1;

    void start() override { ugaoAtStart = ugao; }
    void fields(FieldWalk& visit) override {
        visit("child", child);
        visit("childMarker", childMarker);
        visit("outside", outside);
    }
};

struct CopyFixture : ::testing::Test {
    SceneObject* templ = nullptr;
    SceneObject* templChild = nullptr;
    SceneObject* radar = nullptr;
    // Declared after the pointers on purpose: the lambda fills them while t is being constructed,
    // and members initialise in declaration order, so with t first their nullptr initialisers
    // would wipe them.
    TestEngine t{[this](Scene& scene) {
        radar = &scene.create("Radar");
        templ = &scene.create("FighterMove");
        templ->setTag("Enemy");
        templ->transform().setPosition({100, 200, 0});
        templ->transform().setLocalScale({2, 2, 1});
        templChild = &scene.create("Trail", templ);
        templChild->transform().setLocalPosition({1, 0, 0});
        templChild->add<Marker>().value = 7;
        auto& holder = templ->add<Holder>();
        holder.child = templChild;
        holder.childMarker = templChild->get<Marker>();
        holder.outside = radar;
    }};
};

TEST_F(CopyFixture, CopyIsNamedAfterTemplateAndPointsAtItsOwnParts) {
    SceneObject& copy = t.scene().instantiate(*templ, {10, 20, 0}, Quat::euler(0, 0, 90));

    EXPECT_EQ(copy.name(), "FighterMove(Clone)");
    EXPECT_EQ(copy.tag(), "Enemy");
    ASSERT_EQ(copy.transform().children().size(), 1u);
    SceneObject& copyChild = copy.transform().children().front()->owner();
    EXPECT_EQ(copyChild.name(), "Trail");

    auto* holder = copy.get<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->child, &copyChild);
    EXPECT_EQ(holder->childMarker, copyChild.get<Marker>());
    EXPECT_EQ(holder->childMarker->value, 7);
    EXPECT_EQ(holder->outside, radar) << "references outside the copied subtree stay shared";
    EXPECT_EQ(templ->get<Holder>()->child, templChild) << "the template keeps its own references";

    // The copy stands where it was asked to; its child keeps its local placement under the copy.
    EXPECT_EQ(copy.transform().position(), (Vec3{10, 20, 0}));
    EXPECT_EQ(copy.transform().localScale(), (Vec3{2, 2, 1}));
    // The child's local (1, 0) becomes (2, 0) by the scale, (0, 2) by the turn, and (10, 22) once
    // the copy's position is added. The turn leaves small float errors, hence the tolerance.
    const Vec3 childAt = copyChild.transform().position();
    EXPECT_NEAR(childAt.x, 10, 1e-4);
    EXPECT_NEAR(childAt.y, 22, 1e-4) << "local (1,0) scaled by 2 and turned by 90 degrees";
}

TEST_F(CopyFixture, FieldWrittenRightAfterCopyingIsInPlaceAtStart) {
    SceneObject& copy = t.scene().instantiate(*templ);
    copy.get<Holder>()->ugao = 135;
    // start() must wait for the next step; if instantiate ran it at once, it would see ugao before
    // the caller had written 135.
    EXPECT_FALSE(copy.get<Holder>()->hasStarted());
    t.step();
    EXPECT_EQ(copy.get<Holder>()->ugaoAtStart, 135);
}

TEST_F(CopyFixture, CopyOfACopyAddsCloneAgain) {
    SceneObject& copy = t.scene().instantiate(*templ);
    SceneObject& copy2 = t.scene().instantiate(copy);
    EXPECT_EQ(copy2.name(), "FighterMove(Clone)(Clone)");
}

} // namespace
} // namespace radarline
