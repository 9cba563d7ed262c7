#include "engine/scene/OwnNameCheck.h"

#include "engine/scene/Scene.h"

namespace radarline {

bool OwnNameCheck::is(const SceneObject& object, std::string_view name) const {
    Answer kept = answer_.get();
    const std::uint64_t serial = object.scene().namesSerial();
    // A name too long to be told by its size here is looked at every time.
    if (serial != kept.checkedAt || name.data() != kept.askedAt || name.size() != kept.askedSize) {
        kept = {serial, name.data(), static_cast<std::uint32_t>(name.size()), object.name() == name};
        answer_ = kept;
    }
    return kept.matches;
}

} // namespace radarline
