#pragma once

#include <cstddef>

namespace radarline {

constexpr std::size_t kCacheLineBytes = 64;

// Asks for the memory at `address` ahead of its use. A walk over a crowd of objects scattered through
// memory waits on each one in turn unless the next few are asked for while this one is worked on.
inline void prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// The same for memory about to be written: its line is asked for as one to own.
inline void prefetchForWrite(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 1);
#else
    (void)address;
#endif
}

// Asks for every cache line of the `bytes` from `address` on. Asking for lines past an object's end
// costs the asking only: a prefetch never faults.
inline void prefetchBytes(const void* address, std::size_t bytes) {
    const auto* at = static_cast<const std::byte*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLineBytes) {
        prefetch(at + offset);
    }
}

} // namespace radarline
