#include "engine/ui/TextMeasure.h"

#include "engine/ui/FontAdvances.h"

#include <algorithm>

namespace radarline {

namespace {

constexpr float kUnits = 10000;
constexpr float kSizeSlack = 1.02f;
constexpr float kHintingSlack = 0.3f;

// The next code point of `text` from `at`, moving `at` past it; a malformed byte reads as itself.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = follow == 3   ? lead & 0x07u
                    : follow == 2 ? lead & 0x0Fu
                    : follow == 1 ? lead & 0x1Fu
                                  : lead;
    for (; follow > 0 && at < text.size(); --follow) {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0) != 0x80) {
            break;
        }
        code = (code << 6) | (next & 0x3Fu);
        ++at;
    }
    return code;
}

// A character the table lacks is taken as wide as the font's "M", so a measure errs on the wide side.
float advance(char32_t code, bool bold) {
    const auto table = font_advances::kAdvances;
    auto it = std::lower_bound(table.begin(), table.end(), code,
                               [](const font_advances::Advance& a, char32_t c) { return a.code < c; });
    if (it == table.end() || it->code != code) {
        it = std::lower_bound(table.begin(), table.end(), U'M',
                              [](const font_advances::Advance& a, char32_t c) { return a.code < c; });
    }
    return bold ? it->bold : it->plain;
}

// The longest start of `word` (at least one code point) that fits `width`.
std::size_t fittingPrefix(std::string_view word, float lineHeight, bool bold, float width) {
    std::size_t at = 0;
    std::size_t fits = 0;
    while (at < word.size()) {
        nextCodePoint(word, at);
        if (fits > 0 && TextMeasure::lineWidth(word.substr(0, at), lineHeight, bold) > width) {
            break;
        }
        fits = at;
    }
    return fits;
}

} // namespace

float TextMeasure::lineWidth(std::string_view text, float lineHeight, bool bold) {
    if (text.empty()) {
        return 0;
    }
    float units = static_cast<float>(bold ? font_advances::kBoldExtra : font_advances::kPlainExtra);
    float glyphs = 0;
    for (std::size_t at = 0; at < text.size(); ++glyphs) {
        units += advance(nextCodePoint(text, at), bold);
    }
    // The window's font is opened at a whole point size, whose line height may be a little more than
    // the one asked for, and hinting rounds each glyph's advance to whole pixels: both are allowed for.
    return units / kUnits * lineHeight * kSizeSlack + glyphs * kHintingSlack;
}

std::vector<std::string> TextMeasure::lines(std::string_view text, float lineHeight, bool bold,
                                            float wrapWidth) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (wrapWidth <= 0) {
            out.emplace_back(paragraph);
        } else {
            std::string line;
            std::size_t at = 0;
            do {
                const std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
                std::string_view word = paragraph.substr(at, space - at);
                std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (lineWidth(joined, lineHeight, bold) <= wrapWidth) {
                    line = std::move(joined);
                } else {
                    if (!line.empty()) {
                        out.push_back(std::move(line));
                    }
                    // A word longer than a line is broken inside it; its last piece starts the next line.
                    while (lineWidth(word, lineHeight, bold) > wrapWidth) {
                        const std::size_t cut = fittingPrefix(word, lineHeight, bold, wrapWidth);
                        if (cut >= word.size()) {
                            break;
                        }
                        out.emplace_back(word.substr(0, cut));
                        word.remove_prefix(cut);
                    }
                    line = std::string(word);
                }
                at = space + 1;
            } while (at <= paragraph.size());
            out.push_back(std::move(line));
        }
        if (end >= text.size()) {
            break;
        }
        start = end + 1;
    }
    return out;
}

Rect TextMeasure::drawnRect(const DrawText& item) {
    const float left = std::min(item.min.x, item.max.x);
    const float right = std::max(item.min.x, item.max.x);
    const float bottom = std::min(item.min.y, item.max.y);
    const float top = std::max(item.min.y, item.max.y);
    const float wrapWidth = item.wrap && right - left >= 1 ? right - left : 0;
    const auto drawn = lines(item.text, item.size, item.bold, wrapWidth);
    float width = 0;
    for (const std::string& line : drawn) {
        width = std::max(width, lineWidth(line, item.size, item.bold));
    }
    const float height = item.size * static_cast<float>(drawn.size());
    // Placed as the window's renderer places the text it draws.
    const float x = item.hAlign == HAlign::Left     ? left
                    : item.hAlign == HAlign::Centre ? (left + right - width) / 2
                                                    : right - width;
    const float textTop = item.vAlign == VAlign::Top      ? top
                          : item.vAlign == VAlign::Middle ? (top + bottom + height) / 2
                                                          : bottom + height;
    return {{x, textTop - height}, {x + width, textTop}};
}

} // namespace radarline
