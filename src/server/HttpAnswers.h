#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace radarline::server {

// Answers are JSON, errors included: {"error": "what went wrong, for a person"}. No answer carries a
// stack trace or the store's own messages.
void answerJson(httplib::Response& response, int status, const nlohmann::json& body);
void answerError(httplib::Response& response, int status, const std::string& message);
// 429 or 503 with the seconds to wait in Retry-After.
void answerRetry(httplib::Response& response, int status, int seconds, const std::string& message);

} // namespace radarline::server
