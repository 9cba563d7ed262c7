#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/BattleLayout.h"
#include "game/campaign/DialGauge.h"
#include "game/campaign/ShopKeyLook.h"
#include "game/campaign/ShopReadout.h"
#include "game/campaign/TableParts.h"
#include "game/campaign/TableWidgetParts.h"
#include "game/campaign/UpgradeButton.h"
#include "game/campaign/UpgradeKinds.h"
#include "game/campaign/UpgradeNeedle.h"

#include <cstddef>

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

// One row: the gauge, what the item does now in the battle's units and how far it is bought, and its
// minus and plus keys, sized for a thumb. The row's object, which carries the item's behaviour and its
// clicks, is named after the button behaviour; the gauge's needle after its own.
void addItem(Scene& scene, GameState& state, SceneObject& block, std::size_t index, const UpgradeKind& kind,
             const std::shared_ptr<const AudioClip>& click) {
    const float top = kRowTop + kRowHeight * static_cast<float>(index);
    const float height = kRowHeight - kRowGap;
    SceneObject& object = scene.create(kind.buttonName, &block);
    object.add<UiRect>(fromTopLeft(kShopLeft, top, kShopWidth, height));
    object.add<SoundSource>();

    SceneObject& needle = scene.create(kind.needleName, &object);
    needle.add<UiRect>(fromTopLeft(0, 0, kGaugeWidth, height));
    needle.add<DialGauge>();
    needle.add<UpgradeNeedle>(state, kind);

    const std::string name = kind.buttonName;
    addLabel(scene, object, "cap_" + name, kind.title, fromTopLeft(kTextLeft, 6, kTextWidth, 32), 24,
             kPhosphor)
        .bold = true;
    ShopReadout& readout = object.add<ShopReadout>(state, kind.readout);
    readout.txtEffect = &addLabel(scene, object, "eff_" + name, "",
                                  fromTopLeft(kTextLeft, 40, kTextWidth, 26), 19, kPhosphor);
    readout.txtSteps = &addLabel(scene, object, "cost_" + name, "",
                                 fromTopLeft(kTextLeft, 66, kTextWidth, 26), 19, kCaption);

    const float keyTop = (height - kKey) / 2;
    const std::string keys = std::string("btn") + kind.keys;
    Button& minus =
        addButton(scene, object, keys + "Minus", kMinus, fromTopLeft(kMinusLeft, keyTop, kKey, kKey), 56);
    Button& plus =
        addButton(scene, object, keys + "Plus", "+", fromTopLeft(kShopWidth - kKey, keyTop, kKey, kKey), 56);
    UpgradeButton& item = object.add<UpgradeButton>(state, kind);
    item.impact3 = click;

    // Dimmed when a press would be refused; pressed anyway, the key still clicks.
    minus.deliverWhenUnusable = true;
    plus.deliverWhenUnusable = true;
    const auto look =
        kind.field == &GameState::Ammo ? ShopKeyLook::Item::Missiles : ShopKeyLook::Item::Upgrade;
    ShopKeyLook& keyLook = object.add<ShopKeyLook>(state, kind.field, look);
    keyLook.btnPlus = &plus;
    keyLook.btnMinus = &minus;

    plus.onClick.bind(item, &UpgradeButton::plus, kind.plusOperation);
    minus.onClick.bind(item, &UpgradeButton::minus, kind.minusOperation);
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

    for (std::size_t i = 0; i < kUpgradeKinds.size(); ++i) {
        addItem(scene, state, block, i, kUpgradeKinds[i], click);
    }
}

} // namespace radarline::table_parts
