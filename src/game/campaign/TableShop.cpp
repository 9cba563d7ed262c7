#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/BattleLayout.h"
#include "game/campaign/DialGauge.h"
#include "game/campaign/PinMisileSpeed.h"
#include "game/campaign/PinMissiles.h"
#include "game/campaign/PinRearmSpeed.h"
#include "game/campaign/RadarUpdate.h"
#include "game/campaign/RearmUpdate.h"
#include "game/campaign/RocketUpdate.h"
#include "game/campaign/ShopKeyLook.h"
#include "game/campaign/ShopReadout.h"
#include "game/campaign/TableParts.h"
#include "game/campaign/TableWidgets.h"
#include "game/campaign/buyRocket.h"
#include "game/campaign/pinRadarSpeed.h"

namespace radarline::table_parts {

namespace {

using namespace battle_layout;
using namespace table_widgets;

constexpr float kShopLeft = 420;
constexpr float kShopWidth = 900 - kShopLeft;
constexpr float kRowTop = 116;
constexpr float kRowHeight = 106;
constexpr float kRowGap = 6;
constexpr float kKey = 84;
constexpr float kMinusLeft = kShopWidth - 2 * kKey - 16;
// The gauge, then the row's texts in the room left before the keys: on a phone, where no text is drawn
// under 12 dp, "60 of 250 aboard" and the like need all of it.
constexpr float kGaugeWidth = 100;
constexpr float kTextLeft = kGaugeWidth + 8;
constexpr float kTextWidth = kMinusLeft - 8 - kTextLeft;
// Over the rows: the heading, and the rule of the shop's prices beside it.
constexpr float kShopHeadingWidth = 76;
// U+2212, the minus sign: as wide as the plus.
constexpr const char* kMinus = "\xE2\x88\x92";

struct ShopRow {
    int index;
    // The game-state field the item sells.
    float GameState::*field;
    // The row's object, which carries the item's behaviour and its click, and the gauge's needle.
    const char* object;
    const char* needle;
    const char* title;
    // What the row's figures read: the upgrade's effect and steps, or the missiles aboard.
    ShopReadout::Item readout;
    // The keys are "btn" + this + "Minus" / "Plus".
    const char* keys;
};

// Hands the row's behaviour and keys back for binding. The pointers own nothing.
template <typename Item> struct ShopItem {
    Item* item = nullptr;
    Button* minus = nullptr;
    Button* plus = nullptr;
};

// One row: the gauge, what the item does now in the battle's units and how far it is bought, and its
// minus and plus keys, sized for a thumb.
template <typename Item, typename Gauge>
ShopItem<Item> addItem(Scene& scene, GameState& state, SceneObject& block, const ShopRow& row,
                       const std::shared_ptr<const AudioClip>& click) {
    const float top = kRowTop + kRowHeight * static_cast<float>(row.index);
    const float height = kRowHeight - kRowGap;
    SceneObject& object = scene.create(row.object, &block);
    object.add<UiRect>(fromTopLeft(kShopLeft, top, kShopWidth, height));
    object.add<SoundSource>();

    SceneObject& needle = scene.create(row.needle, &object);
    needle.add<UiRect>(fromTopLeft(0, 0, kGaugeWidth, height));
    needle.add<DialGauge>();
    needle.add<Gauge>(state);

    const std::string name = row.object;
    addLabel(scene, object, "cap_" + name, row.title, fromTopLeft(kTextLeft, 6, kTextWidth, 32), 24,
             kPhosphor)
        .bold = true;
    ShopReadout& readout = object.add<ShopReadout>(state, row.readout);
    readout.txtEffect = &addLabel(scene, object, "eff_" + name, "",
                                  fromTopLeft(kTextLeft, 40, kTextWidth, 26), 19, kPhosphor);
    readout.txtSteps = &addLabel(scene, object, "cost_" + name, "",
                                 fromTopLeft(kTextLeft, 66, kTextWidth, 26), 19, kCaption);

    ShopItem<Item> parts;
    const float keyTop = (height - kKey) / 2;
    const std::string keys = std::string("btn") + row.keys;
    parts.minus =
        &addButton(scene, object, keys + "Minus", kMinus, fromTopLeft(kMinusLeft, keyTop, kKey, kKey), 56);
    parts.plus =
        &addButton(scene, object, keys + "Plus", "+", fromTopLeft(kShopWidth - kKey, keyTop, kKey, kKey), 56);
    parts.item = &object.add<Item>(state);
    parts.item->impact3 = click;

    // Dimmed when a press would be refused; pressed anyway, the key still clicks.
    parts.minus->deliverWhenUnusable = true;
    parts.plus->deliverWhenUnusable = true;
    const auto kind =
        row.field == &GameState::Ammo ? ShopKeyLook::Item::Missiles : ShopKeyLook::Item::Upgrade;
    ShopKeyLook& look = object.add<ShopKeyLook>(state, row.field, kind);
    look.btnPlus = parts.plus;
    look.btnMinus = parts.minus;
    return parts;
}

} // namespace

void addShop(Scene& scene, GameState& state, SceneObject& block,
             const std::shared_ptr<const AudioClip>& click) {
    addLabel(scene, block, "capShop", "SHOP", fromTopLeft(kShopLeft, 72, kShopHeadingWidth, 36), 28,
             kPhosphor)
        .bold = true;
    // On a phone, where it is drawn 12 dp high, the rule takes two lines beside the heading.
    addLabel(scene, block, "capShopRule", "every step 1000 W, sold back for 1000 W",
             fromTopLeft(kShopLeft + kShopHeadingWidth, 66, kShopWidth - kShopHeadingWidth, 48), 19, kCaption,
             HAlign::Right)
        .wrap = true;

    auto radar =
        addItem<RadarUpdate, pinRadarSpeed>(scene, state, block,
                                            {0, &GameState::RadarUpdate, "RadarUpdate", "pinRadarSpeed",
                                             "RADAR SPEED", ShopReadout::Item::RadarSpeed, "RadarSpeed"},
                                            click);
    radar.plus->onClick.bind(*radar.item, &RadarUpdate::RadarSpeedPlus, "RadarSpeedPlus");
    radar.minus->onClick.bind(*radar.item, &RadarUpdate::RadarSpeedMinus, "RadarSpeedMinus");

    auto rocket = addItem<RocketUpdate, PinMisileSpeed>(scene, state, block,
                                                        {1, &GameState::RocketUpdate, "RocketUpdate",
                                                         "PinMisileSpeed", "MISSILE SPEED",
                                                         ShopReadout::Item::MissileSpeed, "MissileSpeed"},
                                                        click);
    rocket.plus->onClick.bind(*rocket.item, &RocketUpdate::MissileSpeedPlus, "MissileSpeedPlus");
    rocket.minus->onClick.bind(*rocket.item, &RocketUpdate::MissileSpeedMinus, "MissileSpeedMinus");

    auto rearm =
        addItem<RearmUpdate, PinRearmSpeed>(scene, state, block,
                                            {2, &GameState::RearmUpdate, "RearmUpdate", "PinRearmSpeed",
                                             "REARM SPEED", ShopReadout::Item::RearmSpeed, "RearmSpeed"},
                                            click);
    rearm.plus->onClick.bind(*rearm.item, &RearmUpdate::RearmSpeedPlus, "RearmSpeedPlus");
    rearm.minus->onClick.bind(*rearm.item, &RearmUpdate::RearmSpeedMinus, "RearmSpeedMinus");

    auto missiles = addItem<buyRocket, PinMissiles>(scene, state, block,
                                                    {3, &GameState::Ammo, "buyRocket", "PinMissiles",
                                                     "MISSILES", ShopReadout::Item::Missiles, "Missiles"},
                                                    click);
    missiles.plus->onClick.bind(*missiles.item, &buyRocket::MissilesNumberPlus, "MissilesNumberPlus");
    missiles.minus->onClick.bind(*missiles.item, &buyRocket::MissilesNumberMinus, "MissilesNumberMinus");
}

} // namespace radarline::table_parts
