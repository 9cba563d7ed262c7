#pragma once

#include "engine/platform/HttpTransport.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace radarline {

// The desktop's HTTP: plain http to one host and port, through cpp-httplib on a worker thread of its
// own, so that a slow or silent server never holds up a frame. Answers wait in a queue until deliver().
// A server that does not take the connection within a few seconds, or does not answer in time, is an
// answer of status 0.
class HttplibTransport : public HttpTransport {
public:
    static constexpr int kConnectSeconds = 3;
    static constexpr int kAnswerSeconds = 10;

    HttplibTransport(std::string host, int port);
    // Waits for the request in flight (bounded by the timeouts); those not started are dropped.
    ~HttplibTransport() override;
    HttplibTransport(const HttplibTransport&) = delete;
    HttplibTransport& operator=(const HttplibTransport&) = delete;

    void send(HttpRequest request, std::function<void(HttpAnswer)> done) override;
    void deliver() override;
    int pending() const override;
    std::string origin() const override;

private:
    using Job = std::pair<HttpRequest, std::function<void(HttpAnswer)>>;
    using Done = std::pair<HttpAnswer, std::function<void(HttpAnswer)>>;

    void work();
    HttpAnswer exchange(const HttpRequest& request) const;

    std::string host_;
    int port_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Done> answers_;
    int pending_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace radarline
