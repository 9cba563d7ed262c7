/*
 * Reads the process's resident and peak memory from two text files under /proc/self and gives both
 * in KiB, each staying at zero when its file or line is missing.
 */
#include "app/bot/MemorySample.h"

#include <fstream>
#include <string>

#include <unistd.h>

namespace radarline {

MemorySample MemorySample::now() {
    MemorySample sample;
    // statm counts pages: size, then resident.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (statm >> size >> resident) {
        // With 4096-byte pages the factor is 4, so 1000 resident pages give 4000 KiB.
        sample.residentKiB = resident * (static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE)) / 1024);
    }
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            sample.peakKiB = std::stoll(line.substr(6));
            break;
        }
    }
    return sample;
}

} // namespace radarline
