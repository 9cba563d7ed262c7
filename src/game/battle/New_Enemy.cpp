/*
 * Runs a battle's clock, counters and supply of aircraft. start readies the shared GameState,
 * camera and sliders and draws the first pause; after that, fixedUpdate refreshes the warning and
 * the labels, runs the time down to the change of scene, and counts steps until the next aircraft
 * is due. setSentKinds supplies the kinds and their templates, matched by index, from which
 * spawnAircraft picks.
 */
#include "game/battle/New_Enemy.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/BitCast.h"
#include "engine/util/NumberFormat.h"
#include "game/battle/CameraFit.h"
#include "game/battle/SpawnTable.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"

#include <cstdint>
#include <utility>

namespace radarline {

void New_Enemy::fields(FieldWalk& visit) {
    // sentKinds needs at least as many entries as enemyPrefabs, since one index reads both.
    for (std::size_t i = 0; i < enemyPrefabs.size(); ++i) {
        visit(sentKinds[i]->templateField, enemyPrefabs[i]);
    }
    visit("txtHits", txtHits);
    visit("txtMiss", txtMiss);
    visit("txtAmmo", txtAmmo);
    visit("txtTime", txtTime);
    visit("txtPoints", txtPoints);
    visit("txtToday", txtToday);
    visit("txtLevel", txtLevel);
    visit("txtMoney", txtMoney);
    visit("canvasBonus", canvasBonus);
    visit("sldMusic", sldMusic);
    visit("sldSF", sldSF);
    visit("imgWarning", imgWarning);
    visit("glavnaKamera", glavnaKamera);
    visit("Vreme", Vreme);
    visit("TrajanjeNivoa", TrajanjeNivoa);
    visit("Pauza", Pauza);
    visit("trajanjePauze", trajanjePauze);
}

void New_Enemy::setSentKinds(SentAircraftKinds kinds, std::vector<SceneObject*> templates) {
    sentKinds = kinds;
    enemyPrefabs = std::move(templates);
}

float New_Enemy::drawSpawnPause() {
    return engine().random().range(state_->trajanjePauzeMin, state_->trajanjePauzeMax);
}

void New_Enemy::start() {
    GameState& s = *state_;
    // Level 50 gives 350: the factor drops by one with each level.
    s.KoefPoeni = static_cast<float>(400 - s.Level);

    const Screen& screen = engine().screen();
    if (glavnaKamera != nullptr) {
        glavnaKamera->orthographicSize = battleOrthographicSize(screen.width, screen.height);
    }
    trajanjePauze = drawSpawnPause();
    // Landscape with the device turned counter-clockwise from portrait.
    engine().screen().orientation = ScreenOrientation::LandscapeLeft;
    s.Missiles0 = false;
    s.GameOver = false;
    if (sldSF != nullptr) {
        sldSF->setValue(s.sldSFVol);
    }
    if (sldMusic != nullptr) {
        sldMusic->setValue(s.sldMusicVol);
    }
}

void New_Enemy::showCount(TextLabel* label, CountLabel which, float value) {
    if (label == nullptr) {
        return;
    }
    const NumberLocale& numbers = engine().numbers();
    // One remembered entry per label; its value is compared by bits below, so even a NaN matches
    // itself.
    ShownCount& shown = shown_[which];
    // The same value in the same characters formats the same; the label's own text is compared too, in
    // case anything else wrote to it since.
    if (shown.valid && bitCast<std::uint32_t>(shown.value) == bitCast<std::uint32_t>(value) &&
        shown.locale == numbers && label->text == shown.text) {
        return;
    }
    label->text = formatN0(value, numbers);
    shown.value = value;
    shown.locale = numbers;
    shown.text = label->text;
    shown.valid = true;
}

void New_Enemy::fixedUpdate() {
    GameState& s = *state_;

    if (imgWarning != nullptr) {
        // One object of either kind is enough. The search is by name, so the names must match
        // those the copies carry.
        const bool threat = scene().find(object_names::kEnemyMissileCopy) != nullptr ||
                            scene().find(object_names::kJammingPulseCopy) != nullptr;
        imgWarning->setActive(threat);
    }

    showCount(txtHits, kHitsLabel, s.Hits);
    showCount(txtMiss, kMissLabel, s.Miss);
    showCount(txtAmmo, kAmmoLabel, s.Ammo);
    showCount(txtPoints, kPointsLabel, s.Points);
    showCount(txtToday, kTodayLabel, s.LevelPoints);
    showCount(txtLevel, kLevelLabel, static_cast<float>(s.Level));
    showCount(txtMoney, kMoneyLabel, s.Money);

    // 3 hits and 1 miss give 75; with neither yet, the rate is 100 and the division by zero is
    // avoided.
    s.Rate = s.Hits + s.Miss > 0 ? s.Hits / (s.Hits + s.Miss) * 100 : 100;

    if (Vreme > 0) {
        Vreme -= engine().clock().deltaTime();
        if (txtTime != nullptr) {
            txtTime->text = formatN2(Vreme, engine().numbers());
        }
    }
    // Tested apart from the countdown, so the step that crosses zero shows 0 and asks for the next
    // scene at once.
    if (Vreme <= 0) {
        Vreme = 0;
        if (txtTime != nullptr) {
            txtTime->text = formatN2(Vreme, engine().numbers());
        }
        engine().loadScene(scene_names::kTable);
    }

    ++Pauza;
    // Pauza counts fixed steps, not seconds: a pause of 50.5 is over on the 51st. No aircraft goes
    // out until Vreme has fallen below TrajanjeNivoa.
    if (static_cast<float>(Pauza) > trajanjePauze && Vreme < TrajanjeNivoa) {
        spawnAircraft();
        Pauza = 0;
        trajanjePauze = drawSpawnPause();
    }
}

void New_Enemy::spawnAircraft() {
    // Drawn before the empty check, so a number is used up even when nothing can be sent.
    const int draw = engine().random().range(1, spawnDrawBound(sentKinds, state_->Level));
    if (enemyPrefabs.empty()) {
        return; // a battle built without its templates sends nothing
    }
    // A null template makes this draw send nothing, and the caller still starts a new pause.
    SceneObject* chosen = enemyPrefabs[sentKindForDraw(sentKinds, draw)];
    if (chosen != nullptr) {
        scene().instantiate(*chosen);
    }
}

} // namespace radarline
