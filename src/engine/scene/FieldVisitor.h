#pragma once

#include "engine/math/Vec.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace radarline {

class Component;
class SceneObject;

// Walks a behaviour's fields under their own names, for dumps and replays that must show every rule's
// state. Behaviours list their fields once, in fields() (see FieldWalk); the visitor decides what to make
// of each. The typed entry points have distinct names on purpose: an overload set would quietly take a
// pointer as a bool.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void floatField(std::string_view name, float value) = 0;
    virtual void doubleField(std::string_view name, double value) = 0;
    virtual void intField(std::string_view name, long long value) = 0;
    virtual void boolField(std::string_view name, bool value) = 0;
    virtual void textField(std::string_view name, std::string_view value) = 0;
    virtual void vectorField(std::string_view name, Vec3 value) = 0;
    // A reference to a scene object, or to a component by the object it sits on; null when unset.
    virtual void referenceField(std::string_view name, const SceneObject* value) = 0;

    template <typename T> void operator()(std::string_view name, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            boolField(name, value);
        } else if constexpr (std::is_same_v<T, float>) {
            floatField(name, value);
        } else if constexpr (std::is_same_v<T, double>) {
            doubleField(name, value);
        } else if constexpr (std::is_integral_v<T>) {
            intField(name, static_cast<long long>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            textField(name, value);
        } else if constexpr (std::is_same_v<T, Vec3>) {
            vectorField(name, value);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            vectorField(name, Vec3{value.x, value.y, 0});
        } else if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
            if constexpr (std::is_same_v<Pointee, SceneObject>) {
                referenceField(name, value);
            } else {
                static_assert(std::is_base_of_v<Component, Pointee>,
                              "references are to objects or components");
                referenceField(name, value != nullptr ? &ownerOf(*value) : nullptr);
            }
        } else {
            static_assert(sizeof(T) == 0, "no dump form for this field type");
        }
    }

private:
    static const SceneObject& ownerOf(const Component& component);
};

} // namespace radarline
