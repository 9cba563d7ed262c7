#pragma once

#include <cstdint>

namespace radarline {

// The process's memory as the kernel counts it: resident now, and the most it has ever been. Zero where
// the figures cannot be read.
struct MemorySample {
    std::int64_t residentKiB = 0;
    std::int64_t peakKiB = 0;

    static MemorySample now();
};

} // namespace radarline
