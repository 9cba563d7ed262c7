/*
 * Chooses a server address from the command line or else the data folder's setting, opens a
 * transport to it and gives that to the session.
 */
#include "app/DesktopServer.h"

#include "app/GameSession.h"
#include "app/HttpOnDemand.h"
#include "online/ServerAddress.h"

namespace radarline {

void connectDesktopServer(const RunOptions& options, const std::filesystem::path& dataFolder,
                          GameSession& session) {
    // "off" returns before the setting is read, so it overrides a server named there.
    if (options.server && *options.server == "off") {
        return;
    }
    std::optional<ServerAddress> address;
    if (options.server) {
        // Checked when the options were read.
        address = std::get<ServerAddress>(ServerAddress::parse(*options.server));
    } else {
        auto setting = ServerAddress::fromSetting(dataFolder);
        if (auto* error = std::get_if<std::string>(&setting)) {
            session.engine().log().write("online: " + *error + "; the game stays offline");
            return;
        }
        // A setting that holds neither an error nor an address leaves address empty, and the game
        // stays offline without a log line.
        if (auto* found = std::get_if<ServerAddress>(&setting)) {
            address = *found;
        }
    }
    if (address) {
        std::string error;
        std::unique_ptr<HttpTransport> transport = openHttpTransport(address->host, address->port, error);
        if (!transport) {
            session.engine().log().write("online: " + error + "; the game stays offline");
            return;
        }
        // The session takes ownership of the transport.
        session.goOnline(std::move(transport));
    }
}

} // namespace radarline
