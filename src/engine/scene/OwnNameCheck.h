#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace radarline {

class SceneObject;

// Whether a part's own object bears a name, for the movers that ask every step whether they are a
// template or a copy. The answer is kept until a name in the scene changes: the name lies apart from
// everything else a step reads, so reading it every step is a visit to memory of its own. A copy of a
// part does not inherit the answer. Asked about another name (other characters, or the same ones
// elsewhere), it looks again.
class OwnNameCheck {
public:
    bool is(const SceneObject& object, std::string_view name) const;

private:
    struct Answer {
        // The scene's name serial when the answer was found; 0 before the first check.
        std::uint64_t checkedAt = 0;
        // The name asked about, by where its characters lie and how many there are: no name is read
        // to tell that the same one is asked again.
        const char* askedAt = nullptr;
        std::uint32_t askedSize = 0;
        bool matches = false;
    };
    mutable NotCopied<Answer> answer_;
};

} // namespace radarline
