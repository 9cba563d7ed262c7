#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace radarline {

// One escape of a JSON string, read from just after its backslash: `at` moves past it and the
// character it stands for is appended to `out` in UTF-8. A \u escape of a surrogate must come as a
// whole pair. False, with `at` somewhere inside it, for an escape JSON does not know.
bool readJsonEscape(std::string_view text, std::size_t& at, std::string& out);

} // namespace radarline
