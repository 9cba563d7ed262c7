#pragma once

#include "app/bot/BotMoves.h"

#include <cstdint>
#include <map>
#include <optional>

namespace radarline {

// Plays one battle as a player would: follows the blips it sees, rolls the trackball to put the
// crosshair ahead of the nearest aircraft, fires when it is on, and rings the radar with flares when a
// missile closes in. Now and then it pauses, restarts or leaves for the menu, when the battle has those
// buttons, and on some days it stops defending, so that battles are lost too.
class BattlePilot {
public:
    explicit BattlePilot(BotMoves& moves) : moves_(moves) {}

    // A fresh battle: draws the day's plan.
    void begin();
    // One frame's worth of looking and acting.
    void act(std::int64_t frame);

private:
    struct Track {
        Vec2 at;
        Vec2 velocity;
        std::int64_t seen = 0;
    };

    void look(std::int64_t frame);
    std::optional<Vec2> chooseAim(std::int64_t frame) const;
    void steer(Vec2 crosshair, Vec2 aim);
    void defend(std::int64_t frame);
    bool pauseMoves(std::int64_t frame);
    void tryTheControlsWhilePaused(std::int64_t framesPaused);
    bool lookAwayAsTheDayEnds();
    bool pause();

    BotMoves& moves_;
    std::map<std::uint64_t, Track> aircraft_;
    std::map<std::uint64_t, Track> threats_;
    std::int64_t lastFlares_ = -1000;
    // The day's plan.
    bool careless_ = false;
    std::int64_t pauseAt_ = -1;
    std::int64_t resumeAt_ = -1;
    // How the pause comes: the pause button, the back key, or the player looking away.
    enum class PauseBy { Button, Back, FocusLoss } pauseBy_ = PauseBy::Button;
    enum class AfterPause { Resume, ResumeByBack, Restart, Menu } afterPause_ = AfterPause::Resume;
    bool paused_ = false;
    // Switches away from the game in the very frame the day runs out.
    bool lookAwayAtEnd_ = false;
    int strokeSpeed_ = 40;
};

} // namespace radarline
