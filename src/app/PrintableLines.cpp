/*
 * Collects characters until a newline or a flush, escapes what was collected and hands it to the
 * target buffer; text flushed without a newline goes out with none added.
 */
#include "app/PrintableLines.h"

#include "engine/util/PrintableText.h"

namespace radarline {

PrintableLines::int_type PrintableLines::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    if (traits_type::to_char_type(c) == '\n') {
        return passLine(LineEnd::Break) ? c : traits_type::eof();
    }
    line_ += traits_type::to_char_type(c);
    return c;
}

int PrintableLines::sync() {
    const bool passed = line_.empty() || passLine(LineEnd::None);
    return passed && target_.pubsync() == 0 ? 0 : -1;
}

bool PrintableLines::passLine(LineEnd end) {
    std::string shown = printableText(line_);
    // Emptied before the write, so text the target refuses is dropped, not sent again with the
    // next line.
    line_.clear();
    if (end == LineEnd::Break) {
        shown += '\n';
    }
    const auto size = static_cast<std::streamsize>(shown.size());
    return target_.sputn(shown.data(), size) == size;
}

} // namespace radarline
