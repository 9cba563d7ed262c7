#include "game/menus/EnterName.h"

#include "engine/ui/InputField.h"
#include "game/menus/NameEntryRule.h"

namespace radarline {

void EnterName::start() {
    if (txtPlayerName != nullptr) {
        txtPlayerName->setTextWithoutNotify(state_->PlayerName);
    }
}

void EnterName::UnosNovogImena() {
    if (txtPlayerName == nullptr) {
        return;
    }
    state_->PlayerName = cleanPlayerName(txtPlayerName->text());
    // Written back without another change event: the field already holds what the player meant.
    txtPlayerName->setTextWithoutNotify(state_->PlayerName);
}

} // namespace radarline
