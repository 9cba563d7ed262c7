/*
 * Checks that FaceMotion turns a child picture to the direction its parent has just moved,
 * whatever rotation the parent has. The mover repeats one step while the test disturbs the
 * rotations in between, so a result kept from the previous step would be caught. The picture is
 * then compared bit for bit with a rotation worked out here.
 */
#include "support/TestEngine.h"

#include "game/enemies/FaceMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace radarline {
namespace {

// The picture's rotation as turning it to the heading of the step just taken gives it.
Quat facing(const Transform& picture, Vec3 step) {
    // The step (3, 4) gives about 53.13 degrees in the world. Under a mover turned by 30 the
    // picture's own rotation is then about 23.13. The comparison is exact, so the order of the
    // float operations matters here.
    const float degrees = std::atan2(step.y, step.x) * 57.295776f;
    return (picture.parent()->rotation().inverse() * Quat::euler({0, 0, degrees})).normalized();
}

bool sameBits(Quat a, Quat b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(FaceMotion, FacesEachStepsHeadingWhenTheStepRepeatsAndSomethingElseTurned) {
    SceneObject* mover = nullptr;
    SceneObject* picture = nullptr;
    testing::TestEngine t([&](Scene& scene) {
        mover = &scene.create("Mover");
        picture = &scene.create("Picture", mover);
        picture->add<FaceMotion>();
    });
    t.step();
    const Vec3 step{3, 4, 0};
    Vec3 at{};
    // Each case: what happens before the mover steps again by the same amount.
    struct Case {
        const char* what;
        void (*before)(SceneObject& mover, SceneObject& picture);
    };
    // The cases run in order on the same two objects: the mover is still turned by 30 when the
    // picture is turned by hand.
    const Case cases[] = {
        {"the first step", [](SceneObject&, SceneObject&) {}},
        {"nothing", [](SceneObject&, SceneObject&) {}},
        {"the mover turned",
         [](SceneObject& m, SceneObject&) {
             m.transform().setEulerAngles({0, 0, 30});
         }},
        {"the picture was turned by hand",
         [](SceneObject&, SceneObject& p) {
             p.transform().setLocalEulerAngles({0, 0, 200});
         }},
        {"the mover turned back",
         [](SceneObject& m, SceneObject&) {
             m.transform().setEulerAngles({0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        c.before(*mover, *picture);
        // Small whole numbers add up exactly in floats, so every move is precisely (3, 4).
        at = at + step;
        mover->transform().setPosition(at);
        t.step();
        EXPECT_TRUE(sameBits(picture->transform().localRotation(), facing(picture->transform(), step)))
            << c.what;
    }
    // A new heading turns it.
    const Vec3 turned{-1, 2, 0};
    mover->transform().setPosition(at + turned);
    t.step();
    EXPECT_TRUE(sameBits(picture->transform().localRotation(), facing(picture->transform(), turned)));
}

} // namespace
} // namespace radarline
