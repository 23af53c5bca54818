// Finding a language by what a user types.
#include <string>
#include <string_view>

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

// The Latin-1 letters that a letter and one combining mark stand for, as
// Unicode's canonical composition makes them: "u" and U+0308 (combining
// diaeresis) are "\xFC" (u with diaeresis). By mark (U+0300..U+033F, whose
// UTF-8 is 0xCC and one byte more): the letters it composes with, and what
// each becomes.
struct Composition {
    unsigned char markTrail;
    std::string_view letters;
    std::string_view composed;  // Latin-1
};
constexpr Composition kCompositions[] = {
    {0x80, "AEIOUaeiou", "\xC0\xC8\xCC\xD2\xD9\xE0\xE8\xEC\xF2\xF9"},            // grave
    {0x81, "AEIOUYaeiouy", "\xC1\xC9\xCD\xD3\xDA\xDD\xE1\xE9\xED\xF3\xFA\xFD"},  // acute
    {0x82, "AEIOUaeiou", "\xC2\xCA\xCE\xD4\xDB\xE2\xEA\xEE\xF4\xFB"},            // circumflex
    {0x83, "ANOano", "\xC3\xD1\xD5\xE3\xF1\xF5"},                                // tilde
    {0x88, "AEIOUaeiouy", "\xC4\xCB\xCF\xD6\xDC\xE4\xEB\xEF\xF6\xFC\xFF"},       // diaeresis
    {0x8A, "Aa", "\xC5\xE5"},                                                    // ring above
    {0xA7, "Cc", "\xC7\xE7"},                                                    // cedilla
};

// The Latin-1 letter of `letter` and the mark whose UTF-8 is 0xCC `markTrail`, or 0.
unsigned char ComposedLetter(char letter, unsigned char markTrail) {
    for (const Composition& composition : kCompositions) {
        const std::size_t at = composition.markTrail == markTrail ? composition.letters.find(letter)
                                                                  : std::string_view::npos;
        if (at != std::string_view::npos) return static_cast<unsigned char>(composition.composed[at]);
    }
    return 0;
}

// UTF-8 text with every letter and combining mark that Latin-1 has as one
// letter composed into that letter, so that a caption typed or pasted in
// decomposed form ("Tu" U+0308 "rkisch") is the caption: the letters with
// marks that the captions hold are all Latin-1's.
std::string Composed(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (i + 2 < utf8.size() && utf8[i + 1] == '\xCC') {
            if (const unsigned char letter = ComposedLetter(utf8[i], static_cast<unsigned char>(utf8[i + 2]))) {
                AppendUtf8(out, letter);
                i += 2;
                continue;
            }
        }
        out += utf8[i];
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
    const std::string asUtf8 = Folded(Composed(WithoutQuotes(name)));
    // The same bytes read as Windows-1252, the code of the captions.
    const std::string asWindows = HasHighBytes(name) ? Folded(WithoutQuotes(WordsToUtf8(name, DisplayFont::Verdana)))
                                                     : asUtf8;
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        const LanguageEntry& entry = LanguageTable[p];
        const std::string caption = Folded(WithoutQuotes(WordsToUtf8(entry.Caption, DisplayFont::Verdana)));
        if (caption == asUtf8 || caption == asWindows || Folded(entry.Code) == asUtf8) return p;
    }
    return std::nullopt;
}

}  // namespace numberwords
