#pragma once

#include <string>

namespace radarline {

// What became of a save or a load, for the caller to show or to act on. A failed save or a refused
// load never changes the game state; the message names the file and the reason.
struct SaveResult {
    enum class Status {
        Ok,
        // A load found no file: nothing was saved under that name yet. Not an error.
        NoSave,
        // A save that could not be written, or a load that was refused or could not be read.
        Failed,
    };

    Status status = Status::Ok;
    // Empty for Ok; the file looked for for NoSave; the file and the reason for Failed.
    std::string message;
    // For Failed, the reason alone: what a player is told. The file's path is the machine's business
    // and goes to the debug log with the message.
    std::string reason;

    bool ok() const { return status == Status::Ok; }
};

} // namespace radarline
