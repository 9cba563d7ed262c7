#pragma once

#include "engine/scene/FieldVisitor.h"

namespace radarline {

class JsonWriter;

// Writes a behaviour's fields as members of the JSON object that is open: numbers and flags as they are,
// vectors as arrays, references by the referenced object's name (or null).
class JsonFieldWriter : public FieldVisitor {
public:
    explicit JsonFieldWriter(JsonWriter& json) : json_(&json) {}

    void floatField(std::string_view name, float value) override;
    void doubleField(std::string_view name, double value) override;
    void intField(std::string_view name, long long value) override;
    void boolField(std::string_view name, bool value) override;
    void textField(std::string_view name, std::string_view value) override;
    void vectorField(std::string_view name, Vec3 value) override;
    void referenceField(std::string_view name, const SceneObject* value) override;

private:
    JsonWriter* json_;
};

} // namespace radarline
