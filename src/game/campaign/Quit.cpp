#include "game/campaign/Quit.h"

#include "engine/core/Engine.h"
#include "game/campaign/EffectSound.h"
#include "game/campaign/TableSave.h"

namespace radarline {

void Quit::visitFields(FieldVisitor& visit) const {
    visit("impact3", impact3 ? std::string_view(impact3->name) : std::string_view());
}

void Quit::QuitApp() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    saveFromTable(*state_, engine());
    engine().loadScene("Menu3D");
}

} // namespace radarline
