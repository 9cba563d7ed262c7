/*
 * Sends HTTP requests through Emscripten's fetch and hands their answers back later, when the game
 * asks. send() packs the request into a heap object that travels with the fetch as its user data;
 * finished() takes that object back, builds the answer and queues it through arrived(). The
 * callbacks run only from deliver(), so pending_ counts a request from send() until its turn
 * there.
 */
#include "platform/web/FetchTransport.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <vector>

namespace radarline {

namespace {

// What a fetch in flight keeps alive until it completes: its request's strings (Emscripten reads them
// while it sends) and where the answer goes.
struct FetchInFlight {
    FetchTransport* transport = nullptr;
    HttpRequest request;
    std::string authorization;
    std::vector<const char*> headers;
    std::function<void(HttpAnswer)> done;
};

void finished(emscripten_fetch_t* fetch) {
    std::unique_ptr<FetchInFlight> flight(static_cast<FetchInFlight*>(fetch->userData));
    HttpAnswer answer;
    answer.status = fetch->status;
    if (fetch->data != nullptr && fetch->numBytes > 0) {
        answer.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    // Status 0 means no HTTP response came; a 404 leaves the error empty and is told by its
    // status.
    if (answer.status == 0) {
        answer.error = fetch->statusText[0] != '\0' ? fetch->statusText : "no answer";
    }
    // Closing frees the fetch's data, so the body and status text are copied out first.
    emscripten_fetch_close(fetch);
    flight->transport->arrived(std::move(answer), std::move(flight->done));
}

} // namespace

void FetchTransport::send(HttpRequest request, std::function<void(HttpAnswer)> done) {
    auto flight = std::make_unique<FetchInFlight>();
    flight->transport = this;
    flight->request = std::move(request);
    flight->done = std::move(done);
    const HttpRequest& r = flight->request;
    if (!r.contentType.empty()) {
        flight->headers.push_back("Content-Type");
        flight->headers.push_back(r.contentType.c_str());
    }
    if (!r.bearerToken.empty()) {
        flight->authorization = "Bearer " + r.bearerToken;
        flight->headers.push_back("Authorization");
        flight->headers.push_back(flight->authorization.c_str());
    }
    // The list is name, value pairs ended by a null: both headers make five entries.
    flight->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, r.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = kTimeoutMilliseconds;
    attr.requestHeaders = flight->headers.data();
    if (!r.body.empty()) {
        attr.requestData = r.body.data();
        attr.requestDataSize = r.body.size();
    }
    attr.onsuccess = finished;
    attr.onerror = finished;
    attr.userData = flight.get();
    ++pending_;
    const std::string path = r.path;
    // From here finished() owns the object and deletes it, hence the separate copy of the path.
    flight.release();
    emscripten_fetch(&attr, path.c_str());
}

void FetchTransport::arrived(HttpAnswer answer, std::function<void(HttpAnswer)> done) {
    answers_.emplace_back(std::move(answer), std::move(done));
}

void FetchTransport::deliver() {
    // Emptied first, so a callback may call send() without disturbing this loop.
    auto ready = std::move(answers_);
    answers_.clear();
    for (auto& [answer, done] : ready) {
        --pending_;
        if (done) {
            done(std::move(answer));
        }
    }
}

} // namespace radarline
