/*
 * Builds the instructions scene: a heading, the intro video with its credits, the written notes,
 * two buttons and music. What is drawn hangs under one canvas, while the video player and the
 * button handler sit on scene objects of their own. The parts find each other through pointers set
 * here: the picture draws from the player, and VideoEnd holds the picture and the credits.
 */
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VideoImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/GameContext.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MenuWidgetParts.h"
#include "game/menus/VideoEnd.h"
#include "game/menus/exitInstruction.h"

#include <array>

namespace radarline::menu_parts {

using namespace menu_look;
using namespace menu_widgets;

namespace {

// The array's size follows from its lines, and the loop that lays out the notes follows the size.
// The panel's height does not: five lines fill it.
constexpr std::array kHowToPlay{
    "Drag over the trackball on the right to move the crosshair.",
    "FIRE launches an interceptor at the crosshair; it homes on what it passes.",
    "FLARES throws a ring of decoys around your radar against missiles.",
    "Each kill pays points and power. A missile on your radar loses the day.",
    "Between days, power buys radar, missile and rearm upgrades.",
};

// The video's picture, hidden until the video has played a second, and the credits under it.
void addVideo(Scene& scene, SceneObject& canvas, GameContext& game) {
    SceneObject& screen = scene.create("rawImage", &canvas);
    screen.add<UiRect>(UiRect::at({0.5f, 1}, {0, -116}, {768, 432}));
    VideoImage& image = screen.add<VideoImage>();
    image.background = Color{2, 10, 5, 255};
    image.border = kPhosphorDim;
    image.borderWidth = 3;
    if (scene.engine().videoCodec() == nullptr) {
        // A build without the decoder still teaches the game: the notes below say it all.
        addText(scene, screen, "txtNoVideo", "HOW TO PLAY: SEE BELOW", UiRect::stretched(), kBodySize,
                kCaption);
    }
    // The picture's object is switched off here, yet VideoEnd gets a pointer to it below and can
    // still reach it.
    screen.setActive(false);

    // The credits name what this build holds: Theora only where it plays the clip.
    const char* madeWith = scene.engine().videoCodec() != nullptr
                               ? "RADARLINE  -  MADE WITH SDL, BOX2D AND THEORA"
                               : "RADARLINE  -  MADE WITH SDL AND BOX2D";
    // The picture ends 116 + 432 = 548 below the top edge, so the credits at 556 clear it by 8.
    TextLabel& credits = addText(scene, canvas, "txtCredits", madeWith,
                                 UiRect::at({0.5f, 1}, {0, -556}, {1400, 44}), 30, kCaption);

    // The player has an object outside the canvas, so its active state is not tied to that of the
    // hidden picture.
    SceneObject& player = scene.create("VideoPlayer");
    VideoPlayer& video = player.add<VideoPlayer>();
    // The clip is kept in the game context, so a later visit to this scene reuses it. If there is
    // no loader the clip stays empty, and if loading yields nothing the next visit tries again.
    if (!game.introVideo && game.loadIntroVideo) {
        game.introVideo = game.loadIntroVideo();
    }
    video.clip = game.introVideo;
    image.source = &video;
    VideoEnd& end = player.add<VideoEnd>();
    end.txtCredits = &credits;
    end.rawImage = &screen;
}

} // namespace

void addInstructions(Scene& scene, GameContext& game) {
    SceneObject& canvas = addCanvas(scene, "Canvas");
    addText(scene, canvas, "txtHeading", "INSTRUCTIONS", UiRect::at({0.5f, 1}, {0, -30}, {1600, 76}),
            kHeadingSize, kPhosphor)
        .bold = true;
    addVideo(scene, canvas, game);

    SceneObject& notes = addBox(scene, canvas, "HowToPlay", UiRect::at({0.5f, 0}, {0, 160}, {1600, 290}),
                                kPanelFill, kPhosphorFaint);
    // Lines start 52 apart and are 48 high: the fifth starts at 24 + 4 * 52 = 232 and ends at 280,
    // inside the panel's 290. A sixth would run out of it.
    for (std::size_t i = 0; i < kHowToPlay.size(); ++i) {
        addText(scene, notes, "txtHowTo" + std::to_string(i + 1), kHowToPlay[i],
                UiRect::at({0, 1}, {40, -24 - 52 * static_cast<float>(i)}, {1520, 48}), kBodySize, kPhosphor,
                HAlign::Left);
    }

    // Both buttons call the same exitInstruction, which works on the game state.
    SceneObject& holder = scene.create("InstructionButtons");
    exitInstruction& exits = holder.add<exitInstruction>(game.state);
    addButton(scene, canvas, "btnQuitInstruction", "CONTINUE", UiRect::at({1, 0}, {-160, 30}, {420, 100}), 44)
        .onClick.bind(exits, &exitInstruction::QuitInstruction, "QuitInstruction");
    addButton(scene, canvas, "btnRepeatInstruction", "REPLAY", UiRect::at({0, 0}, {160, 30}, {420, 100}), 44)
        .onClick.bind(exits, &exitInstruction::PonoviInstruction, "PonoviInstruction");
    addMusic(scene, game);
}

} // namespace radarline::menu_parts
