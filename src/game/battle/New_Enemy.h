#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/util/NumberFormat.h"
#include "game/battle/AircraftKindRow.h"
#include "game/state/GameState.h"

#include <array>
#include <string>
#include <vector>

namespace radarline {

class Camera;
class Slider;
class TextLabel;

// The battle director: fits the camera, runs the level timer and the head-up display, and sends in the
// aircraft, more kinds as the levels go by. It lives as long as the battle scene.
class New_Enemy : public BehaviourOf<New_Enemy> {
public:
    explicit New_Enemy(GameState& state) : state_(&state) {}

    // The kinds the battle sends and their templates, one each, handed over by the builder that makes
    // the templates (the enemies sit above the battle, which names no kind); the dumps show each
    // template under its row's template field (enemyPrefabFighter ... enemyPrefabInvisible).
    void setSentKinds(SentAircraftKinds kinds, std::vector<SceneObject*> templates);
    SentAircraftKinds sentKinds;
    std::vector<SceneObject*> enemyPrefabs;
    TextLabel* txtHits = nullptr;
    TextLabel* txtMiss = nullptr;
    TextLabel* txtAmmo = nullptr;
    TextLabel* txtTime = nullptr;
    TextLabel* txtPoints = nullptr;
    // The points won today (LevelPoints), beside the campaign's total.
    TextLabel* txtToday = nullptr;
    TextLabel* txtLevel = nullptr;
    TextLabel* txtMoney = nullptr;
    SceneObject* canvasBonus = nullptr;
    Slider* sldMusic = nullptr;
    Slider* sldSF = nullptr;
    SceneObject* imgWarning = nullptr;
    Camera* glavnaKamera = nullptr;

    void start() override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "New_Enemy"; }
    void fields(FieldWalk& visit) override;

    float vremeLeft() const { return Vreme; }
    float currentSpawnPause() const { return trajanjePauze; }
    int stepsSinceSpawn() const { return Pauza; }

private:
    // What a count label was last given, so that an unchanged count is not formatted again each step.
    struct ShownCount {
        float value = 0;
        NumberLocale locale;
        std::string text;
        bool valid = false;
    };
    enum CountLabel {
        kHitsLabel,
        kMissLabel,
        kAmmoLabel,
        kPointsLabel,
        kTodayLabel,
        kLevelLabel,
        kMoneyLabel,
        kCountLabels
    };

    float drawSpawnPause();
    void spawnAircraft();
    void showCount(TextLabel* label, CountLabel which, float value);

    GameState* state_;
    float Vreme = 60;
    float TrajanjeNivoa = 60;
    int Pauza = 0;
    float trajanjePauze = 150;
    std::array<ShownCount, kCountLabels> shown_{};
};

} // namespace radarline
