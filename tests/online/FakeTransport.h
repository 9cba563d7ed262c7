#pragma once

#include "engine/platform/HttpTransport.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace radarline::testing {

// A server in the test's hands: every request is kept, and answered only when the test says, the
// answer reaching its callback at the next deliver(), as from a real transport.
class FakeTransport : public HttpTransport {
public:
    std::vector<HttpRequest> sent;

    void send(HttpRequest request, std::function<void(HttpAnswer)> done) override {
        sent.push_back(request);
        waiting_.emplace_back(std::move(request), std::move(done));
    }
    void deliver() override {
        auto ready = std::move(ready_);
        ready_.clear();
        for (auto& [answer, done] : ready) {
            done(answer);
        }
    }
    int pending() const override { return static_cast<int>(waiting_.size() + ready_.size()); }
    std::string origin() const override { return "http://fake:1"; }

    // Answers the oldest request still waiting, and delivers.
    const HttpRequest& answer(int status, std::string body = {}) {
        if (waiting_.empty()) {
            throw std::logic_error("no request waits for an answer");
        }
        auto [request, done] = std::move(waiting_.front());
        waiting_.pop_front();
        last_ = std::move(request);
        ready_.emplace_back(HttpAnswer{status, std::move(body), status == 0 ? "Connection refused" : ""},
                            std::move(done));
        deliver();
        return last_;
    }
    std::size_t waiting() const { return waiting_.size(); }

private:
    std::deque<std::pair<HttpRequest, std::function<void(HttpAnswer)>>> waiting_;
    std::vector<std::pair<HttpAnswer, std::function<void(HttpAnswer)>>> ready_;
    HttpRequest last_;
};

} // namespace radarline::testing
