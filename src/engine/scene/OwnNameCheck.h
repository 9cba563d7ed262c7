#pragma once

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
    OwnNameCheck() = default;
    OwnNameCheck(const OwnNameCheck&) {}
    OwnNameCheck& operator=(const OwnNameCheck&) { return *this; }

    bool is(const SceneObject& object, std::string_view name) const;

private:
    // The scene's name serial when the answer was found; 0 before the first check.
    mutable std::uint64_t checkedAt_ = 0;
    // The name asked about, by where its characters lie and how many there are: no name is read to
    // tell that the same one is asked again.
    mutable const char* askedAt_ = nullptr;
    mutable std::uint32_t askedSize_ = 0;
    mutable bool matches_ = false;
};

} // namespace radarline
