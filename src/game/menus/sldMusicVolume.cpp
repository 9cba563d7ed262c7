/*
 * Start must load the stored volume before update runs, since update overwrites the state with
 * whatever the slider holds.
 */
#include "game/menus/sldMusicVolume.h"

#include "engine/ui/Slider.h"

namespace radarline {

void sldMusicVolume::start() {
    if (Slider* slider = gameObject().get<Slider>()) {
        slider->setValue(state_->sldMusicVol);
    }
}

void sldMusicVolume::update() {
    if (const Slider* slider = gameObject().get<Slider>()) {
        state_->sldMusicVol = slider->value();
    }
}

} // namespace radarline
