/*
 * Parses a small text file of integer settings into memory and writes the whole of it back on each
 * accepted change. load() fills two structures that must agree: a map with the values and a list
 * with the order of the lines, where a value line stores just its key. setInt() updates both, and
 * serialised() joins them again. load() belongs before the first setInt(), since a rewrite holds
 * only what the list holds.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileRead.h"

#include <charconv>
#include <cstdint>

namespace radarline {

namespace {

// Far more than a handful of integer keys could need; a bigger file is not ours.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

bool validKey(std::string_view key) {
    // The explicit length 4 is needed because the literal contains a NUL, where a view made from
    // the pointer alone would end. A '=' in a key would move the split, as load() cuts at the
    // first one, and a '\n' would break the line in two.
    return !key.empty() && key.find_first_of(std::string_view("=\n\r\0", 4)) == std::string_view::npos;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end is checked too: "12a"
    // yields 12 but is refused, as are "" and "+5". A number too big for an int is an error and
    // does not wrap.
    if (ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, StorageSync* sync)
    : file_(std::move(file)), sync_(sync) {}

std::optional<std::string> PreferenceStore::load() {
    values_.clear();
    lines_.clear();
    const FileRead read = FileRead::prefix(file_, kMaxFileBytes);
    if (read.status == FileRead::Status::Missing) {
        return std::nullopt;
    }
    if (read.status == FileRead::Status::Failed) {
        return "preferences '" + file_.string() + "' not read: " + read.error;
    }

    const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    int kept = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // When the last line has no '\n', this puts start one past the end of the text, which ends
        // the loop.
        start = end + 1;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        // Only the first '=' splits: "a=b=3" gives the text "b=3", which is no integer, so the
        // line is kept whole.
        const std::size_t equals = line.find('=');
        const std::optional<int> value =
            equals == std::string_view::npos ? std::nullopt : parseInt(line.substr(equals + 1));
        const std::string_view key = line.substr(0, equals);
        if (!value || !validKey(key)) {
            ++kept;
            lines_.push_back({false, std::string(line)});
            continue;
        }
        // A key written twice keeps its last value, as it always has, in one line at the first place.
        if (!hasKey(key)) {
            lines_.push_back({true, std::string(key)});
        }
        // Has to follow the hasKey() test, which would otherwise find the key present and never
        // list its line.
        values_.insert_or_assign(std::string(key), *value);
    }
    if (read.truncated) {
        return "preferences '" + file_.string() + "': only the first " + std::to_string(kMaxFileBytes) +
               " bytes were read";
    }
    if (kept > 0) {
        return "preferences '" + file_.string() + "': " + std::to_string(kept) +
               " line(s) that are not key=integer are kept as they are";
    }
    return std::nullopt;
}

int PreferenceStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<std::string> PreferenceStore::setInt(std::string_view key, int value) {
    if (!validKey(key)) {
        return "preference key '" + std::string(key) + "' is empty or holds '=', a line break or NUL";
    }
    if (!hasKey(key)) {
        lines_.push_back({true, std::string(key)});
    }
    values_.insert_or_assign(std::string(key), value);
    const std::string text = serialised();
    const auto* begin = reinterpret_cast<const std::uint8_t*>(text.data());
    if (auto error = AtomicFile::write(file_, std::span(begin, text.size()), {}, sync_)) {
        return "preferences '" + file_.string() + "' not written: " + *error;
    }
    return std::nullopt;
}

std::string PreferenceStore::serialised() const {
    std::string text;
    for (const FileLine& line : lines_) {
        text += line.text;
        if (line.isValue) {
            text += '=';
            // The lookup needs no check: load() and setInt() give each value line they list an
            // entry in the map, and no key is erased singly.
            text += std::to_string(values_.find(line.text)->second);
        }
        text += '\n';
    }
    return text;
}

} // namespace radarline
