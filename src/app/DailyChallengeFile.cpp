/*
 * Reads a daily challenge from disk and parses it, returning either the challenge or a message
 * that names the file.
 */
#include "app/DailyChallengeFile.h"

#include "engine/storage/FileRead.h"
#include "engine/util/PrintableText.h"
#include "proof/RunProof.h"

namespace radarline {

namespace {
// A challenge is a line of JSON; the reader takes no more than this anyway.
constexpr std::size_t kMaxBytes = 64 * 1024;
} // namespace

std::variant<DailyChallenge, std::string> loadDailyChallenge(const std::filesystem::path& file) {
    const std::string shown = printableText(file.string());
    // One byte over the limit is asked for so that an oversized file still looks oversized: 70000
    // bytes arrive as 65537, not as a cut of exactly 65536 that might pass for a whole file.
    const FileRead read = FileRead::streamPrefix(file, kMaxBytes + 1);
    switch (read.status) {
    case FileRead::Status::Missing:
        return "cannot read the daily challenge '" + shown + "': there is no such file";
    case FileRead::Status::Failed:
        return "cannot read the daily challenge '" + shown + "': " + read.error;
    case FileRead::Status::Read:
        break;
    }
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    if (auto challenge = parseDailyChallenge(text, error)) {
        return *challenge;
    }
    return shown + ": " + error;
}

} // namespace radarline
