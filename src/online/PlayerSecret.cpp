/*
 * Reads the sign-in secret from the data folder or, only when its file is missing, makes one and
 * writes it there. Both outcomes are strings, so the variant must be told apart by index: 0 holds
 * the secret, 1 the reason there is none. A new secret is handed out only after the commit reports
 * no error.
 */
#include "online/PlayerSecret.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileRead.h"

#include <random>
#include <sys/stat.h>

namespace radarline {

namespace {

constexpr std::size_t kHexDigits = 64;

bool isSecret(std::string_view text) {
    if (text.size() != kHexDigits) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string freshSecret() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    // Each 32-bit word gives eight digits, lowest four bits first (0x1234abcd adds "dcba4321"), so
    // eight words fill the 64.
    while (out.size() < kHexDigits) {
        std::uint32_t word = device();
        for (int i = 0; i < 8; ++i, word >>= 4) {
            out += kHex[word & 15];
        }
    }
    return out;
}

} // namespace

std::variant<std::string, std::string> PlayerSecret::loadOrMake(const std::filesystem::path& folder,
                                                                StorageSync* sync) {
    const std::filesystem::path file = folder / kFileName;
    // A secret and its newline take 65 bytes; a file longer than this limit comes back truncated
    // and is refused below.
    const FileRead read = FileRead::prefix(file, 256);
    if (read.status == FileRead::Status::Read) {
        std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
        // Only one newline is dropped: a file ending in "\r\n" keeps its '\r', is 65 characters
        // long and is refused.
        if (!text.empty() && text.back() == '\n') {
            text.remove_suffix(1);
        }
        if (read.truncated || !isSecret(text)) {
            return std::variant<std::string, std::string>(
                std::in_place_index<1>, "the player's secret file is damaged; it is left as it is");
        }
        return std::variant<std::string, std::string>(std::in_place_index<0>, std::string(text));
    }
    // A failed read is not a missing file: going on from here would put a fresh secret over one
    // that may still be good.
    if (read.status == FileRead::Status::Failed) {
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      "the player's secret cannot be read: " + read.error);
    }
    const std::string secret = freshSecret();
    const std::string text = secret + "\n";
    auto begun = AtomicFile::begin(file);
    if (auto* error = std::get_if<std::string>(&begun)) {
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      "the player's secret cannot be kept: " + *error);
    }
    AtomicFile& out = std::get<AtomicFile>(begun);
    // Readable by the player alone before a byte of the secret is in it.
    std::optional<std::string> error;
    if (::chmod(out.temporaryPath().c_str(), S_IRUSR | S_IWUSR) != 0) {
        error = "its file cannot be made private";
    }
    // Each step runs only while no earlier one has failed, so a file that could not be made
    // private or fully written is never committed.
    if (!error) {
        error = out.append({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    if (!error) {
        error = out.commit({}, sync);
    }
    if (error) {
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      "the player's secret cannot be kept: " + *error);
    }
    return std::variant<std::string, std::string>(std::in_place_index<0>, secret);
}

} // namespace radarline
