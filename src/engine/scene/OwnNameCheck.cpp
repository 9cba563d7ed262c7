#include "engine/scene/OwnNameCheck.h"

#include "engine/scene/Scene.h"

namespace radarline {

bool OwnNameCheck::is(const SceneObject& object, std::string_view name) const {
    const std::uint64_t serial = object.scene().namesSerial();
    // A name too long to be told by its size here is looked at every time.
    if (serial != checkedAt_ || name.data() != askedAt_ || name.size() != askedSize_) {
        matches_ = object.name() == name;
        checkedAt_ = serial;
        askedAt_ = name.data();
        askedSize_ = static_cast<std::uint32_t>(name.size());
    }
    return matches_;
}

} // namespace radarline
