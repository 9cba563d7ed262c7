#pragma once

#include "server/CalendarDate.h"

#include <optional>
#include <string>
#include <vector>

namespace radarline::server {

// What the command line sets. Every limit has a default that serves one machine's players; the load
// test raises the rate limits.
struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    // "sqlite:FILE" or a PostgreSQL connection URL ("postgresql://..." or "postgres://...").
    std::string database;
    std::optional<CalendarDate> fixedDay;
    std::string siteFolder;
    std::string secretFile;
    std::size_t workers = 0;     // 0: one per core
    std::size_t queueLength = 0; // runs waiting for a worker; 0: 8 per worker
    std::size_t httpThreads = 0; // 0: workers + queue + 8
    double addressPerMinute = 600;
    double addressBurst = 120;
    double signInsPerMinute = 20;
    double signInBurst = 10;
    double playerPerMinute = 30;
    double playerBurst = 10;
    long long maxSteps = 4000;
    int graceMinutes = 15;
};

// The usage text, for --help and bad options.
std::string serverUsage();

// Reads the arguments (without the program name); on a bad one, nothing, with the reason in `error`.
std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

// The server secret: the file named by --secret-file, else the environment variable
// RADARLINE_SERVER_SECRET. A trailing line break of the file is not part of it.
std::optional<std::string> readServerSecret(const ServerOptions& options, std::string& error);

// The database setting fit for a log line: a PostgreSQL URL's password left out.
std::string databaseForLog(const std::string& database);

} // namespace radarline::server
