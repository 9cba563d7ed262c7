/*
 * At the start the day's caption is chosen by state_->Level and written into the two labels;
 * update then adds up game time and hides them. captionFor is static and reads no object state, so
 * it can be asked about any level.
 */
#include "game/radar/OpisNeprijatelja.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/enemies/AircraftKinds.h"

#include <array>
#include <string>

namespace radarline {

namespace {

// The days after the last kind has joined; the days before take the caption of the kind that joins.
struct DayCaption {
    int day;
    OpisNeprijatelja::Caption caption;
};

constexpr std::array<DayCaption, 2> kLaterCaptions{{
    {6,
     {"Be careful, they will start firing back.",
      "Enemy missiles can be destroyed by missiles or decoy flares."}},
    {7, {"You're on your own.", "Good luck!"}},
}};

} // namespace

std::optional<OpisNeprijatelja::Caption> OpisNeprijatelja::captionFor(int level) {
    // Aircraft kinds are searched first, so a kind joining on day 6 or 7 would take the place of
    // that day's row in kLaterCaptions.
    for (const AircraftKindRow* kind : sentAircraftKinds()) {
        if (kind->joinsOnDay == level) {
            return Caption{kind->headline, kind->detail};
        }
    }
    for (const DayCaption& later : kLaterCaptions) {
        if (later.day == level) {
            return later.caption;
        }
    }
    return std::nullopt;
}

void OpisNeprijatelja::start() {
    // On a day without a caption the labels keep the text they had.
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
    // The labels' own objects are switched off, not this one; repeating it each later frame
    // changes nothing more.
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
