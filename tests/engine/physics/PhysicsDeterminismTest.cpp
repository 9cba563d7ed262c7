/*
 * Runs the same seeded scene twice and demands identical contact reports in identical order.
 * Movement, scene setup and the reactions to contacts all draw from the one generator of the
 * engine, so a single report out of place can shift later draws and make the runs drift apart.
 * Each run builds its own engine, so nothing carries over from the run before.
 */
#include "PhysicsTestScene.h"

namespace radarline::test {
namespace {

// Drifts, turns and now and then grows or shrinks, all from the engine's seeded generator.
class Wander : public BehaviourOf<Wander> {
public:
    void fixedUpdate() override {
        Random& random = engine().random();
        // The numbers in a braced list are drawn from left to right. As plain function arguments
        // their order would be unspecified, and so would the motion.
        transform().translate({random.range(-6.0f, 6.0f), random.range(-6.0f, 6.0f), 0}, Space::World);
        transform().rotate({0, 0, random.range(-10.0f, 10.0f)}, Space::World);
        if (random.range(0, 50) == 0) {
            const float s = random.range(0.5f, 2.0f);
            transform().setLocalScale({s, s, 1});
        }
    }
};

// A busy little scene: shapes of every kind drifting about in a small box, some of them triggers,
// destroying and copying each other from inside contact callbacks.
std::vector<std::string> runBusyScene(std::uint64_t seed) {
    SilentAudio audio;
    IgnoredUrls urls;
    DebugLog log;
    Engine engine{PlatformServices{audio, urls, log, {}, {}}, seed};
    std::vector<std::string> heard;

    engine.registerScene("busy", [&heard](Scene& scene) {
        Random& random = scene.engine().random();
        SceneObject& original = scene.create("Spawn");
        // Far out of reach: in 150 steps of at most 6 units per axis, neither this object nor the
        // others can close the gap. It has no reaction either, so it stays alive for the callbacks
        // that copy it.
        original.transform().setPosition({9000, 9000});
        original.add<Collider>(Collider::circle(12));
        original.add<Wander>();
        original.add<ContactRecorder>(&heard);

        for (int i = 0; i < 40; ++i) {
            SceneObject& object = scene.create("O" + std::to_string(i));
            object.transform().setPosition({random.range(-200.0f, 200.0f), random.range(-200.0f, 200.0f)});
            Collider collider = i % 3 == 0 ? Collider::circle(random.range(5.0f, 25.0f))
                                : i % 3 == 1
                                    ? Collider::box({random.range(5.0f, 40.0f), random.range(5.0f, 40.0f)})
                                    : Collider::polygon({{-10, -10}, {15, -5}, {5, 20}, {-12, 8}});
            // Steps of 4 against shapes repeating every 3 spread the triggers over all kinds: 0 is
            // a circle, 4 a box, 8 a polygon.
            collider.isTrigger = i % 4 == 0;
            object.add<Collider>(std::move(collider));
            object.add<Wander>();
            auto& recorder = object.add<ContactRecorder>(&heard);
            recorder.reaction = [&original](ContactRecorder& self, ContactKind kind, Collider&) {
                Scene& s = self.object().scene();
                Random& r = s.engine().random();
                // The kind is tested first, so a number is drawn only for an enter, and the order
                // of reports decides who gets which draw.
                if (kind == ContactKind::CollisionEnter && r.range(0, 12) == 0) {
                    s.destroy(self.object());
                } else if (kind == ContactKind::TriggerEnter && r.range(0, 8) == 0) {
                    s.instantiate(original, {r.range(-200.0f, 200.0f), r.range(-200.0f, 200.0f), 0},
                                  Quat::identity());
                }
            };
        }
    });
    engine.loadSceneNow("busy");
    for (int frame = 0; frame < 150; ++frame) {
        engine.frame(engine.clock().fixedDeltaTime());
    }
    return heard;
}

TEST(PhysicsDeterminism, TheSameRunHearsTheSameContactsInTheSameOrder) {
    const std::vector<std::string> first = runBusyScene(42);
    const std::vector<std::string> second = runBusyScene(42);
    EXPECT_EQ(first, second);

    // The run is busy enough to mean something: every kind of report, copies and destroys among them.
    for (const char* kind :
         {":CollisionEnter:", ":CollisionExit:", ":TriggerEnter:", ":TriggerStay:", ":TriggerExit:"}) {
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [kind](const std::string& line) {
            return line.find(kind) != std::string::npos;
        })) << kind;
    }
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& line) {
        return line.find("Spawn(Clone)") != std::string::npos;
    }));
    // Another seed must give another result; otherwise the equality above could hold without the
    // generator mattering at all.
    EXPECT_NE(first, runBusyScene(43));
}

} // namespace
} // namespace radarline::test
