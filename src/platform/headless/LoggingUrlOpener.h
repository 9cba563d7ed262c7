#pragma once

#include "engine/DebugLog.h"
#include "engine/platform/UrlOpener.h"

#include <vector>

namespace radarline {

// With no device to hand addresses to, opening one just notes it in the debug log.
class LoggingUrlOpener : public UrlOpener {
public:
    explicit LoggingUrlOpener(DebugLog& log) : log_(&log) {}
    void openUrl(const std::string& address) override {
        opened_.push_back(address);
        log_->write("open address: " + address);
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    DebugLog* log_;
    std::vector<std::string> opened_;
};

} // namespace radarline
