/*
 * Reads the process's memory figures from Linux's /proc and, in an AddressSanitizer build, takes
 * the held figure from the sanitizer's allocator instead. A figure whose source cannot be opened
 * keeps its zero.
 */
#include "app/bot/MemorySample.h"

#include <cstddef>
#include <fstream>
#include <string>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define RADARLINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RADARLINE_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef RADARLINE_ADDRESS_SANITIZER
// The sanitizer runtime's own count of the bytes in live allocations (its allocator interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace radarline {

MemorySample MemorySample::now() {
    MemorySample sample;
    // statm counts pages: size, then resident.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    // Both counts must parse. Pages times the page size in KiB gives the figure: 500 pages of 4096
    // bytes are 500 * 4 = 2000 KiB.
    if (statm >> size >> resident) {
        sample.residentKiB = resident * (static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE)) / 1024);
    }
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // stoll skips the blanks after the colon and stops at the unit, which is already KiB.
            sample.peakKiB = std::stoll(line.substr(6));
            break;
        }
    }
#ifdef RADARLINE_ADDRESS_SANITIZER
    sample.heldKiB = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    sample.heldKiB = sample.residentKiB;
#endif
    return sample;
}

} // namespace radarline
