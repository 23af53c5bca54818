#include "numberwords/display_code.h"
#include "numberwords/glyph_code.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace numberwords {
namespace {

using CodeTable = std::array<char32_t, 256>;
using Letter = std::pair<unsigned char, char32_t>;

// Windows-1252 0x80..0x9F; 0 marks the five bytes that the code leaves undefined.
constexpr char32_t kWindows1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr bool IsAsciiLetter(unsigned c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr CodeTable Windows1252() {
    CodeTable t{};
    for (unsigned b = 0x20; b < 0x7F; ++b) t[b] = b;
    for (unsigned b = 0x80; b < 0xA0; ++b) t[b] = kWindows1252High[b - 0x80];
    for (unsigned b = 0xA0; b < 0x100; ++b) t[b] = b;
    return t;
}

// A display font keeps blanks, digits and ASCII punctuation, and carries
// the listed letters; `keepAsciiLetters` for a font whose ASCII letters
// stand for themselves.
template <std::size_t N>
constexpr CodeTable DisplayTable(const Letter (&letters)[N], bool keepAsciiLetters) {
    CodeTable t{};
    for (unsigned b = 0x20; b < 0x7F; ++b) {
        if (keepAsciiLetters || !IsAsciiLetter(b)) t[b] = b;
    }
    for (const auto& [byte, cp] : letters) t[byte] = cp;
    return t;
}

constexpr Letter kLatinLetters[] = {
    {0x5B, U'\u0151'}, {0xA5, U'\u015F'}, {0xA6, U'\u00E7'}, {0xAC, U'\u010D'}, {0xAD, U'\u0161'}, {0xB0, U'\u0131'},
    {0xBF, U'\u0159'}, {0xE1, U'\u00E1'}, {0xE3, U'\u0105'}, {0xE6, U'\u0119'}, {0xE7, U'\u0107'}, {0xE9, U'\u00E9'},
    {0xEB, U'\u011B'}, {0xED, U'\u00ED'}, {0xEE, U'\u015B'}, {0xEF, U'\u017A'}, {0xF3, U'\u00F3'}, {0xF6, U'\u00F6'},
    {0xFA, U'\u00FA'}, {0xFB, U'\u016F'}, {0xFC, U'\u00FC'},
};

// The letters the words use, then a Cyrillic letter for each remaining
// ASCII letter (by sound where one is free), lower and upper case.
constexpr Letter kCyrilLetters[] = {
    {'a', U'\u0430'},  {'b', U'\u0431'}, {'c', U'\u0441'}, {'d', U'\u0434'}, {'e', U'\u0435'},  {'f', U'\u0444'},
    {'g', U'\u0433'},  {'h', U'\u0445'}, {'i', U'\u0438'}, {'j', U'\u0439'}, {'k', U'\u043A'},  {'l', U'\u043B'},
    {'m', U'\u043C'},  {'n', U'\u043D'}, {'o', U'\u043E'}, {'p', U'\u043F'}, {'q', U'\u044E'},  {'r', U'\u0440'},
    {'s', U'\u0437'},  {'t', U'\u0442'}, {'u', U'\u0443'}, {'v', U'\u0448'}, {'w', U'\u0432'},  {'x', U'\u0436'},
    {'y', U'\u0447'},  {'z', U'\u0446'}, {'A', U'\u0410'}, {'B', U'\u0411'}, {'C', U'\u0421'},  {'D', U'\u0414'},
    {'E', U'\u0415'},  {'F', U'\u0424'}, {'G', U'\u0413'}, {'H', U'\u0425'}, {'I', U'\u0418'},  {'J', U'\u0419'},
    {'K', U'\u041A'},  {'L', U'\u041B'}, {'M', U'\u041C'}, {'N', U'\u041D'}, {'O', U'\u041E'},  {'P', U'\u041F'},
    {'Q', U'\u042E'},  {'R', U'\u0420'}, {'S', U'\u0417'}, {'T', U'\u0422'}, {'U', U'\u0423'},  {'V', U'\u0428'},
    {'W', U'\u0412'},  {'X', U'\u0416'}, {'Y', U'\u0427'}, {'Z', U'\u0426'}, {0xDF, U'\u044B'}, {0xE4, U'\u044F'},
    {0xF3, U'\u044C'},
};

// The usual Greek symbol layout, except that v is nu: the words write
// "triavta" for the thirty, which reads as "trianta", stressed on its second a.
constexpr Letter kGreekLetters[] = {
    {'a', U'\u03B1'}, {'b', U'\u03B2'}, {'c', U'\u03C7'}, {'d', U'\u03B4'}, {'e', U'\u03B5'}, {'f', U'\u03C6'},
    {'g', U'\u03B3'}, {'h', U'\u03B7'}, {'i', U'\u03B9'}, {'j', U'\u03D5'}, {'k', U'\u03BA'}, {'l', U'\u03BB'},
    {'m', U'\u03BC'}, {'n', U'\u03BD'}, {'o', U'\u03BF'}, {'p', U'\u03C0'}, {'q', U'\u03B8'}, {'r', U'\u03C1'},
    {'s', U'\u03C3'}, {'t', U'\u03C4'}, {'u', U'\u03C5'}, {'v', U'\u03BD'}, {'w', U'\u03C9'}, {'x', U'\u03BE'},
    {'y', U'\u03C8'}, {'z', U'\u03B6'}, {'A', U'\u0391'}, {'B', U'\u0392'}, {'C', U'\u03A7'}, {'D', U'\u0394'},
    {'E', U'\u0395'}, {'F', U'\u03A6'}, {'G', U'\u0393'}, {'H', U'\u0397'}, {'I', U'\u0399'}, {'J', U'\u03D1'},
    {'K', U'\u039A'}, {'L', U'\u039B'}, {'M', U'\u039C'}, {'N', U'\u039D'}, {'O', U'\u039F'}, {'P', U'\u03A0'},
    {'Q', U'\u0398'}, {'R', U'\u03A1'}, {'S', U'\u03A3'}, {'T', U'\u03A4'}, {'U', U'\u03A5'}, {'V', U'\u03C2'},
    {'W', U'\u03A9'}, {'X', U'\u039E'}, {'Y', U'\u03A8'}, {'Z', U'\u0396'},
};

constexpr Letter kJapanSigns[] = {
    {'a', U'\u4E00'},
    {'b', U'\u4E8C'},
    {'c', U'\u4E09'},
    {'d', U'\u56DB'},
    {'e', U'\u4E94'},
    {'f', U'\u516D'},
    {'g', U'\u4E03'},
    {'h', U'\u516B'},
    {'i', U'\u4E5D'},
    {'j', U'\u5341'},
    {'k', U'\u767E'},
    {'l', U'\u5343'},
    {'m', U'\u4E07'},
};

constexpr CodeTable kVerdana = Windows1252();
constexpr CodeTable kNumCyril = DisplayTable(kCyrilLetters, false);
constexpr CodeTable kNumLatin = DisplayTable(kLatinLetters, true);
constexpr CodeTable kNumGreek = DisplayTable(kGreekLetters, false);
constexpr CodeTable kNumJapan = DisplayTable(kJapanSigns, false);

// See GlyphChar: a letter that another byte's Windows-1252 character takes
// in the font is drawn through the byte's own Windows-1252 character.
constexpr CodeTable GlyphTable(const CodeTable& letters) {
    CodeTable t = letters;
    for (unsigned b = 0; b < 256; ++b) {
        for (unsigned other = 0; other < 256; ++other) {
            if (other != b && letters[other] != 0 && kVerdana[other] == letters[b]) t[b] = kVerdana[b];
        }
    }
    return t;
}

constexpr CodeTable kGlyphCyril = GlyphTable(kNumCyril);
constexpr CodeTable kGlyphLatin = GlyphTable(kNumLatin);
constexpr CodeTable kGlyphGreek = GlyphTable(kNumGreek);
constexpr CodeTable kGlyphJapan = GlyphTable(kNumJapan);

// Each font's face and tables, in the order of DisplayFont: the one place
// that pairs a font with its tables.
struct FontRow {
    std::string_view face;
    const CodeTable* letters;
    const CodeTable* glyphs;
};
constexpr std::array<FontRow, 5> kFontRows = {{
    {"Verdana", &kVerdana, &kVerdana},
    {"NumCyril", &kNumCyril, &kGlyphCyril},
    {"NumLatin", &kNumLatin, &kGlyphLatin},
    {"NumGreek", &kNumGreek, &kGlyphGreek},
    {"NumJapan", &kNumJapan, &kGlyphJapan},
}};
static_assert(kFontRows.size() == kAllDisplayFonts.size());

// A font's place in kFontRows; a value outside the enumeration counts as
// Verdana.
std::size_t PlaceOf(DisplayFont font) {
    const auto at = static_cast<std::size_t>(font);
    return at < kFontRows.size() ? at : 0;
}
const FontRow& RowOf(DisplayFont font) { return kFontRows[PlaceOf(font)]; }

const CodeTable& GlyphTableOf(DisplayFont font) { return *RowOf(font).glyphs; }
const CodeTable& TableOf(DisplayFont font) { return *RowOf(font).letters; }

}  // namespace

std::string_view FontFaceName(DisplayFont font) { return RowOf(font).face; }

char32_t DisplayChar(DisplayFont font, unsigned char byte) { return TableOf(font)[byte]; }

namespace {

ShownChars Shown(const CodeTable& table) {
    ShownChars t{};
    for (unsigned b = 0; b < 256; ++b) t[b] = table[b] != 0 ? table[b] : U'\uFFFD';
    return t;
}

}  // namespace

const ShownChars& ShownCharsOf(DisplayFont font) {
    // Filled at first use rather than compiled in: the web edition's binary
    // carries no second copy of the tables.
    static const auto kShown = [] {
        std::array<ShownChars, kFontRows.size()> shown{};
        for (std::size_t f = 0; f < kFontRows.size(); ++f) shown[f] = Shown(*kFontRows[f].letters);
        return shown;
    }();
    return kShown[PlaceOf(font)];
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t GlyphChar(DisplayFont font, unsigned char byte) { return GlyphTableOf(font)[byte]; }

namespace {

// The UTF-8 bytes of each byte's character (U+FFFD where there is none),
// worked out once per table: the command-line tool converts millions of
// words, and a byte then costs one small copy. Most words are plain ASCII
// for the most part, so a table also notes whether every printable ASCII
// byte (0x20..0x7E) stands for itself: such runs are then copied eight bytes
// at a time.
struct Utf8Table {
    std::array<std::array<char, 4>, 256> bytes{};
    std::array<unsigned char, 256> size{};
    bool asciiPlain = true;
};

Utf8Table MakeUtf8Table(const CodeTable& table) {
    const ShownChars shown = Shown(table);
    Utf8Table t;
    for (unsigned b = 0; b < 256; ++b) {
        std::string one;
        AppendUtf8(one, shown[b]);
        for (std::size_t i = 0; i < one.size(); ++i) t.bytes[b][i] = one[i];
        t.size[b] = static_cast<unsigned char>(one.size());
        if (b >= 0x20 && b < 0x7F && (one.size() != 1 || static_cast<unsigned char>(one[0]) != b)) {
            t.asciiPlain = false;
        }
    }
    return t;
}

// The tables of one font: its letters, and the characters to draw them with.
struct FontUtf8 {
    Utf8Table letters;
    Utf8Table glyphs;
};

const FontUtf8& Utf8Of(DisplayFont font) {
    // One static for all fonts, so that a call checks one guard: the
    // command-line tool asks for every row.
    static const auto kFonts = [] {
        std::array<FontUtf8, kFontRows.size()> fonts{};
        for (std::size_t f = 0; f < kFontRows.size(); ++f) {
            fonts[f] = {MakeUtf8Table(*kFontRows[f].letters), MakeUtf8Table(*kFontRows[f].glyphs)};
        }
        return fonts;
    }();
    return kFonts[PlaceOf(font)];
}

// The top bit of each byte of w that is not printable ASCII (0x20..0x7E):
// set in the byte itself above 0x7F; otherwise a byte is below 0x20 exactly
// when adding 0x60 leaves its top bit clear, and is 0x7F exactly when adding
// 1 sets it.
constexpr std::uint64_t NotPrintableAscii(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kTops = 0x8080808080808080u;
    return (w & kTops) | (~(w + 0x60 * kOnes) & kTops) | ((w + kOnes) & kTops);
}

// How many of the eight bytes of w, in memory order, are printable ASCII
// before the first that is not (8 for all). Where a byte above 0x7F carries
// into the next, only bytes after it are misjudged.
constexpr unsigned PrintableAsciiPrefix(std::uint64_t w) {
    const std::uint64_t bad = NotPrintableAscii(w);
    if (bad == 0) return 8;
    if constexpr (std::endian::native == std::endian::little) return static_cast<unsigned>(std::countr_zero(bad)) / 8;
    else return static_cast<unsigned>(std::countl_zero(bad)) / 8;
}

char* WriteCodedUtf8(char* at, std::string_view words, const Utf8Table& utf8) {
    const char* from = words.data();
    const char* const end = from + words.size();
    while (from != end) {
        // Printable ASCII eight bytes at a time, then the byte that ends
        // such a run.
        if (utf8.asciiPlain) {
            while (end - from >= 8) {
                std::uint64_t w;
                std::memcpy(&w, from, 8);
                const unsigned plain = PrintableAsciiPrefix(w);
                std::memcpy(at, from, 8);
                at += plain;
                from += plain;
                if (plain != 8) break;
            }
            if (from == end) break;
        }
        const auto byte = static_cast<unsigned char>(*from++);
        std::memcpy(at, utf8.bytes[byte].data(), 4);
        at += utf8.size[byte];
    }
    return at;
}

void AppendCodedUtf8(std::string& out, std::string_view words, const Utf8Table& utf8) {
    const std::size_t start = out.size();
    out.resize(start + kUtf8Room * words.size());
    char* const end = WriteCodedUtf8(out.data() + start, words, utf8);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace

void AppendWordsUtf8(std::string& out, std::string_view words, DisplayFont font) {
    AppendCodedUtf8(out, words, Utf8Of(font).letters);
}

char* WriteWordsUtf8(char* out, std::string_view words, DisplayFont font) {
    return WriteCodedUtf8(out, words, Utf8Of(font).letters);
}

std::string WordsToGlyphUtf8(std::string_view words, DisplayFont font) {
    std::string out;
    out.reserve(words.size() * 2);
    AppendCodedUtf8(out, words, Utf8Of(font).glyphs);
    return out;
}

std::string WordsToUtf8(std::string_view words, DisplayFont font) {
    std::string out;
    out.reserve(words.size() * 2);
    AppendWordsUtf8(out, words, font);
    return out;
}

}  // namespace numberwords
