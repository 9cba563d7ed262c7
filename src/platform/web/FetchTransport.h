#pragma once

#include "engine/platform/HttpTransport.h"

#include <deque>
#include <string>
#include <utility>

namespace radarline {

// The browser's HTTP: the page's own fetch, through Emscripten's fetch API, to the origin the page was
// served from (the paths are relative, so the browser never sends them anywhere else). Fetches run
// beside the page's script, with no thread; their completions wait in a queue until deliver().
class FetchTransport : public HttpTransport {
public:
    static constexpr unsigned kTimeoutMilliseconds = 10000;

    FetchTransport() = default;
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;

    void send(HttpRequest request, std::function<void(HttpAnswer)> done) override;
    void deliver() override;
    int pending() const override { return pending_; }
    std::string origin() const override { return "the page's own server"; }

    // Called by a finished fetch.
    void arrived(HttpAnswer answer, std::function<void(HttpAnswer)> done);

private:
    std::deque<std::pair<HttpAnswer, std::function<void(HttpAnswer)>>> answers_;
    int pending_ = 0;
};

} // namespace radarline
