/*
 * Builds the table's quit and next-level buttons and the prompts that lie over it, and binds their
 * keys to the behaviours that answer them. Widgets are made first and joined by raw pointers, so
 * the objects have to stay in the scene as long as the behaviours that point to them. addPrompts
 * is the way in: it needs the canvas, the block and the Poeni already made, and hands the finished
 * prompts to behaviours created before them. Creation order is also drawing order, later over
 * earlier.
 */
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/BattleLayout.h"
#include "game/campaign/CancePayW.h"
#include "game/campaign/CancelWatchAds.h"
#include "game/campaign/CancelWatchAdsMissiles.h"
#include "game/campaign/NextDayKeyLook.h"
#include "game/campaign/Poeni.h"
#include "game/campaign/Quit.h"
#include "game/campaign/RateNow.h"
#include "game/campaign/RestartScene.h"
#include "game/campaign/TableParts.h"
#include "game/campaign/TableWidgetParts.h"
#include "game/campaign/UsePowertoPlay.h"
#include "game/names/WidgetNames.h"

namespace radarline::table_parts {

namespace {

using namespace battle_layout;
using namespace table_widgets;

constexpr Vec2 kPromptSize{720, 400};
constexpr Vec2 kPromptKey{290, 90};

enum class KeySide { Left, Right };

// Anchors a key to the prompt's bottom left or bottom right corner, with the inset mirrored by its
// sign. In a prompt 720 wide, two keys of 290 with 40 outside each leave 720 - 80 - 580 = 60
// between them, so a wider key or inset eats into that gap.
UiRect promptKey(KeySide side) {
    const bool left = side == KeySide::Left;
    return UiRect::at({left ? 0.0f : 1.0f, 0}, {left ? 40.0f : -40.0f, 36}, kPromptKey);
}

// The title hangs 28 below the prompt's top edge and is 50 high, so the caller's own texts have
// the room from 78 downwards.
TextLabel& promptTitle(Scene& scene, SceneObject& prompt, const std::string& name, const std::string& text,
                       Color color) {
    TextLabel& title = addLabel(scene, prompt, name, text, UiRect::at({0.5f, 1}, {0, -28}, {660, 50}), 40,
                                color, HAlign::Centre);
    title.bold = true;
    return title;
}

// After a lost battle: fight the same day again for a price in power. There is nothing else on offer,
// so the prompt has only the pay and close keys.
UsePowertoPlay& addContinuePrompt(Scene& scene, GameState& state, SceneObject& canvas, RestartScene& next) {
    SceneObject& prompt = addPrompt(scene, canvas, widget_names::kContinuePrompt, kPromptSize);
    promptTitle(scene, prompt, "capContinue", "BATTLE LOST", kWarning);
    TextLabel& price = addLabel(scene, prompt, "txtPaytoPlay", "",
                                UiRect::at({0.5f, 1}, {0, -92}, {660, 110}), 36, kPhosphor, HAlign::Centre);
    TextLabel& shortage = addLabel(scene, prompt, widget_names::kShortageLabel, "",
                                   UiRect::at({0.5f, 1}, {0, -206}, {660, 40}), 28, kWarning, HAlign::Centre);

    Button& pay = addButton(scene, prompt, widget_names::kPayButton, "PAY", promptKey(KeySide::Left), 40);
    UsePowertoPlay& use = pay.owner().add<UsePowertoPlay>(state);
    // Both keys close the one prompt the next-level button opens.
    use.canvasPower = &prompt;
    // The two empty labels go to different behaviours: the shortage line to the pay key's, the
    // price to the next-level button's.
    use.txtPower = &shortage;
    pay.onClick.bind(use, &UsePowertoPlay::UsePower, "UsePower");

    Button& close =
        addButton(scene, prompt, widget_names::kClosePayButton, "CLOSE", promptKey(KeySide::Right), 40);
    CancePayW& cancel = close.owner().add<CancePayW>();
    cancel.canvasPay = &prompt;
    close.onClick.bind(cancel, &CancePayW::Close, "Close");

    // The next-level behaviour exists before this prompt does, so its pointers are filled in here.
    next.canvasContinue = &prompt;
    next.txtPaytoPlay = &price;
    return use;
}

// The two bonus offers stay in the scene, hidden: nothing shows them, and their offers (watching an
// advertisement) do not exist in this game. Their close keys work should a scene ever show them.
SceneObject& addBonusOffers(Scene& scene, GameState& state, SceneObject& canvas, Poeni& poeni) {
    // This prompt has three holders: its own close behaviour, the Poeni and, through the return
    // value, the next-level behaviour. The missiles prompt below is handed to its close behaviour
    // alone.
    SceneObject& bonus = addPrompt(scene, canvas, "canvaBonus", kPromptSize);
    promptTitle(scene, bonus, "capBonus", "BONUS", kPhosphor);
    poeni.txtBonus = &addLabel(scene, bonus, "txtBonus", "", UiRect::at({0.5f, 1}, {0, -100}, {660, 100}), 32,
                               kPhosphor, HAlign::Centre);
    Button& cancel = addButton(scene, bonus, "btnCancelBonus", "CLOSE", promptKey(KeySide::Right), 40);
    CancelWatchAds& closeBonus = cancel.owner().add<CancelWatchAds>(state);
    closeBonus.canvasBonus = &bonus;
    cancel.onClick.bind(closeBonus, &CancelWatchAds::CancelWatch, "CancelWatch");
    poeni.canvaBonus = &bonus;

    SceneObject& missiles = addPrompt(scene, canvas, "canvasBonusMissiles", kPromptSize);
    promptTitle(scene, missiles, "capBonusMissiles", "MISSILES", kPhosphor);
    Button& cancelMissiles =
        addButton(scene, missiles, "btnCancelBonusMissiles", "CLOSE", promptKey(KeySide::Right), 40);
    CancelWatchAdsMissiles& closeMissiles = cancelMissiles.owner().add<CancelWatchAdsMissiles>(state);
    closeMissiles.canvasBonus = &missiles;
    cancelMissiles.onClick.bind(closeMissiles, &CancelWatchAdsMissiles::CancelWatchMissiles,
                                "CancelWatchMissiles");
    return bonus;
}

void addRatingPrompt(Scene& scene, SceneObject& canvas, Poeni& poeni) {
    SceneObject& prompt = addPrompt(scene, canvas, widget_names::kRatePrompt, kPromptSize);
    promptTitle(scene, prompt, "capRate", "ENJOYING RADARLINE?", kPhosphor);
    addLabel(scene, prompt, "txtRate", "A rating in the store helps\nthe game find new players.",
             UiRect::at({0.5f, 1}, {0, -96}, {660, 110}), 32, kCaption, HAlign::Centre);
    // The behaviour sits on the prompt and not on a key, because both keys are bound to this one
    // instance: one to Rate, the other to CancelRate.
    RateNow& rate = prompt.add<RateNow>();
    rate.canvasRate = &prompt;
    Button& now =
        addButton(scene, prompt, widget_names::kRateNowButton, "RATE NOW", promptKey(KeySide::Left), 40);
    now.onClick.bind(rate, &RateNow::Rate, "Rate");
    Button& later =
        addButton(scene, prompt, widget_names::kRateLaterButton, "LATER", promptKey(KeySide::Right), 40);
    later.onClick.bind(rate, &RateNow::CancelRate, "CancelRate");
    poeni.canvaRate = &prompt;
}

// Stretched over the canvas and modal, so it covers the table whatever the screen's width. The
// escaped bytes are the UTF-8 ellipsis; a hex escape swallows each hex digit after it, so text
// added behind them needs a string literal of its own.
SceneObject& addLoadingOverlay(Scene& scene, SceneObject& canvas) {
    SceneObject& loading = scene.create("canvasLoading", &canvas);
    loading.add<UiRect>(UiRect::stretched());
    Panel& overlay = loading.add<Panel>();
    overlay.background = kGlass;
    overlay.modal = true;
    addLabel(scene, loading, "txtLoading", "LOADING\xE2\x80\xA6", UiRect::centred({600, 80}), 48, kPhosphor,
             HAlign::Centre)
        .bold = true;
    // Hidden until a behaviour holding the returned object activates it; the label is its child
    // and goes with it.
    loading.setActive(false);
    return loading;
}

} // namespace

// Both table.block and table.canvas are dereferenced unchecked, so the table has to come from
// addCanvas. The buttons belong to the block and move with the results and the shop; the prompts
// belong to the canvas.
void addPrompts(Scene& scene, GameState& state, const TableCanvas& table, Poeni& poeni,
                const std::shared_ptr<const AudioClip>& click) {
    SceneObject& block = *table.block;
    SceneObject& canvas = *table.canvas;

    // The left edge at 900 - 160 = 740 puts the key's right edge on the block's own.
    Button& quit =
        addButton(scene, block, widget_names::kQuitButton, "QUIT", fromTopLeft(900 - 160, 0, 160, 60), 30);
    quit.owner().add<SoundSource>();
    Quit& quitter = quit.owner().add<Quit>(state);
    quitter.impact3 = click;
    quit.onClick.bind(quitter, &Quit::QuitApp, "QuitApp");

    // Fills the block's lower right corner: 420 + 480 = 900 and 550 + 90 = 640. The last shop row
    // ends at 116 + 3 * 106 + 100 = 534, which leaves 16 above this button.
    Button& next =
        addButton(scene, block, widget_names::kNextDayButton, "NEXT DAY", fromTopLeft(420, 550, 480, 90), 44);
    next.owner().add<SoundSource>();
    RestartScene& restart = next.owner().add<RestartScene>(state);
    restart.impact3 = click;
    next.onClick.bind(restart, &RestartScene::restartScene, "restartScene");
    // Pressed while the tally runs, it still clicks.
    next.deliverWhenUnusable = true;
    next.owner().add<NextDayKeyLook>(state).btnNextLevel = &next;

    // Prompts after the table's own widgets, so they lie over them; the loading overlay over everything.
    SceneObject& bonus = addBonusOffers(scene, state, canvas, poeni);
    restart.canvaBonus = &bonus;
    addRatingPrompt(scene, canvas, poeni);
    UsePowertoPlay& pay = addContinuePrompt(scene, state, canvas, restart);
    SceneObject& loading = addLoadingOverlay(scene, canvas);
    // One overlay serves both ways out of the table, the next-level button and the paid replay, so
    // both behaviours get the same object.
    restart.canvasLoading = &loading;
    pay.canvasLoading = &loading;
}

} // namespace radarline::table_parts
