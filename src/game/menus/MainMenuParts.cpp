/*
 * Builds the main menu's left column and wires it to its behaviours. The name field reports
 * changes to EnterName, while the buttons call NewGame, which reads the field itself when a
 * campaign is to start. NewGame and DailyChallengeButton share one message label and one loading
 * overlay, so both must exist before they are handed over. The daily challenge gets only its
 * behaviour here; addMenuSidePanel later finds it by its object's name and adds the button.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/menus/DailyChallengeButton.h"
#include "game/menus/EnterName.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MenuWidgetParts.h"
#include "game/menus/NameEntryRule.h"
#include "game/menus/NewGame.h"
#include "game/names/ObjectNames.h"
#include "game/names/WidgetNames.h"

namespace radarline::menu_parts {

using namespace menu_look;
using namespace menu_widgets;

namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr float kColumnX = 90;
constexpr float kColumnWidth = 640;

InputField& addNameField(Scene& scene, SceneObject& canvas) {
    addText(scene, canvas, "cap_txtPlayerName", "COMMANDER",
            UiRect::at(kTopLeft, {kColumnX, -300}, {kColumnWidth, 36}), kCaptionSize, kCaption, HAlign::Left);
    SceneObject& object = scene.create("txtPlayerName", &canvas);
    object.add<UiRect>(UiRect::at(kTopLeft, {kColumnX, -342}, {kColumnWidth, 92}));
    InputField& field = object.add<InputField>();
    field.placeholder = "Type your name";
    field.fontSize = 46;
    field.padding = 22;
    // The same limit nameEntryKeepsAsTyped measures against; the two must stay equal for its
    // answer to hold.
    field.characterLimit = kNameFieldCharacterLimit;
    // NewGame::start fills in the last player's name, so typing after a focus replaces it instead
    // of adding to it.
    field.selectAllOnFocus = true;
    return field;
}

SceneObject& addLoadingOverlay(Scene& scene) {
    // Sort order 100 puts it over the menu's canvas, which takes the default of 0. addCanvas has
    // already added the Panel, so the get calls below find one.
    SceneObject& overlay = addCanvas(scene, "canvasLoading", 100);
    overlay.get<Panel>()->background = kOverlayFill;
    // The campaign is on its way: nothing under the overlay may start another.
    overlay.get<Panel>()->modal = true;
    addText(scene, overlay, "txtLoading", "LOADING", UiRect::centred({900, 120}), kHeadingSize, kPhosphor)
        .bold = true;
    // Starts hidden; NewGame turns it on while it starts or loads a campaign, and off again when
    // it refuses.
    overlay.setActive(false);
    return overlay;
}

} // namespace

void addMainMenu(Scene& scene, GameContext& game) {
    SceneObject& canvas = addCanvas(scene, "Canvas");
    TextLabel& title = addText(scene, canvas, "txtTitle", "RADARLINE",
                               UiRect::at(kTopLeft, {kColumnX - 6, -60}, {kColumnWidth + 200, 130}),
                               kTitleSize, kPhosphor, HAlign::Left);
    title.bold = true;
    addText(scene, canvas, "txtSubtitle", "AIR DEFENCE COMMAND",
            UiRect::at(kTopLeft, {kColumnX, -186}, {kColumnWidth, 44}), kBodySize, kCaption, HAlign::Left);

    InputField& field = addNameField(scene, canvas);
    // Under the buttons, in the column's width and as many as three lines: a refused name or a save
    // that failed, with its reason, never runs over the scope or off the screen.
    TextLabel& message =
        addText(scene, canvas, widget_names::kMessageText, "",
                UiRect::at(kTopLeft, {kColumnX, -856}, {kColumnWidth, 96}), 26, kWarning, HAlign::Left);
    message.wrap = true;
    message.vAlign = VAlign::Top;

    // The side panel's sliders are to be tied after this behaviour is made, since NewGame::start
    // sets both volumes.
    SceneObject& manager = scene.create(object_names::kMenuManager);
    NewGame& menu = manager.add<NewGame>(game.state, game.settings.privacyPolicyAddress);
    menu.txtPlayerName = &field;
    menu.txtMessage = &message;
    menu.canvasLoading = &addLoadingOverlay(scene);

    // Sits on the field's own object and works on the same game state as NewGame, so the name
    // typed and the name the campaign uses meet there.
    EnterName& entry = field.owner().add<EnterName>(game.state);
    entry.txtPlayerName = &field;
    field.onValueChanged.bind(entry, &EnterName::UnosNovogImena, "UnosNovogImena");

    // The three buttons step down by 122 units (-500, -622, -744); at 98 high that leaves 24
    // between them. A taller button needs a larger step, and the message below has to move with
    // it.
    const Vec2 buttonSize{kColumnWidth, 98};
    addButton(scene, canvas, "btnNewGame", "NEW GAME", UiRect::at(kTopLeft, {kColumnX, -500}, buttonSize), 46)
        .onClick.bind(menu, &NewGame::newGame, "newGame");
    addButton(scene, canvas, "btnContinue", "CONTINUE", UiRect::at(kTopLeft, {kColumnX, -622}, buttonSize),
              46)
        .onClick.bind(menu, &NewGame::ContinueGame, "ContinueGame");
    addButton(scene, canvas, "btnInstructions", "INSTRUCTIONS",
              UiRect::at(kTopLeft, {kColumnX, -744}, buttonSize), 46)
        .onClick.bind(menu, &NewGame::Instruction, "Instruction");
    // The challenge's button sits in the side panel (addMenuSidePanel), so that the column below the
    // campaign's buttons stays free for the message.
    SceneObject& dailyHolder = scene.create(object_names::kDailyChallenge);
    DailyChallengeButton& daily = dailyHolder.add<DailyChallengeButton>(game);
    // Takes the overlay from the menu, so it must come after menu.canvasLoading is set above.
    daily.canvasLoading = menu.canvasLoading;
    daily.txtMessage = &message;
    // Anchored to the bottom left corner, unlike the column, which hangs from the top.
    Button& privacy = addButton(scene, canvas, "btnPrivacyPolicy", "PRIVACY POLICY",
                                UiRect::at({0, 0}, {kColumnX, 60}, {360, 64}), 28);
    privacy.onClick.bind(menu, &NewGame::PrivacyPolicy, "PrivacyPolicy");
}

} // namespace radarline::menu_parts
