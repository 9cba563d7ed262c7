/*
 * Passes campaign saves on to LevelSave and puts failures on the table's notice line. The label's
 * text is the only record of a problem: showNotice writes it and saveProblemShown reads it back,
 * so clearing the text also forgets the problem.
 */
#include "game/campaign/TableSave.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "game/campaign/CampaignSaves.h"
#include "game/campaign/EngineSaveContext.h"

namespace radarline {

namespace {

// Looked up by name on each call, so no pointer outlives a scene change. Without an active scene,
// the object or its label the result is null, and showNotice then drops the text.
TextLabel* noticeLabel(Engine& engine) {
    if (!engine.hasActiveScene()) {
        return nullptr;
    }
    SceneObject* object = engine.scene().find(kSaveProblemLabel);
    return object != nullptr ? object->get<TextLabel>() : nullptr;
}

void showNotice(Engine& engine, const std::string& text) {
    if (TextLabel* label = noticeLabel(engine)) {
        label->text = text;
    }
}

} // namespace

std::string saveProblemText(const SaveResult& result, SaveStep step) {
    std::string text = step == SaveStep::Loading ? "Saved campaign not readable: " : "Campaign not saved: ";
    text += result.reason;
    return text;
}

// The caller gets the result whether or not a notice could be shown.
SaveResult saveFromTable(const GameState& state, Engine& engine) {
    SaveResult result = LevelSave(state, saveContextFor(engine));
    if (result.status == SaveResult::Status::Failed) {
        showNotice(engine, saveProblemText(result, SaveStep::Saving));
    }
    return result;
}

bool saveProblemShown(Engine& engine) {
    const TextLabel* label = noticeLabel(engine);
    return label != nullptr && !label->text.empty();
}

void reportLoad(const SaveResult& result, Engine& engine) {
    if (result.status == SaveResult::Status::Failed) {
        showNotice(engine, saveProblemText(result, SaveStep::Loading));
    }
}

} // namespace radarline
