/*
 * Runs one window frame of a watched recording: input settles whether to leave or switch speed,
 * the run advances by the scaled time into battle_, and that picture is fitted into the window's
 * list with a status line on top. The caller polls over() to learn when to stop; frame itself
 * still advances and draws after that is set.
 */
#include "app/WindowWatch.h"

#include "engine/render/DrawListFit.h"

#include <algorithm>
#include <utility>

namespace radarline {

namespace {

bool speedAsked(const Input& input) {
    const auto& keys = input.keysDown();
    return std::any_of(keys.begin(), keys.end(), [](const std::string& key) {
        return key == "key:Space" || key == "key:F" || key == "pad:a";
    });
}

// Counts just touches that begin in this frame, so a finger held down does not flip the speed
// again and again.
bool tapped(const Input& input) {
    const auto& touches = input.touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

} // namespace

WindowWatch::WindowWatch(std::unique_ptr<WatchedRun> run, std::string player)
    : run_(std::move(run)), player_(std::move(player)) {}

void WindowWatch::frame(const Input& input, const Screen& window, float seconds, DrawList& draw) {
    // Leaving is tested first, so the tap that ends a finished run does not switch the speed as
    // well.
    if (input.backPressed() || (run_->finished() && tapped(input))) {
        over_ = true;
    } else if (speedAsked(input) || tapped(input)) {
        fast_ = !fast_;
    }
    // A frame of 0.016 s advances the run by 0.064 s when fast.
    run_->advance(fast_ ? seconds * kFast : seconds, &battle_);

    const auto width = static_cast<float>(window.width);
    const auto height = static_cast<float>(window.height);
    draw.clearAll();
    draw.clear = Color{0, 0, 0, 255};
    appendFitted(
        battle_,
        DrawFit::of(static_cast<float>(run_->width()), static_cast<float>(run_->height()), width, height),
        draw);
    // A line along the top says whose run this is and how to leave it, over the battle.
    std::string line = "WATCHING " + player_ + "  -  ";
    // Asked again after the advance, so the closing text can appear in the very frame the run
    // ends, while a tap leaves from the next frame on.
    if (run_->finished()) {
        const auto points = run_->points();
        line += (points ? std::to_string(*points) + " POINTS" : std::string("THE RECORDING ENDS")) +
                "  -  TAP OR ESC: BACK";
    } else {
        // Shows the present speed first, then the one a tap would switch to.
        line += std::string(fast_ ? "4x" : "1x") + "  -  TAP OR SPACE: " + (fast_ ? "1x" : "4x") +
                "  -  ESC: BACK";
    }
    // At height 1080 the text is 36 high and the band 57.6; below 420 the floor of 14 keeps it
    // readable.
    const float size = std::max(14.0f, height / 30);
    DrawRect band;
    band.min = Vec2{0, height - size * 1.6f};
    band.max = Vec2{width, height};
    band.fill = Color{0, 0, 0, 170};
    draw.add(band);
    DrawText text;
    text.text = std::move(line);
    text.min = band.min;
    text.max = band.max;
    text.size = size;
    text.color = Color{120, 255, 140, 255};
    text.hAlign = HAlign::Centre;
    draw.add(std::move(text));
}

} // namespace radarline
