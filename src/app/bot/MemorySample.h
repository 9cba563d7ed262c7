#pragma once

#include <cstdint>

namespace radarline {

// The process's memory as the kernel counts it: resident now, and the most it has ever been. Zero where
// the figures cannot be read.
struct MemorySample {
    std::int64_t residentKiB = 0;
    std::int64_t peakKiB = 0;
    // What a check for growth compares: the resident memory, except under AddressSanitizer, where the
    // bytes the program holds allocated. There freed blocks wait in a quarantine of hundreds of
    // megabytes and the shadow pages stay, so resident memory climbs for days with nothing leaked.
    std::int64_t heldKiB = 0;

    static MemorySample now();
};

} // namespace radarline
