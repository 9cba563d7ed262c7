#pragma once

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "proof/WatchedRun.h"

#include <memory>
#include <string>

namespace radarline {

// A recorded run shown in the game's window in place of the game: each frame the window shows plays
// the recorded frames its real time holds (the speed it was played at) or kFast times as many, and
// the battle, drawn on the recording's screen, is scaled to the window whatever its size. Space, F or a tap
// switches the speed; back (Escape) ends the watch, and so does a tap once the run is over.
class WindowWatch {
public:
    static constexpr int kFast = 4;

    WindowWatch(std::unique_ptr<WatchedRun> run, std::string player);

    // One frame of the window: the player's input to it, the window's screen, the frame's real length,
    // and the list to draw.
    void frame(const Input& input, const Screen& window, float seconds, DrawList& draw);
    // The player has asked to go back to the game.
    bool over() const { return over_; }
    bool fast() const { return fast_; }
    const WatchedRun& run() const { return *run_; }
    const std::string& player() const { return player_; }

private:
    std::unique_ptr<WatchedRun> run_;
    std::string player_;
    DrawList battle_;
    bool fast_ = false;
    bool over_ = false;
};

} // namespace radarline
