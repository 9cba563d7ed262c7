#pragma once

#include <optional>

namespace radarline {

class Engine;

// Holds the game still while nobody can see it: a minimised window, or in a browser another tab or app
// in front. It stops the engine's time scale, the same switch the battle's pause uses, and gives back
// the scale it found when the window is seen again. Until the pause panel exists the game simply goes
// on when it comes back; that panel takes over here, by showing itself from windowShown instead.
class HiddenPause {
public:
    void windowHidden(Engine& engine);
    void windowShown(Engine& engine);
    // Routes SdlApp::visibilityChanged here.
    void visibilityChanged(Engine& engine, bool hidden) {
        hidden ? windowHidden(engine) : windowShown(engine);
    }

private:
    // The time scale before the window was hidden, while it is.
    std::optional<float> heldScale_;
};

} // namespace radarline
