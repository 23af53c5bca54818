// Finding a language by what a user types.
#include <string>

#include "numberwords/language_table.h"

namespace numberwords {
namespace {

// Lower-cases the ASCII capitals and the Latin-1 capitals U+00C0..U+00DE
// (but the multiplication sign) of UTF-8 text: all that the captions use.
std::string Folded(std::string_view utf8) {
    std::string out(utf8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xC3' && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

std::string_view WithoutQuotes(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Decimal digits only, naming a position of the table.
std::optional<std::size_t> AsPosition(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
        if (value >= LanguageTable.size()) return std::nullopt;  // also stops before an overflow
    }
    return value;
}

bool HasHighBytes(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

}  // namespace

std::optional<std::size_t> FindLanguage(std::string_view name) {
    if (auto position = AsPosition(name)) return position;
    const std::string asUtf8 = Folded(WithoutQuotes(name));
    // The same bytes read as Windows-1252, the code of the captions.
    const std::string asWindows = HasHighBytes(name)
                                      ? Folded(WithoutQuotes(WordsToUtf8(name, DisplayFont::Verdana)))
                                      : asUtf8;
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        const LanguageEntry& entry = LanguageTable[p];
        const std::string caption = Folded(WithoutQuotes(WordsToUtf8(entry.Caption, DisplayFont::Verdana)));
        if (caption == asUtf8 || caption == asWindows || Folded(entry.Code) == asUtf8) return p;
    }
    return std::nullopt;
}

}  // namespace numberwords
