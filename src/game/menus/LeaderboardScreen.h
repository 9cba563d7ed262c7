#pragma once

#include "engine/platform/GameServices.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace radarline {

class TextLabel;

// Draws the game-services client's leaderboard screen in the game's look, for a client that has none
// of its own: shown while the client says it is open, with the best scores, best first.
class LeaderboardScreen : public BehaviourOf<LeaderboardScreen> {
public:
    explicit LeaderboardScreen(GameServices* services) : services_(services) {}

    SceneObject* canvas = nullptr;
    TextLabel* txtTitle = nullptr;
    TextLabel* txtSignedIn = nullptr;
    std::vector<TextLabel*> txtNames;
    std::vector<TextLabel*> txtScores;
    // Switch between the client's boards (shown when it has more than one), one per board.
    std::vector<SceneObject*> boardButtons;
    // WATCH on each line of a board whose runs can be watched.
    std::vector<SceneObject*> watchButtons;
    // Given a run's recording once it has come, to show it; told why when it cannot be. None: the
    // runner cannot show runs, and no WATCH shows.
    std::function<void(const std::string& player, const std::string& recording,
                       std::function<void(std::string)> failed)>
        onWatch;

    void update() override;
    void Close();
    // The client's board `index` (of the view's boards).
    void showBoard(std::size_t index);
    // The run of line `row`, when it has one to watch.
    void watch(std::size_t row);
    // The client says its screen is open.
    bool isOpen() const;

    std::string_view typeName() const override { return "LeaderboardScreen"; }
    void fields(FieldWalk& visit) override;

private:
    GameServices* services_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // What WATCH could not fetch or show, shown until another board is opened.
    std::string watchTrouble_;
};

} // namespace radarline
