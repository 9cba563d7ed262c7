/*
 * Hands requests to one worker thread and brings the answers back. Sending queues a job and wakes
 * the worker, which exchanges jobs one at a time in the order sent; deliver() then runs the
 * callbacks on the thread that calls it. One mutex guards both queues, the pending count and the
 * stop flag, and is held neither during an exchange nor during a callback.
 */
#include "platform/net/HttplibTransport.h"

#include <httplib.h>

namespace radarline {

// The thread starts here and uses the mutex and queues at once, so worker_ must stay the last
// member declared.
HttplibTransport::HttplibTransport(std::string host, int port)
    : host_(std::move(host)), port_(port), worker_([this] { work(); }) {}

HttplibTransport::~HttplibTransport() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot check the flag, miss the wake-up and sleep
        // through the join. Answers not yet delivered are dropped without their callbacks.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

std::string HttplibTransport::origin() const {
    const bool ipv6 = host_.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_);
}

void HttplibTransport::send(HttpRequest request, std::function<void(HttpAnswer)> done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back(std::move(request), std::move(done));
        ++pending_;
    }
    wake_.notify_one();
}

void HttplibTransport::deliver() {
    std::deque<Done> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue lets callbacks run unlocked, so one may call send(); answers
        // arriving meanwhile wait for the next deliver().
        ready.swap(answers_);
    }
    for (auto& [answer, done] : ready) {
        {
            std::lock_guard lock(mutex_);
            // Counted down before the callback, which therefore no longer sees its own request as
            // pending.
            --pending_;
        }
        if (done) {
            done(std::move(answer));
        }
    }
}

int HttplibTransport::pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void HttplibTransport::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpAnswer answer = exchange(job.first);
        std::lock_guard lock(mutex_);
        answers_.emplace_back(std::move(answer), std::move(job.second));
    }
}

HttpAnswer HttplibTransport::exchange(const HttpRequest& request) const {
    httplib::Client client(host_, port_);
    client.set_connection_timeout(kConnectSeconds, 0);
    client.set_read_timeout(kAnswerSeconds, 0);
    client.set_write_timeout(kAnswerSeconds, 0);
    // Only the address the player gave: a redirect elsewhere is an answer like any other, not followed.
    client.set_follow_location(false);
    httplib::Headers headers;
    if (!request.bearerToken.empty()) {
        headers.emplace("Authorization", "Bearer " + request.bearerToken);
    }
    httplib::Result result =
        request.method == "POST"
            ? client.Post(request.path.c_str(), headers, request.body,
                          request.contentType.empty() ? "application/json" : request.contentType.c_str())
            : client.Get(request.path.c_str(), headers);
    HttpAnswer answer;
    // No result means no HTTP response came at all; a 404 or 500 is a result and passes through
    // with its status.
    if (!result) {
        answer.error = httplib::to_string(result.error());
        return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    return answer;
}

} // namespace radarline
