#include "game/radar/OpisNeprijatelja.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"

#include <array>
#include <string>

namespace radarline {

namespace {

constexpr std::array<OpisNeprijatelja::Caption, 7> kCaptions{{
    {"Tag F - Fighter aircraft", "Need one missile to destroy aircraft."},
    {"Tag B - Bomber aircraft", "Need two missiles to destroy aircraft."},
    {"Tag EW - Electronic-warfare aircraft", "Electromagnetic disturbances and radar-damaging pulses."},
    {"Tag A - Attack aircraft", "Protected by its own decoy flares."},
    {"No Tag - Stealth aircraft", "Very difficult to track."},
    {"Be careful, they will start firing back.",
     "Enemy missiles can be destroyed by missiles or decoy flares."},
    {"You're on your own.", "Good luck!"},
}};

} // namespace

std::optional<OpisNeprijatelja::Caption> OpisNeprijatelja::captionFor(int level) {
    if (level < 1 || level > static_cast<int>(kCaptions.size())) {
        return std::nullopt;
    }
    return kCaptions[static_cast<std::size_t>(level - 1)];
}

void OpisNeprijatelja::start() {
    if (auto caption = captionFor(state_->Level)) {
        if (Opis != nullptr) {
            Opis->text = std::string(caption->headline);
        }
        if (Opis2 != nullptr) {
            Opis2->text = std::string(caption->detail);
        }
    }
}

void OpisNeprijatelja::update() {
    vrem += engine().clock().deltaTime();
    if (vrem > kShownSeconds) {
        for (TextLabel* label : {Opis, Opis2}) {
            if (label != nullptr) {
                label->owner().setActive(false);
            }
        }
    }
}

void OpisNeprijatelja::fields(FieldWalk& visit) {
    visit("Opis", Opis);
    visit("Opis2", Opis2);
    visit("vrem", vrem);
}

} // namespace radarline
