#pragma once

#include <string>

namespace radarline {

// Implemented by a backend: hands a web or store address to the device's handler.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const std::string& address) = 0;
};

} // namespace radarline
