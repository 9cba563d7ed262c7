/*
 * Copies between game state and save record by walking one table of member pointers, so both
 * directions cover the same fields.
 */
#include "game/campaign/PlayerData.h"

#include "game/campaign/SaveRecordFields.h"

namespace radarline {

PlayerData playerDataFromState(const GameState& state) {
    PlayerData record;
    for (const SaveRecordField& field : kSaveRecordFields) {
        // The lambda is generic because the rows hold members of different types.
        std::visit([&](auto saved) { record.*saved.record = state.*saved.state; }, field.member);
    }
    return record;
}

void copyPlayerDataIntoState(const PlayerData& record, GameState& state) {
    for (const SaveRecordField& field : kSaveRecordFields) {
        std::visit([&](auto saved) { state.*saved.state = record.*saved.record; }, field.member);
    }
}

} // namespace radarline
