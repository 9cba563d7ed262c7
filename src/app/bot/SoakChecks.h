#pragma once

#include "app/bot/SaveWatch.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "game/state/GameState.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace radarline {

class Engine;
class Scene;
class SceneObject;

// What must hold however the game is played, checked after every fixed step and every frame:
// - every number of the game state, and every position, rotation, scale and behaviour field of every
//   object, is finite;
// - the counters are never negative and stay whole; missiles and power change only in the ways the
//   rules allow, each tied to the press that pays for it;
// - every save reads back as the game state it was taken from (SaveWatch), and a table left without a
//   save told the player why;
// - a paused battle stands still: no step runs, the game state holds, and no object is made, moved,
//   turned, scaled, shown or hidden, whatever is pressed or dragged under the pause panel;
// - nothing refers to an object of another scene, and each scene starts with the same objects every
//   time it is loaded.
// The first fault found is kept; the run stops on it.
class SoakChecks {
public:
    SoakChecks(Engine& engine, const GameState& state, const std::filesystem::path& dataFolder);

    void afterStep();
    // `clicked`: the buttons the bot clicked this frame.
    void afterFrame(const std::vector<std::string>& clicked);
    // A fresh run of the app: its engine and state, with the files as they are now.
    void relaunched(Engine& engine, const GameState& state);
    // The campaign's files were written by someone other than the game (a campaign set up ahead).
    void filesChangedOutside() { saves_.settle(*state_); }

    const std::optional<std::string>& failure() const { return failure_; }
    std::int64_t saves() const { return saves_.saves(); }
    std::int64_t tablesWithSaveProblem() const { return tablesWithProblem_; }
    const std::string& lastSaveProblem() const { return lastProblem_; }
    std::int64_t fixedSteps() const { return steps_; }

private:
    void fail(std::string message);
    void checkState();
    void checkObjects();
    void checkDeltas(const std::vector<std::string>& clicked);
    void checkPause();
    // Where every object of the scene stands, to tell a paused battle that moved.
    struct Placement {
        const SceneObject* object = nullptr;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool live = false;
        bool operator==(const Placement&) const = default;
    };
    std::vector<Placement> placements() const;
    void sceneChanged(const std::string& previous);
    void noteSaveProblem();
    bool killsMayCostPoints() const;

    Engine* engine_;
    const GameState* state_;
    SaveWatch saves_;
    std::optional<std::string> failure_;
    std::int64_t steps_ = 0;

    // The scene being watched, by address and name, and what its objects have been.
    std::uint64_t sceneLoad_ = 0;
    std::string sceneName_;
    int framesInScene_ = 0;
    std::unordered_set<const SceneObject*> seen_;
    std::map<std::string, std::size_t> objectsAtStart_;

    GameState before_;
    float mostMissiles_ = 250;
    bool negativeKillsSeen_ = false;
    bool pausedAtLastFrame_ = false;
    std::int64_t stepsAtLastFrame_ = 0;
    std::vector<Placement> pausedPlacements_;
    bool tableToldProblem_ = false;
    std::int64_t tablesWithProblem_ = 0;
    std::string lastProblem_;
};

} // namespace radarline
