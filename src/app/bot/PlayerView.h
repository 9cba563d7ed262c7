#pragma once

#include "engine/math/Vec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

class Button;
class Engine;
class SceneObject;

// What a player could see on the screen, and nothing else: the bot decides from this alone. Blips are
// the aircraft lit on the radar right now; threats are the enemy missiles and pulses in flight (their
// trails show them between sweeps); buttons are found as a player finds them, by what is on the screen
// and whether it looks usable.
class PlayerView {
public:
    struct Blip {
        // Lets the bot follow one blip from look to look, as an eye does.
        std::uint64_t id = 0;
        Vec2 at;
    };

    explicit PlayerView(Engine& engine) : engine_(engine) {}

    std::string sceneName() const;
    std::vector<Blip> litAircraft() const;
    std::vector<Blip> threats() const;
    // Where the crosshair stands, in world units; nothing outside the battle.
    std::optional<Vec2> crosshair() const;
    // World point to screen pixel through the main camera.
    std::optional<Vec2> toScreen(Vec2 world) const;
    // The screen's size in pixels.
    Vec2 screenSize() const;
    // World units per screen pixel of the main camera.
    float unitsPerPixel() const;

    // A button on the screen by its object name, or the first one whose click does `operation`
    // ("Class.operation"); null when none is shown.
    const Button* button(std::string_view objectName) const;
    // The middle of a shown widget, in screen pixels, as a thumb aims at it.
    std::optional<Vec2> centreOf(std::string_view objectName) const;
    std::optional<std::string> buttonDoing(std::string_view operation) const;
    // A usable input field on the screen whose edits do `operation`; nothing when none is shown.
    std::optional<std::string> fieldDoing(std::string_view operation) const;
    // The text an input field shows, empty when there is none.
    std::string fieldText(std::string_view objectName) const;
    bool usable(std::string_view objectName) const;
    // A shown panel or object of that name.
    bool shown(std::string_view objectName) const;
    // The text of a shown label, empty when there is none.
    std::string label(std::string_view objectName) const;

private:
    Engine& engine_;
};

} // namespace radarline
