#pragma once

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace radarline {

class TextLabel;
struct DailySubmission;
struct GameContext;

// The result of a daily challenge's battle: the points of the day, and what the board made of the run
// (its rank online; offline, that it is not ranked). MAIN MENU, or back, returns to the menu and to
// the campaign as it was.
class DailyResultScreen : public BehaviourOf<DailyResultScreen> {
public:
    explicit DailyResultScreen(GameContext& game) : game_(&game) {}

    TextLabel* txtDay = nullptr;
    TextLabel* txtPoints = nullptr;
    TextLabel* txtOutcome = nullptr;
    TextLabel* txtRank = nullptr;

    void start() override;
    void update() override;

    void BackToMenu();

    std::string_view typeName() const override { return "DailyResultScreen"; }
    void fields(FieldWalk& visit) override;

private:
    void submitted(const DailySubmission& answer);

    GameContext* game_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool sent_ = false;
};

} // namespace radarline
