#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace radarline {

// An object's first part of class T, looked up until it is there and then kept: parts are never taken
// off an object, so the first one found stays the first. Movers ask for theirs every step, and a
// lookup visits every part before it. A copy of the asking part finds its own.
template <typename T> class FirstPart {
public:
    T* of(const SceneObject& object) const {
        if (part_.get() == nullptr) {
            part_ = object.get<T>();
        }
        return part_;
    }

private:
    mutable NotCopied<T*> part_;
};

} // namespace radarline
