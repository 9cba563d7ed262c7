/*
 * Builds the leaderboard controls on a menu panel and the separate score screen that lies over the
 * menu. The panel's four buttons call one Leadearbord, and the score screen's buttons call one
 * LeaderboardScreen; both are given the same game services. The score screen's labels and buttons
 * are created here once, empty or hidden, and handed to LeaderboardScreen as pointers, so it has a
 * fixed set of lines to fill.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/menus/Leadearbord.h"
#include "game/menus/LeaderboardScreen.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MenuWidgetParts.h"
#include "game/names/ObjectNames.h"

namespace radarline::menu_parts {

using namespace menu_look;
using namespace menu_widgets;

namespace {

// The box has room for ten lines: the tenth starts 180 + 9 * 56 = 684 below its top. An eleventh
// would start at 740, among the board buttons, which take up 730 to 800.
constexpr int kRows = 10;

void addScreen(Scene& scene, GameContext& game) {
    // The component sits on its own object and not on the canvas, which is switched off at the end
    // of this function.
    SceneObject& holder = scene.create(object_names::kLeaderboardScreen);
    LeaderboardScreen& screen = holder.add<LeaderboardScreen>(game.services);

    SceneObject& canvas = addCanvas(scene, "canvasLeaderboard", 60);
    // Over the menu, which waits until the screen is closed.
    canvas.get<Panel>()->background = kOverlayFill.withAlpha(0.85f);
    canvas.get<Panel>()->modal = true;
    SceneObject& box =
        addBox(scene, canvas, "LeaderboardBox", UiRect::centred({960, 940}), kPanelFill, kPhosphorDim);
    TextLabel& title = addText(scene, box, "txtLeaderboardTitle", "LEADERBOARD",
                               UiRect::at({0.5f, 1}, {0, -30}, {880, 80}), 64, kPhosphor);
    title.bold = true;
    screen.txtTitle = &title;
    screen.txtSignedIn =
        &addText(scene, box, "txtSignedIn", "", UiRect::at({0.5f, 1}, {0, -116}, {880, 40}), 30, kCaption);
    // Each pass adds one name, one score and one WATCH button, so the same index means the same
    // line in all three lists. Keep the three additions together.
    for (int i = 0; i < kRows; ++i) {
        const float y = -180 - 56 * static_cast<float>(i);
        const Color color = i == 0 ? kPhosphor : kPhosphor.withAlpha(0.85f);
        screen.txtNames.push_back(&addText(scene, box, "txtRank" + std::to_string(i + 1), "",
                                           UiRect::at({0, 1}, {60, y}, {440, 50}), 38, color, HAlign::Left));
        // Across the box's 960, the name takes 60 to 500, the score 540 to 770 and WATCH 790 to
        // 940.
        screen.txtScores.push_back(&addText(scene, box, "txtScore" + std::to_string(i + 1), "",
                                            UiRect::at({1, 1}, {-190, y}, {230, 50}), 38, color,
                                            HAlign::Right));
        // WATCH stands at the line's right end, inside the box, clear of the next line's.
        Button& watch = addButton(scene, box, "btnWatch" + std::to_string(i + 1), "WATCH",
                                  UiRect::at({1, 1}, {-20, y - 3}, {150, 44}), 28);
        // The binding is written out by hand because the call needs the line's number. The number
        // is captured by value, as the loop variable is gone by the time of a press. The cast
        // holds because the target beside it is this very screen.
        watch.onClick.bindings.push_back(
            {&screen,
             [i](Behaviour& b) { static_cast<LeaderboardScreen&>(b).watch(static_cast<std::size_t>(i)); },
             "watch"});
        // Starts hidden, since its line has no entry yet.
        watch.owner().setActive(false);
        screen.watchButtons.push_back(&watch.owner());
    }
    screen.onWatch = game.watchRun;
    // The boards of a client that has several (a server's: today's, this week's, the campaign's).
    const char* const boardCaptions[] = {"DAILY", "YESTERDAY", "WEEKLY", "CAMPAIGN"};
    // Captions, object names and the index given to showBoard share one order, so a change to one
    // must be made in all, and in the loop's count of 4.
    const char* const boardNames[] = {"btnBoardDaily", "btnBoardYesterday", "btnBoardWeekly",
                                      "btnBoardCampaign"};
    for (int i = 0; i < 4; ++i) {
        // Buttons of 205 stand 215 apart: the last spans 700 to 905, which leaves the same margin
        // of 55 on both sides of the box.
        Button& tab = addButton(scene, box, boardNames[i], boardCaptions[i],
                                UiRect::at({0, 0}, {55 + 215 * static_cast<float>(i), 140}, {205, 70}), 26);
        tab.onClick.bindings.push_back(
            {&screen,
             [i](Behaviour& b) { static_cast<LeaderboardScreen&>(b).showBoard(static_cast<std::size_t>(i)); },
             "showBoard"});
        tab.owner().setActive(false);
        screen.boardButtons.push_back(&tab.owner());
    }
    addButton(scene, box, "btnCloseLeaderboard", "CLOSE", UiRect::at({0.5f, 0}, {0, 30}, {360, 90}), 40)
        .onClick.bind(screen, &LeaderboardScreen::Close, "Close");
    // The screen starts closed, and the pointer to the canvas lets the component switch it on and
    // off.
    canvas.setActive(false);
    screen.canvas = &canvas;
}

} // namespace

void addLeaderboard(Scene& scene, SceneObject& parent, GameContext& game) {
    SceneObject& holder = scene.create("Leadearbord");
    Leadearbord& board = holder.add<Leadearbord>(game.state, game.services);
    board.leaderboard = game.settings.leaderboardId;

    addText(scene, parent, "txtServices", "LEADERBOARD",
            UiRect::at({0.5f, 1}, {0, -36}, {kSideContentWidth, 50}), 40, kPhosphor, HAlign::Left)
        .bold = true;
    const Vec2 size{kSideButtonWidth, 72};
    // Half of the width the button leaves free: moved this far left and right of the centre, two
    // buttons reach the content's outer edges. With a content width of 600 and buttons of 280 it
    // is 160, and they span -300 to -20 and 20 to 300.
    const float column = (kSideContentWidth - kSideButtonWidth) / 2;
    addButton(scene, parent, "btnLogIn", "SIGN IN", UiRect::at({0.5f, 1}, {-column, -110}, size), 32)
        .onClick.bind(board, &Leadearbord::LogIn, "LogIn");
    addButton(scene, parent, "btnLogOut", "SIGN OUT", UiRect::at({0.5f, 1}, {column, -110}, size), 32)
        .onClick.bind(board, &Leadearbord::OnLogOut, "OnLogOut");
    addButton(scene, parent, "btnLeaderboard", "SCORES", UiRect::at({0.5f, 1}, {-column, -206}, size), 32)
        .onClick.bind(board, &Leadearbord::OnShowLeaderBoard, "OnShowLeaderBoard");
    addButton(scene, parent, "btnSendScore", "SEND SCORE", UiRect::at({0.5f, 1}, {column, -206}, size), 32)
        .onClick.bind(board, &Leadearbord::OnAddScoreToLeaderBorad, "OnAddScoreToLeaderBorad");
    // Starts empty; Leadearbord writes each result here and clears it after its few seconds.
    board.txtResult =
        &addText(scene, parent, "txtServicesResult", "",
                 UiRect::at({0.5f, 1}, {0, -292}, {kSideContentWidth, 34}), 26, kPhosphor, HAlign::Left);
    addScreen(scene, game);
}

} // namespace radarline::menu_parts
