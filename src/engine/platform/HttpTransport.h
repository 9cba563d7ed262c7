#pragma once

#include <functional>
#include <string>

namespace radarline {

// One request to the game's server: the path (with its query) below the server's address.
struct HttpRequest {
    std::string method = "GET";
    std::string path;
    std::string body;
    std::string contentType;
    // Sent as "Authorization: Bearer ..." when not empty.
    std::string bearerToken;
};

// The server's answer. Status 0 means there was none (the server could not be reached, or took too
// long); `error` then says why, for the log.
struct HttpAnswer {
    int status = 0;
    std::string body;
    std::string error;
};

// Implemented by a backend: talks HTTP to the one server address it was made for. Nothing here may
// block a frame: send() only starts the request, and the answers are handed to their callbacks by
// deliver(), which the game calls between frames on its own thread. A callback never runs inside send().
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual void send(HttpRequest request, std::function<void(HttpAnswer)> done) = 0;
    // Runs the callbacks of the answers that have arrived since the last call.
    virtual void deliver() = 0;
    // Requests sent whose callbacks have not run yet.
    virtual int pending() const = 0;
    // The address the requests go to, for the log ("http://127.0.0.1:8080").
    virtual std::string origin() const = 0;
};

} // namespace radarline
