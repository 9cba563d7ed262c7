#pragma once

#include <string>
#include <sys/types.h>

namespace radarline {

// What a file's mode says it is, for messages: "a folder", "a FIFO", "a character device", ...
std::string describeFileKind(mode_t mode);

} // namespace radarline
