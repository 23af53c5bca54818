/*
 * Resolves a typed language name to its index in the language table. A valid position is taken
 * first; otherwise the name is folded to lower case, without its quotes, and compared with each
 * caption and code, folded the same way. The first entry that fits wins.
 */
#include "language_lookup.h"

#include <string>

#include "numberwords/language_table.h"

namespace cli {
namespace {

// Lower-cases ASCII letters and the three umlauts the captions use (UTF-8).
std::string Folded(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xC3' && i + 1 < out.size()) {
            char& next = out[i + 1];
            // In UTF-8 the small umlaut's second byte lies 0x20 above the capital's: C3 84 (Ä)
            // becomes C3 A4 (ä). The extra step of i then passes over that byte.
            if (next == '\x84' || next == '\x96' || next == '\x9C') next = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

std::string_view WithoutQuotes(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

std::optional<std::size_t> AsPosition(std::string_view text) {
    // Two digits at most: "13" gives 1 * 10 + 3 = 13, while "013" is no position and is looked up
    // as a name.
    if (text.empty() || text.size() > 2) return std::nullopt;
    std::size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    if (value >= numberwords::kLanguageCount) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::size_t> FindLanguage(std::string_view name) {
    if (auto position = AsPosition(name)) return position;
    const std::string wanted = Folded(WithoutQuotes(name));
    for (std::size_t p = 0; p < numberwords::kLanguageCount; ++p) {
        const std::string caption = numberwords::WordsToUtf8(numberwords::LanguageTable[p].Caption,
                                                             numberwords::DisplayFont::Verdana);
        if (Folded(WithoutQuotes(caption)) == wanted || Folded(numberwords::LanguageCode(p)) == wanted) return p;
    }
    return std::nullopt;
}

}  // namespace cli
