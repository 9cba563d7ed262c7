#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace radarline {

// Walks a behaviour's one list of fields, written in its fields(FieldWalk&):
//
//     visit("txtPoints", txtPoints);                  // dumped, and remapped in a copy
//     visit("pointStep", pointStep);                  // dumped
//     visit("shown", [this] { return shown(); });     // dumped as computed
//     visit.notDumped(speaker);                       // remapped in a copy, left out of dumps
//
// The same list makes the dump (every named field, in its order) and the remapping of a copy (every
// reference member on it), so that the two cannot drift apart. A value computed for the dump is given
// as a function: a copy is remapped before it sits on an object, and must not compute it. A list of
// references dumps as its length and remaps each.
class FieldWalk {
public:
    explicit FieldWalk(FieldVisitor& dump) : dump_(&dump) {}
    explicit FieldWalk(ReferenceVisitor& remap) : remap_(&remap) {}

    template <typename T> void operator()(std::string_view name, T& member) {
        if (dump_ != nullptr) {
            dump(name, std::as_const(member));
        } else {
            remap(member);
        }
    }
    // A computed value, or a member seen through a pointer to const: nothing a copy could point elsewhere.
    template <typename T> void operator()(std::string_view name, const T& value) {
        if (dump_ != nullptr) {
            dump(name, value);
        }
    }
    template <typename T> void notDumped(T& member) {
        if (remap_ != nullptr) {
            remap(member);
        }
    }

private:
    template <typename T> struct IsReferenceList : std::false_type {};
    template <typename T> struct IsReferenceList<std::vector<T*>> : std::true_type {};

    template <typename T> void dump(std::string_view name, const T& value) {
        if constexpr (std::is_invocable_v<const T&>) {
            (*dump_)(name, value());
        } else if constexpr (IsReferenceList<T>::value) {
            (*dump_)(name, static_cast<long long>(value.size()));
        } else {
            (*dump_)(name, value);
        }
    }
    template <typename T> void remap(T& member) {
        if constexpr (std::is_pointer_v<T>) {
            (*remap_)(member);
        } else if constexpr (IsReferenceList<T>::value) {
            for (auto& each : member) {
                (*remap_)(each);
            }
        }
    }

    FieldVisitor* dump_ = nullptr;
    ReferenceVisitor* remap_ = nullptr;
};

} // namespace radarline
