#pragma once

#include <cstring>
#include <type_traits>

namespace radarline {

// std::bit_cast, which the browser build's libc++ (LLVM 14) does not have yet.
template <typename To, typename From> To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "bitCast needs types of one size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace radarline
