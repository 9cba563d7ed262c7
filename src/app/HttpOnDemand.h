#pragma once

#include "engine/platform/HttpTransport.h"

#include <memory>
#include <string>

namespace radarline {

// The file name of the HTTP module, which the programs find beside themselves (in a build folder) or
// where the install puts it.
inline constexpr const char* kHttpModule = "radarline-http.so";

// The desktop's HTTP transport to one host and port, from the module that holds it, opened the first
// time a run goes online and kept for the rest of the process. Debian's cpp-httplib brings OpenSSL,
// zlib and brotli with it, which every headless run, bot and proof would otherwise load and initialise
// at its start for nothing. Null with `error` set when the module cannot be opened.
std::unique_ptr<HttpTransport> openHttpTransport(const std::string& host, int port, std::string& error);

} // namespace radarline
