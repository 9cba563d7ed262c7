#pragma once

namespace radarline {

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

} // namespace radarline
