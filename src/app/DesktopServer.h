#pragma once

#include "app/RunOptions.h"

#include <filesystem>
#include <optional>
#include <string>

namespace radarline {

class GameSession;

// Takes the run online when a server is named (`--server`, or the data folder's setting): the session's
// leaderboard and daily challenge then talk to it over the desktop's HTTP transport. A setting that
// cannot be used is logged and the game stays offline; nothing here waits for the server.
void connectDesktopServer(const RunOptions& options, const std::filesystem::path& dataFolder,
                          GameSession& session);

} // namespace radarline
