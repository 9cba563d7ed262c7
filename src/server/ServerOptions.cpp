#include "server/ServerOptions.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace radarline::server {

namespace {

template <typename Number> bool wholeNumber(const std::string& text, Number least, Number most, Number& out) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < least ||
        value > most) {
        return false;
    }
    out = value;
    return true;
}

bool rate(const std::string& text, double& out) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !(value > 0) ||
        value > 1e9) {
        return false;
    }
    out = value;
    return true;
}

// "HOST:PORT"; the host may be an IPv4 address or a name, or [IPv6].
bool listenAddress(const std::string& text, ServerOptions& options) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    int port = 0;
    if (!wholeNumber(text.substr(colon + 1), 0, 65535, port)) {
        return false;
    }
    options.host = host;
    options.port = port;
    return true;
}

} // namespace

std::string serverUsage() {
    return "usage: radarline-server --db sqlite:FILE|postgresql://... [--listen HOST:PORT] [--secret-file "
           "FILE]\n"
           "                        [--day YYYY-MM-DD] [--site DIR] [--workers N] [--queue N] "
           "[--http-threads N]\n"
           "                        [--max-steps N] [--grace-minutes M]\n"
           "                        [--rate-address PER_MINUTE:BURST] [--rate-sign-in PER_MINUTE:BURST]\n"
           "                        [--rate-player PER_MINUTE:BURST]\n"
           "The server secret comes from --secret-file or the environment variable "
           "RADARLINE_SERVER_SECRET.\n";
}

std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
    ServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (i + 1 >= arguments.size()) {
            error =
                option.starts_with("--") ? option + " needs a value" : "unknown argument '" + option + "'";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        auto ratePair = [&](double& perMinute, double& burst) {
            const auto colon = value.find(':');
            return colon != std::string::npos && rate(value.substr(0, colon), perMinute) &&
                   rate(value.substr(colon + 1), burst);
        };
        bool good = true;
        if (option == "--listen") {
            good = listenAddress(value, options);
        } else if (option == "--db") {
            good = value.starts_with("sqlite:")
                       ? value.size() > 7
                       : value.starts_with("postgresql://") || value.starts_with("postgres://");
            options.database = value;
        } else if (option == "--day") {
            options.fixedDay = CalendarDate::parse(value);
            good = options.fixedDay.has_value();
        } else if (option == "--site") {
            good = !value.empty();
            options.siteFolder = value;
        } else if (option == "--secret-file") {
            good = !value.empty();
            options.secretFile = value;
        } else if (option == "--workers") {
            good = wholeNumber<std::size_t>(value, 1, 256, options.workers);
        } else if (option == "--queue") {
            good = wholeNumber<std::size_t>(value, 1, 100000, options.queueLength);
        } else if (option == "--http-threads") {
            good = wholeNumber<std::size_t>(value, 2, 4096, options.httpThreads);
        } else if (option == "--max-steps") {
            good = wholeNumber<long long>(value, 1, 10000000, options.maxSteps);
        } else if (option == "--grace-minutes") {
            good = wholeNumber(value, 0, 720, options.graceMinutes);
        } else if (option == "--rate-address") {
            good = ratePair(options.addressPerMinute, options.addressBurst);
        } else if (option == "--rate-sign-in") {
            good = ratePair(options.signInsPerMinute, options.signInBurst);
        } else if (option == "--rate-player") {
            good = ratePair(options.playerPerMinute, options.playerBurst);
        } else {
            error = "unknown option '" + option + "'";
            return std::nullopt;
        }
        if (!good) {
            error = "bad value for " + option;
            return std::nullopt;
        }
    }
    if (options.database.empty()) {
        error = "--db is needed (sqlite:FILE or postgresql://...)";
        return std::nullopt;
    }
    return options;
}

std::optional<std::string> readServerSecret(const ServerOptions& options, std::string& error) {
    std::string secret;
    if (!options.secretFile.empty()) {
        std::ifstream file(options.secretFile, std::ios::binary);
        if (!file) {
            error = "cannot read the secret file '" + options.secretFile + "'";
            return std::nullopt;
        }
        std::ostringstream content;
        content << file.rdbuf();
        secret = content.str();
        while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) {
            secret.pop_back();
        }
    } else if (const char* fromEnvironment = std::getenv("RADARLINE_SERVER_SECRET")) {
        secret = fromEnvironment;
    } else {
        error = "no server secret: give --secret-file FILE or set RADARLINE_SERVER_SECRET";
        return std::nullopt;
    }
    return secret;
}

std::string databaseForLog(const std::string& database) {
    if (database.starts_with("sqlite:")) {
        return database;
    }
    // postgresql://user:password@host/db -> postgresql://user@host/db
    const auto scheme = database.find("://");
    const auto at = database.find('@', scheme + 3);
    if (scheme == std::string::npos || at == std::string::npos) {
        return database.substr(0, database.find('?'));
    }
    const std::string credentials = database.substr(scheme + 3, at - scheme - 3);
    const std::string user = credentials.substr(0, credentials.find(':'));
    return database.substr(0, scheme + 3) + user + database.substr(at, database.find('?', at) - at);
}

} // namespace radarline::server
