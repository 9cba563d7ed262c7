// radarline-server: the game's online side. Reads its options, opens and migrates the store, and serves
// the API (and, with --site, the browser build) until SIGINT or SIGTERM.
#include "server/Api.h"
#include "server/ServerOptions.h"
#include "server/db/PostgresConnection.h"
#include "server/db/SqliteConnection.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace radarline::server;

namespace {

// Whatever lacks the prefix goes to PostgreSQL unchanged; "sqlite:game.db" opens "game.db", the
// prefix being 7 characters long.
std::unique_ptr<SqlConnection> connect(const std::string& database) {
    if (database.starts_with("sqlite:")) {
        return std::make_unique<SqliteConnection>(database.substr(7));
    }
    return std::make_unique<PostgresConnection>(database);
}

// The order of the locals matters, as they are destroyed in reverse: the server and the Api go
// first, then the proving pool, which finishes its queued jobs while the storage they write to
// still exists. Returns 0 after a normal stop, 1 when listening fails and 2 for an unusable site
// folder.
int serve(const ServerOptions& options, const std::string& secret) {
    ServerLog log(std::cerr);
    // hardware_concurrency gives 0 when the count is unknown.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // An option left at 0 is worked out here: 4 cores give 4 workers, a queue of 16 and 4 + 16 + 4
    // = 24 HTTP threads.
    const std::size_t workers = options.workers ? options.workers : std::min<std::size_t>(cores, 16);
    const std::size_t queue = options.queueLength ? options.queueLength : 4 * workers;
    // A request that hands in a run holds its HTTP thread until the proof is done. This leaves a
    // thread for each run being proved or queued, and 4 for other requests.
    const std::size_t httpThreads = options.httpThreads ? options.httpThreads : workers + queue + 4;

    // SIGINT and SIGTERM go to one thread that stops the server; every other thread keeps them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before any thread is started, because threads inherit the mask; a thread without
    // it could receive the signal and end the process before sigwait sees it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then returns an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    const std::string database = options.database;
    // The factory refers to `database`, which is declared first and so outlives the pool.
    ConnectionPool connections([&] { return connect(database); }, std::min<std::size_t>(httpThreads, 16));
    Storage storage(connections);
    const ChallengeDerivation challenges(secret);
    const DayClock clock(options.fixedDay, options.graceMinutes);
    RateLimiter addressLimit(options.addressPerMinute, options.addressBurst);
    RateLimiter signInLimit(options.signInsPerMinute, options.signInBurst);
    RateLimiter playerLimit(options.playerPerMinute, options.playerBurst);
    ProvingPool provers(workers, queue);
    radarline::ProofBudget budget;
    budget.maxSteps = options.maxSteps;

    httplib::Server server;
    // httplib takes ownership of the queue made here.
    server.new_task_queue = [httpThreads] { return new httplib::ThreadPool(httpThreads); };
    server.set_read_timeout(10, 0);
    server.set_write_timeout(10, 0);
    server.set_keep_alive_max_count(1000);
    Api api(
        ApiContext{storage, challenges, clock, provers, addressLimit, signInLimit, playerLimit, log, budget});
    api.install(server);
    if (!options.siteFolder.empty() && !server.set_mount_point("/", options.siteFolder)) {
        log.line("the site folder '" + ServerLog::printable(options.siteFolder) + "' is not a folder");
        return 2;
    }
    server.set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
    server.set_logger([&log](const httplib::Request& request, const httplib::Response& response) {
        // Method, path and status only: the headers carry bearer tokens and the bodies secrets.
        log.line(request.method + " " + ServerLog::printable(request.path) + " " +
                 std::to_string(response.status));
    });

    // Port 0 asks the system for a free one. Both branches leave 0 here on failure and the real
    // port otherwise, which the ready line then shows.
    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
        if (port < 0) {
            port = 0;
        }
    } else if (!server.bind_to_port(options.host, port)) {
        port = 0;
    }
    if (port == 0) {
        log.line("cannot listen on " + ServerLog::printable(options.host) + ":" +
                 std::to_string(options.port));
        return 1;
    }
    // Started only after the early returns above: destroying a thread that is still joinable would
    // terminate the process.
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        log.line("stopping");
        server.stop();
    });
    // An IPv6 address needs brackets in a URL to set its colons apart from the port's: ::1 becomes
    // [::1].
    const std::string host =
        options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host;
    log.line("ready on http://" + host + ":" + std::to_string(port) + " (store " +
             ServerLog::printable(databaseForLog(options.database)) + ", " + std::to_string(workers) +
             " proving workers, game version " + ServerLog::printable(radarline::gameVersion()) +
             ", today day " + std::to_string(clock.today()) + ")");
    // Blocks until the stopper calls server.stop() or listening fails.
    const bool served = server.listen_after_bind();
    if (stopper.joinable()) {
        // listen ended without a signal (it failed): wake the stopper so it can end.
        if (server.is_running() || !served) {
            pthread_kill(stopper.native_handle(), SIGTERM);
        }
        // The stopper uses this function's locals by reference, so it has to end before they go.
        stopper.join();
    }
    return served ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is given only when asked for alone; next to other arguments the option goes to
    // parseServerOptions.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << serverUsage();
        return 0;
    }
    std::string error;
    const auto options = parseServerOptions(arguments, error);
    if (!options) {
        std::cerr << "radarline-server: " << error << '\n' << serverUsage();
        return 2;
    }
    const auto secret = readServerSecret(*options, error);
    if (!secret) {
        std::cerr << "radarline-server: " << error << '\n';
        return 2;
    }
    // Checked before the store is opened or a port is bound; exactly kShortestSecret bytes is
    // enough.
    if (secret->size() < ChallengeDerivation::kShortestSecret) {
        std::cerr << "radarline-server: the server secret must be at least "
                  << ChallengeDerivation::kShortestSecret << " bytes\n";
        return 2;
    }
    // Whatever serve throws, for instance while setting up the store, ends as one message and exit
    // code 1; the refusals above use 2.
    try {
        return serve(*options, *secret);
    } catch (const std::exception& e) {
        std::cerr << "radarline-server: " << e.what() << '\n';
        return 1;
    }
}
