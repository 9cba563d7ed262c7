#include "app/DesktopServer.h"

#include "app/GameSession.h"
#include "online/ServerAddress.h"
#include "platform/net/HttplibTransport.h"

namespace radarline {

void connectDesktopServer(const RunOptions& options, const std::filesystem::path& dataFolder,
                          GameSession& session) {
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
        if (auto* found = std::get_if<ServerAddress>(&setting)) {
            address = *found;
        }
    }
    if (address) {
        session.goOnline(std::make_unique<HttplibTransport>(address->host, address->port));
    }
}

} // namespace radarline
