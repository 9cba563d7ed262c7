/*
 * Once started the slider is the master: an effects volume written to the state elsewhere is
 * overwritten at the next update.
 */
#include "game/menus/sldSFVolume.h"

#include "engine/ui/Slider.h"

namespace radarline {

void sldSFVolume::start() {
    if (Slider* slider = gameObject().get<Slider>()) {
        slider->setValue(state_->sldSFVol);
    }
}

void sldSFVolume::update() {
    if (const Slider* slider = gameObject().get<Slider>()) {
        state_->sldSFVol = slider->value();
    }
}

} // namespace radarline
