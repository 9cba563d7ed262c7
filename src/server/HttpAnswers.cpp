/*
 * Fills in a response's status and JSON body; error and retry answers both end in answerJson, so
 * their text goes through jsonText like any other.
 */
#include "server/HttpAnswers.h"

#include "server/JsonBody.h"

namespace radarline::server {

void answerJson(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(jsonText(body), "application/json");
}

void answerError(httplib::Response& response, int status, const std::string& message) {
    answerJson(response, status, nlohmann::json{{"error", message}});
}

void answerRetry(httplib::Response& response, int status, int seconds, const std::string& message) {
    response.set_header("Retry-After", std::to_string(seconds));
    answerError(response, status, message);
}

} // namespace radarline::server
