/*
 * Checks the running game after each step and each frame, and keeps the first fault in failure_.
 * afterStep tests the state, the objects and the save files as they stand; afterFrame does so too
 * and also compares the state with before_, its copy from the end of the last frame, using the
 * clicks of the frame to explain changes. When the engine's load count changes, afterFrame calls
 * sceneChanged in place of those frame rules. The engine and state are held by pointer, so
 * relaunched must be called for a new run of the app before further checks.
 */
#include "app/bot/SoakChecks.h"

#include "engine/core/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "game/campaign/ContinuePrice.h"
#include "game/campaign/TableSave.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"
#include "game/state/GameStateFields.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace radarline {

namespace {

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The finite test is needed because an infinity equals its own floor.
bool whole(float v) {
    return std::isfinite(v) && std::floor(v) == v;
}

std::string number(double v) {
    std::string text = std::to_string(v);
    return text;
}

// Walks one behaviour's fields: numbers must be finite, references must be to objects of this scene.
class FieldCheck : public FieldVisitor {
public:
    // The object set and the fault text are held by reference and must outlive the visitor. One
    // visitor serves a whole pass: checkObjects sets owner and behaviour before each visit, since
    // the message is built from them.
    FieldCheck(const std::unordered_set<const SceneObject*>& scene, std::string& fault)
        : scene_(scene), fault_(fault) {}

    std::string_view behaviour;
    const SceneObject* owner = nullptr;

    void floatField(std::string_view name, float value) override { number(name, std::isfinite(value)); }
    void doubleField(std::string_view name, double value) override { number(name, std::isfinite(value)); }
    // Integers, flags and text have no value that is not finite, so they pass unchecked.
    void intField(std::string_view, long long) override {}
    void boolField(std::string_view, bool) override {}
    void textField(std::string_view, std::string_view) override {}
    void vectorField(std::string_view name, Vec3 value) override { number(name, finite(value)); }
    void referenceField(std::string_view name, const SceneObject* value) override {
        // A null reference is allowed. The pointer is only looked up in the set and never
        // followed, so one to a destroyed object can be reported too.
        if (value != nullptr && fault_.empty() && scene_.count(value) == 0) {
            fault_ = where(name) + " refers to an object that is not of this scene";
        }
    }

private:
    void number(std::string_view name, bool ok) {
        if (!ok && fault_.empty()) {
            fault_ = where(name) + " is not finite";
        }
    }
    std::string where(std::string_view name) const {
        std::string text = "field ";
        text.append(behaviour).append(".").append(name).append(" of '").append(owner->name()).append("'");
        return text;
    }

    const std::unordered_set<const SceneObject*>& scene_;
    std::string& fault_;
};

} // namespace

SoakChecks::SoakChecks(Engine& engine, const GameState& state, const std::filesystem::path& dataFolder)
    : engine_(&engine), state_(&state), saves_(dataFolder), before_(state) {
    // Files already on disk count as seen, so the first look does not take them for new saves.
    saves_.settle(state);
    // The ceiling is set once and survives relaunches: 250, or the starting stock when that is
    // larger, so a start with 400 missiles allows 400.
    mostMissiles_ = std::max(250.0f, state.Ammo);
}

// Forgets what belonged to the old app: its objects' addresses, its scene and its last state. The
// failure, the counters and the object count of each scene's first load are kept, so scenes of the
// new run are measured against those of the first.
void SoakChecks::relaunched(Engine& engine, const GameState& state) {
    engine_ = &engine;
    state_ = &state;
    sceneLoad_ = 0;
    // With no previous name, sceneChanged does not take the first scene for a way out of the
    // table.
    sceneName_.clear();
    seen_.clear();
    before_ = state;
    saves_.settle(state);
}

void SoakChecks::fail(std::string message) {
    if (!failure_) {
        failure_ = std::move(message);
    }
}

bool SoakChecks::killsMayCostPoints() const {
    // A kill's points are the level's coefficient times the speed over twice the size plus one: from
    // level 400 the coefficient, and from about level 275 the smallest sizes, turn them negative.
    const GameState& s = *state_;
    // At a size of -0.5 twice the size plus one is 0, and below that it is negative; hence the
    // bound.
    return s.KoefPoeni < 0 || s.BrzinaMin < 0 || std::min(s.VelicinaMin, s.VelicinaMax) <= -0.5f;
}

void SoakChecks::checkState() {
    const GameState& s = *state_;
    for (const GameStateField& field : gameStateFields()) {
        // The fields are of several types; the others are skipped, as only floats can be infinite
        // or not a number.
        if (const auto* member = std::get_if<float GameState::*>(&field.member)) {
            if (!std::isfinite(s.**member)) {
                fail("game state " + std::string(field.name) + " is " + number(s.**member));
                // Stops here because comparisons with a value that is not a number would make the
                // rules below misleading.
                return;
            }
        }
    }
    if (!(whole(s.Hits) && s.Hits >= 0) || !(whole(s.Miss) && s.Miss >= 0)) {
        fail("hits " + number(s.Hits) + " and misses " + number(s.Miss) + " must be whole and not negative");
    }
    if (!whole(s.Ammo) || s.Ammo < 0 || s.Ammo > mostMissiles_) {
        fail("missiles " + number(s.Ammo) + " must be whole, from 0 to " + number(mostMissiles_));
    }
    if (s.BrojRestarta < 0 || s.Level < 0) {
        fail("level " + std::to_string(s.Level) + " and restarts " + std::to_string(s.BrojRestarta) +
             " must not be negative");
    }
    if (s.Rate < 0 || s.Rate > 100) {
        fail("hit rate " + number(s.Rate) + " is outside 0 to 100");
    }
    // Once set it stays set, across relaunches too: a total that went negative can outlast the
    // settings that allowed it.
    negativeKillsSeen_ = negativeKillsSeen_ || killsMayCostPoints();
    if (!negativeKillsSeen_ && (s.Money < 0 || s.Points < 0 || s.LevelPoints < 0)) {
        fail("power " + number(s.Money) + ", points " + number(s.Points) + " and points of the day " +
             number(s.LevelPoints) + " went below 0 though no kill can cost points yet");
    }
}

void SoakChecks::checkObjects() {
    const Scene& scene = engine_->scene();
    for (const SceneObject* object : scene.objects()) {
        // All objects are gathered before any field is visited, so a reference to a later object
        // is found. The set only grows until the next scene change or relaunch: an object that has
        // since left still counts as one of this scene.
        seen_.insert(object);
    }
    std::string fault;
    FieldCheck check(seen_, fault);
    for (const SceneObject* object : scene.objects()) {
        if (&object->scene() != &scene) {
            fail("object '" + object->name() + "' belongs to another scene");
            return;
        }
        const Transform& t = object->transform();
        if (!finite(t.position()) || !finite(t.eulerAngles()) || !finite(t.localScale())) {
            fail("object '" + object->name() + "' has a position, rotation or scale that is not finite");
            return;
        }
        check.owner = object;
        for (const auto& component : object->components()) {
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) {
                check.behaviour = behaviour->typeName();
                behaviour->visitFields(check);
            }
        }
        // Read once all of the object's components are visited; the visitor has kept the first
        // fault among them.
        if (!fault.empty()) {
            fail(fault);
            return;
        }
    }
}

void SoakChecks::afterStep() {
    // Counted before the early return, as checkPause compares this number from frame to frame.
    ++steps_;
    if (failure_) {
        return;
    }
    checkState();
    checkObjects();
    // sceneName_ is updated only in afterFrame, so steps run between a load and that call still go
    // by the scene before.
    if (auto problem = saves_.look(*state_, sceneName_ != scene_names::kBattle)) {
        fail(*problem);
    }
}

// Remembers the notice while the table is up, because its label can no longer be read when
// sceneChanged judges the visit. An empty label is no notice.
void SoakChecks::noteSaveProblem() {
    const SceneObject* notice = engine_->scene().find(kSaveProblemLabel);
    const TextLabel* text = notice != nullptr ? notice->get<TextLabel>() : nullptr;
    if (text != nullptr && !text->text.empty()) {
        tableToldProblem_ = true;
        lastProblem_ = text->text;
    }
}

void SoakChecks::sceneChanged(const std::string& previous) {
    const Scene& scene = engine_->scene();
    // Judged before the flag is cleared below: when the table is loaded again from the table, one
    // visit ends and another begins in the same call.
    if (previous == scene_names::kTable) {
        // Every way out of the table saves: the file holds the campaign as it leaves, or the player was
        // told why it does not.
        if (!tableToldProblem_ && !saves_.holds(*state_)) {
            fail("the table was left without a save and without telling the player");
        }
        tablesWithProblem_ += tableToldProblem_ ? 1 : 0;
    }
    if (scene.name() == scene_names::kTable) {
        tableToldProblem_ = false;
    }
    // The pause snapshot holds objects of the old scene, so it must not be compared with the new
    // one.
    pausedAtLastFrame_ = false;
    seen_.clear();
    for (const SceneObject* object : scene.objects()) {
        seen_.insert(object);
    }
    // The builders make the same objects every time: more would be something left from before.
    const auto [it, first] = objectsAtStart_.emplace(scene.name(), scene.objects().size());
    // emplace leaves an existing count alone, so later loads are measured against the first: after
    // 120 objects, both 121 and 119 are faults.
    if (!first && it->second != scene.objects().size()) {
        fail("scene " + scene.name() + " starts with " + std::to_string(scene.objects().size()) +
             " objects, the first time with " + std::to_string(it->second));
    }
}

// Explains the change since before_ by the buttons clicked in this frame. Scenes other than the
// battle and the table have no rule here.
void SoakChecks::checkDeltas(const std::vector<std::string>& clicked) {
    const GameState& s = *state_;
    // Counts repeats: two presses of fire give 2, so a fall from 40 to 38 missiles passes and one
    // to 37 does not.
    auto clicks = [&](const char* name) {
        return static_cast<float>(std::count(clicked.begin(), clicked.end(), name));
    };
    const float ammoChange = s.Ammo - before_.Ammo;
    const float moneyChange = s.Money - before_.Money;
    const bool mayLose = negativeKillsSeen_;
    if (sceneName_ == scene_names::kBattle) {
        // A launch takes one missile and needs a press; nothing in a battle gives missiles back.
        if (ammoChange > 0 || ammoChange < -clicks(widget_names::kFireButton)) {
            fail("missiles went from " + number(before_.Ammo) + " to " + number(s.Ammo) +
                 " in one frame of battle");
        }
        // Kills pay; only a ring of flares costs, 1000 a press.
        if (!mayLose && s.Money < before_.Money - 1000 * clicks(widget_names::kFlaresButton)) {
            fail("power went from " + number(before_.Money) + " to " + number(s.Money) +
                 " in one frame of battle");
        }
    } else if (sceneName_ == scene_names::kTable) {
        // The presses are netted: three of plus and one of minus make 20. The stock must move by
        // exactly that or not at all, since a press may have no effect.
        const float missilesBought = 10 * (clicks("btnMissilesPlus") - clicks("btnMissilesMinus"));
        if (ammoChange != 0 && ammoChange != missilesBought) {
            fail("missiles went from " + number(before_.Ammo) + " to " + number(s.Ammo) + " at the table");
        }
        float shopKeys = 0;
        for (const char* key :
             {"btnRadarSpeedPlus", "btnMissileSpeedPlus", "btnRearmSpeedPlus", "btnMissilesPlus",
              "btnRadarSpeedMinus", "btnMissileSpeedMinus", "btnRearmSpeedMinus", "btnMissilesMinus"}) {
            shopKeys += clicks(key);
        }
        const bool paid = clicks(widget_names::kPayButton) > 0;
        // Priced from the power before the frame, because paying has already changed the current
        // one.
        const float price = static_cast<float>(continuePrice(before_.Money));
        // Worked out as the game does, in floats: far up, a thousand is rounded to the power's own steps.
        const bool shopChange =
            shopKeys > 0 && (s.Money == before_.Money - 1000 || s.Money == before_.Money + 1000);
        // One step of 1000 or one payment must explain the whole change. From 5000, a shop key
        // allows 4000 or 6000, and the pay button allows 5000 less its price.
        if (moneyChange != 0 && !shopChange && !(paid && s.Money == before_.Money - price)) {
            fail("power went from " + number(before_.Money) + " to " + number(s.Money) + " at the table");
        }
        // Only crossing below 0 is a fault; power that was negative before the frame may stay so.
        if (s.Money < 0 && before_.Money >= 0) {
            fail("the table spent power it did not have: " + number(s.Money));
        }
    }
}

// Lists the objects in scene order, which checkPause relies on to compare two lists place by
// place.
std::vector<SoakChecks::Placement> SoakChecks::placements() const {
    std::vector<Placement> out;
    for (const SceneObject* object : engine_->scene().objects()) {
        // The floating points label rises a step every frame, paused or not: a look, not the battle.
        if (object->name() == object_names::kPointsCaption) {
            continue;
        }
        const Transform& t = object->transform();
        out.push_back({object, t.position(), t.rotation(), t.localScale(), object->isLive()});
    }
    return out;
}

// Compares two frames in a row that both end with the panel up. The first paused frame only takes
// the snapshot, since the battle may have moved before the panel came.
void SoakChecks::checkPause() {
    // A frame that begins and ends with the pause panel up is a paused one: the battle stands still.
    const bool paused =
        sceneName_ == scene_names::kBattle && engine_->scene().find(object_names::kPausePanel) != nullptr;
    std::vector<Placement> now;
    if (paused) {
        now = placements();
    }
    if (paused && pausedAtLastFrame_) {
        // Stops at the first difference or at the end of the shorter list. If the last of three
        // objects goes, `is` reaches the end with nothing differing, and the sizes 2 and 3 show
        // the loss.
        const auto [was, is] =
            std::mismatch(pausedPlacements_.begin(), pausedPlacements_.end(), now.begin(), now.end());
        // Tested first because steps that ran would also explain any of the changes below.
        if (steps_ != stepsAtLastFrame_) {
            fail("the battle ran " + std::to_string(steps_ - stepsAtLastFrame_) + " steps while paused");
        } else if (!(*state_ == before_)) {
            // before_ is still the last frame's state here, as afterFrame renews it after this
            // call.
            fail("the game state changed while the battle was paused");
        } else if (is != now.end()) {
            // Past the end of the old list, or a different object in the same place, is reported
            // as made; the same object with other values was moved, turned or shown.
            const bool made = was == pausedPlacements_.end() || was->object != is->object;
            fail("'" + is->object->name() + "' was " + (made ? "made" : "moved, turned or shown") +
                 " while the battle was paused");
        } else if (now.size() != pausedPlacements_.size()) {
            fail("objects went away while the battle was paused");
        }
    }
    pausedAtLastFrame_ = paused;
    pausedPlacements_ = std::move(now);
    stepsAtLastFrame_ = steps_;
}

void SoakChecks::afterFrame(const std::vector<std::string>& clicked) {
    if (failure_ || !engine_->hasActiveScene()) {
        return;
    }
    const Scene& scene = engine_->scene();
    // The load count is compared and not the name, so a scene loaded again under its own name is
    // noticed.
    if (engine_->sceneLoads() != sceneLoad_) {
        // Copied first, since sceneName_ is overwritten before sceneChanged needs the old name.
        const std::string previous = sceneName_;
        sceneLoad_ = engine_->sceneLoads();
        sceneName_ = scene.name();
        // The load frame is 0 and the next 1, so checkDeltas first runs on frame 2, against a
        // state taken after the behaviours started.
        framesInScene_ = 0;
        sceneChanged(previous);
    } else {
        ++framesInScene_;
        // The frame after a load starts the new scene's behaviours, which may load the save: no rule of
        // a frame holds across it.
        if (framesInScene_ > 1) {
            checkDeltas(clicked);
        }
        if (sceneName_ == scene_names::kTable) {
            noteSaveProblem();
        }
        checkPause();
    }
    // Repeated here because a frame can pass without a step, as in a pause, and afterStep would
    // then have checked nothing.
    checkState();
    checkObjects();
    if (auto problem = saves_.look(*state_, sceneName_ != scene_names::kBattle)) {
        fail(*problem);
    }
    // Must come last: checkDeltas and checkPause need the state of the frame before.
    before_ = *state_;
}

} // namespace radarline
