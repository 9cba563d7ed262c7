/*
 * Tests the small scripts that dress a battle: the day's captions, the floating points label, two
 * sounds and a particle logger. Each test builds a scene with just the objects its script needs,
 * steps a TestEngine and reads the result from the components, the recorded sound plays or the
 * log. The game state is created before the engine and handed to the scripts that need it, so it
 * must outlive them.
 */
#include "support/TestEngine.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMeasure.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"
#include "game/radar/Huk.h"
#include "game/radar/NewPointsScript.h"
#include "game/radar/OpisNeprijatelja.h"
#include "game/radar/ParticlesCoalision.h"
#include "game/radar/buzz.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

struct Captions {
    // Declared before the engine, so it is destroyed after it and after the component that was
    // given it.
    GameState state;
    testing::TestEngine t;
    // Null until the scene is built; from then on both pointers refer to labels that the scene
    // owns.
    TextLabel* opis = nullptr;
    TextLabel* opis2 = nullptr;

    explicit Captions(int level) {
        state.Level = level;
        // This runs later, inside loadSceneNow, and captures the fixture by address, so the
        // fixture must stay where it is. The level is set before that, as the captions are chosen
        // from it.
        t.engine.registerScene("c", [this](Scene& scene) {
            opis = &scene.create("Opis").add<TextLabel>("scene's own");
            opis2 = &scene.create("Opis2").add<TextLabel>("scene's own too");
            auto& captions = scene.create("Captions").add<OpisNeprijatelja>(state);
            captions.Opis = opis;
            captions.Opis2 = opis2;
        });
        t.engine.loadSceneNow("c");
        // One frame is run here, and tests that count frames must include it.
        t.step();
    }
};

TEST(EnemyCaptions, EachOfTheFirstSevenDaysSaysWhatIsNew) {
    // Days 8 and 0 lie just outside the seven, and there the text the scene came with must stay.
    const std::pair<int, const char*> headlines[] = {
        {1, "Tag F - Fighter aircraft"},
        {3, "Tag EW - Electronic-warfare aircraft"},
        {5, "No Tag - Stealth aircraft"},
        {7, "You're on your own."},
        {8, "scene's own"},
        {0, "scene's own"},
    };
    for (auto [level, headline] : headlines) {
        Captions c(level);
        EXPECT_EQ(c.opis->text, headline) << level;
    }
    // Day 6 is checked through the second caption.
    Captions six(6);
    EXPECT_EQ(six.opis2->text, "Enemy missiles can be destroyed by missiles or decoy flares.");
}

TEST(EnemyCaptions, GoAfterSixSecondsOfGameTimeAndWaitOutAPause) {
    Captions c(2);
    // With the constructor's frame this makes 300, which is six seconds at 0.02 s a frame: the
    // last moment the caption still shows. The 1000 paused frames must add nothing to that, so two
    // more running frames hide it.
    c.t.step(299);
    EXPECT_TRUE(c.opis->isShown());
    c.t.engine.clock().setTimeScale(0);
    c.t.step(1000);
    EXPECT_TRUE(c.opis->isShown()) << "paused";
    c.t.engine.clock().setTimeScale(1);
    c.t.step(2);
    EXPECT_FALSE(c.opis->isShown());
    EXPECT_FALSE(c.opis2->isShown());
}

TEST(FloatingLabel, RisesEightAFrameInsideTheBandAndRestsOutsideIt) {
    SceneObject* label = nullptr;
    testing::TestEngine t([&](Scene& scene) {
        label = &scene.create(object_names::kPointsCaption);
        label->add<NewPointsScript>();
    });
    // Four frames, the first of them paused: the label moves per frame, not with game time.
    for (auto [from, to] :
         {std::pair{999.0f, 1007.0f}, {-1000.0f, -1000.0f}, {1000.0f, 1000.0f}, {0.0f, 32.0f}}) {
        // The label is put back for each case. From 0 it rises 4 x 8 = 32; from 999 it rises once
        // to 1007, is then outside the band and rests. The limits themselves, -1000 and 1000,
        // already count as outside.
        label->transform().setPosition({0, from, 0});
        t.engine.clock().setTimeScale(0);
        t.step();
        t.engine.clock().setTimeScale(1);
        t.step(3);
        EXPECT_EQ(label->transform().position().y, to) << from;
    }
}

TEST(FloatingLabel, ItsWordsAndTheirPlateKeepInsideTheViewAndReadAtTwelveDp) {
    SceneObject* label = nullptr;
    testing::TestEngine t([&](Scene& scene) {
        SceneObject& camera = scene.create("Main Camera");
        camera.setTag(tag_names::kMainCamera);
        camera.transform().setPosition({100, 50, -10});
        camera.add<Camera>().orthographicSize = 200;
        label = &scene.create(object_names::kPointsCaption);
        label->add<TextLabel>("+12800");
        ShapeRenderer& art = label->add<ShapeRenderer>();
        art.add(PolygonShape{{}, true, {Color{2, 10, 5, 225}, 1}});
        art.add(
            TextShape{{0, 18}, "", 30, HAlign::Centre, VAlign::Bottom, true, {Color{255, 215, 120, 255}, 1}});
        label->add<NewPointsScript>();
    });
    // The camera's half height of 200 around y 50 gives -150 to 250. The screen is twice as wide
    // as high, so the half width is 400 around x 100, giving -300 to 500, and 400 pixels cover 400
    // units.
    t.engine.screen().width = 800;
    t.engine.screen().height = 400;
    // The view: x from -300 to 500, y from -150 to 250, a pixel a unit. The label rises before it draws.
    const float gap = NewPointsScript::kEdgeGap;
    const float rise = NewPointsScript::kRisePerFrame;
    struct Case {
        Vec2 at;
        float density;
        bool shown;
    };
    // The first case is clear of the edges, and those after it push the label past or close to one
    // of them. Density 3 needs words of 12 x 3 = 36, more than the shape's own 30, while density 1
    // needs just 12 and keeps the 30. The last case is so far above the view that nothing may be
    // drawn.
    const Case cases[] = {
        {{0, 0}, 1, true},
        {{900, 0}, 1, true},
        {{-900, 100}, 1, true},
        {{0, 240}, 1, true},
        {{0, -900}, 1, true},
        {{490, 245}, 3, true},
        {{0, 250 + NewPointsScript::kLingerAtTop}, 1, false},
    };
    for (const Case& c : cases) {
        t.engine.screen().density = c.density;
        // Paused, so that the label stays where it is put: it still draws each frame.
        label->transform().setPosition({c.at.x, c.at.y, 0});
        t.engine.clock().setTimeScale(0);
        t.step();
        // Read after the step, in the order the shapes were added: plate first, words second.
        const auto& shapes = label->get<ShapeRenderer>()->shapes;
        const auto& plate = std::get<PolygonShape>(shapes[0]);
        const auto& text = std::get<TextShape>(shapes[1]);
        // Taken after the step, so it includes the frame's rise. The points of both shapes are
        // relative to it.
        const Vec3 drawn = label->transform().position();
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        EXPECT_EQ(text.text.empty(), !c.shown);
        EXPECT_EQ(plate.points.empty(), !c.shown);
        if (!c.shown) {
            continue;
        }
        // Twelve dp at a pixel a unit.
        EXPECT_FLOAT_EQ(text.size, std::max(30.0f, 12 * c.density));
        // The bounds start inside out, so the first point of the plate replaces all four.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (Vec2 p : plate.points) {
            left = std::min(left, drawn.x + p.x), right = std::max(right, drawn.x + p.x);
            bottom = std::min(bottom, drawn.y + p.y), top = std::max(top, drawn.y + p.y);
        }
        EXPECT_GE(left, -300 + gap - 1e-3f);
        EXPECT_LE(right, 500 - gap + 1e-3f);
        EXPECT_GE(bottom, -150 + gap - 1e-3f);
        EXPECT_LE(top, 250 - gap + 1e-3f);
        // The plate lies under the whole of the words, as the font draws them.
        const Vec2 words{drawn.x + text.position.x, drawn.y + text.position.y};
        // The words are centred on their position and stand on it, so they reach half their width
        // to either side and one text size upwards.
        const float half = TextMeasure::lineWidth(text.text, text.size, true) / 2;
        EXPECT_LT(left, words.x - half);
        EXPECT_GT(right, words.x + half);
        EXPECT_LT(bottom, words.y);
        EXPECT_GT(top, words.y + text.size);
        // Away from the edges the words stand over the label's point.
        if (c.at.x == 0 && c.at.y == 0) {
            EXPECT_NEAR(words.x, 0, 1e-3);
            EXPECT_NEAR(words.y, rise + NewPointsScript::kWordsAbove, 1e-3);
        } else if (c.at.x == 900) {
            EXPECT_NEAR(right, 500 - gap, 1e-3);
        } else if (c.at.x == -900) {
            EXPECT_NEAR(left, -300 + gap, 1e-3);
        } else if (c.at.y == -900) {
            EXPECT_NEAR(bottom, -150 + gap, 1e-3);
        } else {
            // Left for this branch are the labels at y 240 and 245, whose plates would stick out
            // over the top at 250 and are pushed down to the gap.
            EXPECT_NEAR(top, 250 - gap, 1e-3);
        }
    }
}

TEST(BattleSounds, HukStartsAtTheMusicVolumeAndBuzzFollowsTheEffectsSlider) {
    GameState state;
    state.sldMusicVol = 0.3f;
    state.sldSFVol = 0.6f;
    SoundSource* buzzing = nullptr;
    testing::TestEngine t([&](Scene& scene) {
        SceneObject& hum = scene.create("Huk");
        hum.add<SoundSource>();
        hum.add<Huk>(state).Huk1 = std::make_shared<const AudioClip>(AudioClip{"hum", 22050, {0, 1, 0, -1}});
        SceneObject& b = scene.create("Buzz");
        buzzing = &b.add<SoundSource>();
        b.add<buzz>(state);
    });
    t.step();
    ASSERT_EQ(t.audio.plays.size(), 1u);
    EXPECT_EQ(t.audio.plays[0].clip, "hum");
    EXPECT_EQ(t.audio.plays[0].volume, 0.3f);
    EXPECT_EQ(buzzing->volume, 0.6f);
    // Both sliders move after the start: the buzz must follow its own from 0.6 to 0.1, while the
    // hum stays at 0.3 although the music goes to 1.
    state.sldSFVol = 0.1f;
    state.sldMusicVol = 1;
    t.step();
    EXPECT_EQ(buzzing->volume, 0.1f);
    EXPECT_EQ(t.scene().find("Huk")->get<SoundSource>()->volume, 0.3f) << "set once";
}

TEST(ParticleLogger, NamesTheEffectInTheDebugLog) {
    ParticlesCoalision* logger = nullptr;
    SceneObject* sparks = nullptr;
    testing::TestEngine t([&](Scene& scene) {
        logger = &scene.create("Target").add<ParticlesCoalision>();
        sparks = &scene.create(object_names::kHitSparks);
    });
    t.step();
    // Called directly, so no particles have to be simulated to get a collision.
    logger->onParticleCollision(*sparks);
    // Must stop the test on failure, because back() on an empty list is undefined.
    ASSERT_FALSE(t.log.lines().empty());
    EXPECT_EQ(t.log.lines().back(), object_names::kHitSparks);
}

} // namespace
} // namespace radarline
