/*
 * Turns each field callback into one key and its value on a borrowed JsonWriter. It neither opens
 * nor closes the surrounding object, so the caller must begin that object first, end it
 * afterwards, and keep the writer alive meanwhile.
 */
#include "app/JsonFieldWriter.h"

#include "engine/scene/SceneObject.h"
#include "engine/util/JsonWriter.h"

namespace radarline {

void JsonFieldWriter::floatField(std::string_view name, float value) {
    json_->key(name).value(value);
}

void JsonFieldWriter::doubleField(std::string_view name, double value) {
    json_->key(name).value(value);
}

void JsonFieldWriter::intField(std::string_view name, long long value) {
    json_->key(name).value(value);
}

void JsonFieldWriter::boolField(std::string_view name, bool value) {
    json_->key(name).value(value);
}

void JsonFieldWriter::textField(std::string_view name, std::string_view value) {
    json_->key(name).value(value);
}

void JsonFieldWriter::vectorField(std::string_view name, Vec3 value) {
    json_->key(name).beginArray().value(value.x).value(value.y).value(value.z).endArray();
}

void JsonFieldWriter::referenceField(std::string_view name, const SceneObject* value) {
    // The key goes out before the null test, so an unset reference still shows up in the object.
    json_->key(name);
    if (value != nullptr) {
        json_->value(value->name());
    } else {
        json_->null();
    }
}

} // namespace radarline
