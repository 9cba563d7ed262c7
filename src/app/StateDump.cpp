/*
 * Builds the dump by passing one JsonWriter from top to bottom: dumpState opens the outer object,
 * lets writeState and the object, widget and label writers fill in their parts, then closes it and
 * returns the text. Those helpers write a bare value, so the caller has to write the key first.
 * The top-level keys and their order are the same with or without an active scene; without one,
 * scene and camera are null and the three lists are empty arrays.
 */
#include "app/StateDump.h"

#include "app/DumpObjects.h"
#include "app/DumpWidgets.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/JsonWriter.h"
#include "game/state/GameStateFields.h"

namespace radarline {

namespace {

void writeState(JsonWriter& json, const GameState& state) {
    json.beginObject();
    // Driven by the field table, so a field listed there reaches the dump with no change here.
    for (const GameStateField& field : gameStateFields()) {
        json.key(field.name);
        // The variant holds pointers to members of differing types; visiting it picks the
        // json.value overload that fits the field.
        std::visit([&](auto member) { json.value(state.*member); }, field.member);
    }
    json.endObject();
}

} // namespace

std::string dumpState(Engine& engine, const GameState& state) {
    JsonWriter json;
    json.beginObject();
    json.key("step").value(static_cast<long long>(engine.clock().fixedStepCount()));
    json.key("clock").value(static_cast<float>(engine.clock().time()));
    json.key("scene");
    if (engine.hasActiveScene()) {
        json.value(engine.scene().name());
    } else {
        json.null();
    }
    json.key("pendingLoad");
    if (engine.pendingLoad()) {
        json.value(*engine.pendingLoad());
    } else {
        json.null();
    }
    json.key("state");
    writeState(json, state);

    json.key("camera");
    // Null comes out both when no scene is active and when the scene has no main camera.
    Camera* camera = engine.hasActiveScene() ? mainCamera(engine.scene()) : nullptr;
    if (camera != nullptr) {
        json.beginObject().key("orthographicSize").value(camera->orthographicSize).endObject();
    } else {
        json.null();
    }

    json.key("timeScale").value(engine.clock().timeScale());
    if (engine.hasActiveScene()) {
        json.key("objects");
        writeDumpObjects(json, engine.scene());
        json.key("widgets");
        writeDumpWidgets(json, engine.scene(), engine.screen());
    } else {
        json.key("objects").beginArray().endArray();
        json.key("widgets").beginArray().endArray();
    }

    json.key("labels");
    if (engine.hasActiveScene()) {
        writeDumpLabels(json, engine.scene(), engine.screen());
    } else {
        json.beginArray().endArray();
    }
    json.endObject();
    return json.str();
}

} // namespace radarline
