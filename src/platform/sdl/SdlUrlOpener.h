#pragma once

#include "engine/DebugLog.h"
#include "engine/platform/UrlOpener.h"

namespace radarline {

// Hands addresses to the system's handler (the browser, the store app). Failures go to the debug log;
// the player sees nothing, as with any other refused action.
class SdlUrlOpener : public UrlOpener {
public:
    explicit SdlUrlOpener(DebugLog& log) : log_(log) {}
    void openUrl(const std::string& address) override;

private:
    DebugLog& log_;
};

} // namespace radarline
