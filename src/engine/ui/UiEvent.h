#pragma once

#include "engine/scene/Behaviour.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace radarline {

// One receiver of a widget event: a behaviour and which of its methods (no arguments) to call. The
// target is held as a plain Behaviour pointer so that copying a template can point it at the copy's own
// behaviour; the caller casts it back to the type it was bound with.
struct UiBinding {
    Behaviour* target = nullptr;
    std::function<void(Behaviour&)> call;
    // The operation's name, for dumps: "Fire.press" reads the behaviour's class name and this.
    std::string operation;
};

// A widget event (a click, a value change...) and the behaviour methods bound to it, called in the order
// they were bound. Calling skips targets whose object is destroyed or not live.
struct UiEvent {
    std::vector<UiBinding> bindings;

    template <typename T, typename Owner>
    requires std::derived_from<T, Behaviour> && std::derived_from<T, Owner>
    void bind(T& target, void (Owner::*method)(), std::string operation = {}) {
        bindings.push_back(
            {&target, [method](Behaviour& b) { (static_cast<T&>(b).*method)(); }, std::move(operation)});
    }
    template <typename T, typename Owner>
    requires std::derived_from<T, Behaviour> && std::derived_from<T, Owner>
    void bind(T& target, void (Owner::*method)() const, std::string operation = {}) {
        bindings.push_back(
            {&target, [method](Behaviour& b) { (static_cast<T&>(b).*method)(); }, std::move(operation)});
    }

    void invoke() const {
        // By index, on a copy of each binding: a receiver may bind or clear while we are calling.
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            UiBinding binding = bindings[i];
            if (binding.target != nullptr && binding.call && binding.target->owner().isLive()) {
                binding.call(*binding.target);
            }
        }
    }

    void clear() { bindings.clear(); }
    bool empty() const { return bindings.empty(); }

    // For the widget's visitReferences: a copy of a template calls the copy's behaviours.
    void visitReferences(ReferenceVisitor& visitor) {
        for (UiBinding& binding : bindings) {
            visitor(binding.target);
        }
    }
};

} // namespace radarline
