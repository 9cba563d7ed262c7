/*
 * Walks the scene's objects and writes one JSON object for each into the caller's writer: name,
 * tag and placement first, then video, animator flags and behaviour fields where there are any.
 * The writer carries the nesting, so each helper must run while the object's entry is open and
 * close whatever it opens.
 */
#include "app/DumpObjects.h"

#include "app/JsonFieldWriter.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/util/JsonWriter.h"
#include "engine/video/VideoPlayer.h"

namespace radarline {

namespace {

// Writes only the array of three numbers, so the caller must have written the key just before.
void writeVector(JsonWriter& json, Vec3 v) {
    json.beginArray().value(v.x).value(v.y).value(v.z).endArray();
}

// The flags become keys of the same object that holds "state", one level deep.
void writeAnimator(JsonWriter& json, const Animator& animator) {
    json.key("anim").beginObject();
    for (const auto& [name, value] : animator.flags()) {
        json.key(name).value(value);
    }
    json.key("state").value(animator.currentStateName());
    json.endObject();
}

// Opens "fields" only at the first behaviour with a type name, so an object without one gets no
// such key rather than an empty object.
void writeFields(JsonWriter& json, const SceneObject& object) {
    bool any = false;
    for (const auto& component : object.components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour == nullptr || behaviour->typeName().empty()) {
            continue;
        }
        if (!any) {
            json.key("fields").beginObject();
            any = true;
        }
        json.key(behaviour->typeName()).beginObject();
        // The behaviour lists its own fields through this visitor, which writes them into the
        // object just opened under its type name.
        JsonFieldWriter fields(json);
        behaviour->visitFields(fields);
        json.endObject();
    }
    if (any) {
        json.endObject();
    }
}

} // namespace

void writeDumpObjects(JsonWriter& json, const Scene& scene) {
    json.beginArray();
    for (const SceneObject* object : scene.objects()) {
        if (object->isDestroyed()) {
            continue;
        }
        const Transform& t = object->transform();
        json.beginObject();
        json.key("name").value(object->name());
        json.key("tag").value(object->tag());
        json.key("active").value(object->activeInHierarchy());
        json.key("position");
        writeVector(json, t.position());
        json.key("rotation");
        writeVector(json, t.eulerAngles());
        json.key("scale");
        writeVector(json, t.localScale());
        if (const auto* video = object->get<VideoPlayer>()) {
            json.key("video").beginObject();
            json.key("playing").value(video->isPlaying());
            json.key("frame").value(static_cast<long long>(video->frame()));
            json.key("frames").value(static_cast<long long>(video->frameCount()));
            json.key("length").value(video->length());
            // Tells only whether there is a picture at this moment, not what it shows.
            json.key("picture").value(video->picture() != nullptr);
            json.endObject();
        }
        if (const auto* animator = object->get<Animator>()) {
            writeAnimator(json, *animator);
        }
        writeFields(json, *object);
        json.endObject();
    }
    json.endArray();
}

} // namespace radarline
