/*
 * Writes the words of a number in other spellings, from capitals and doubled blanks to invisible
 * characters and variant pieces. The FormWriter constructor prepares tables of UTF-8 letters; its
 * writers look up one byte or character after another and append the result to the caller's room.
 * The view they return points into that room, so it holds only until the room is written again.
 * Writers that return an optional give nothing where their rewrite would change nothing or is
 * switched off.
 */
#include "rewritten_forms.h"

#include <algorithm>
#include <cstring>

namespace proof {
namespace {

constexpr std::string_view kSoftHyphen = "\xC2\xAD";
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCapitalSharpS = "\xE1\xBA\x9E";

void Put(char*& p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    p += s.size();
}

std::string_view Written(const FormRoom& room, const char* end) {
    return {room.bytes, static_cast<std::size_t>(end - room.bytes)};
}

Utf8Letter LetterOf(std::string_view utf8) {
    Utf8Letter letter;
    std::memcpy(letter.bytes, utf8.data(), utf8.size());
    letter.length = static_cast<std::uint8_t>(utf8.size());
    return letter;
}

}  // namespace

// The next character of valid UTF-8 at p, which moves on.
char32_t NextChar(const char*& p) {
    // The cast to unsigned char keeps bytes from 0x80 up from turning negative. Each byte after
    // the first adds six bits: C3 9F is 3 << 6 | 0x1F, which is 0xDF.
    const auto b = [&](int i) { return static_cast<char32_t>(static_cast<unsigned char>(p[i])); };
    char32_t c;
    int length;
    if (b(0) < 0x80) c = b(0), length = 1;
    else if (b(0) < 0xE0) c = (b(0) & 0x1F) << 6 | (b(1) & 0x3F), length = 2;
    else if (b(0) < 0xF0) c = (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F), length = 3;
    else c = (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F), length = 4;
    p += length;
    return c;
}

// lowCapitals_ is indexed by the character itself and covers those below 0x800; the rest go to
// highCapitals_ as pairs to search. An entry left at length 0 means that no capital was prepared.
FormWriter::FormWriter(const LetterForms& letters, bool hyphens, bool bare, std::span<const SpellingVariant> variants)
    : letters_(letters), hyphens_(hyphens), bare_(bare), lowCapitals_(0x800) {
    // Every character of the font, of the variants' spellings and of ASCII.
    std::vector<char32_t> chars;
    for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
    for (unsigned b = 0; b < 256; ++b) {
        const Utf8Letter& own = letters.own[b];
        const char* p = own.bytes;
        if (own.length > 0) chars.push_back(NextChar(p));
    }
    for (const SpellingVariant& v : variants) {
        for (const char* p = v.Written.data(); p < v.Written.data() + v.Written.size();) chars.push_back(NextChar(p));
    }
    std::sort(chars.begin(), chars.end());
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
    for (const char32_t c : chars) {
        const Utf8Letter capital = CapitalOf(c, letters.locale, bare);
        if (c < lowCapitals_.size()) lowCapitals_[c] = capital;
        else highCapitals_.emplace_back(c, capital);
    }
    // Even numbers get the sharp s as the full case mapping writes it, odd ones as the single
    // capital letter.
    for (std::size_t odd = 0; odd < 2; ++odd) {
        capitals_[odd] = bare ? letters.bareUpper : letters.upper;
        if (odd && letters.sharpS >= 0)
            capitals_[odd][static_cast<std::size_t>(letters.sharpS)] = LetterOf(kCapitalSharpS);
    }
    // What stands for a blank, in turn: two blanks, a soft hyphen, and then a hyphen, or a
    // zero-width space and a blank where hyphens are not read as blanks.
    blanks_ = {LetterOf("  "), LetterOf(kSoftHyphen), hyphens ? LetterOf("-") : LetterOf("\xE2\x80\x8B ")};
}

// The writers keep what they read of the tables in locals: a store through
// a char pointer may alias anything, so members would be loaded anew for
// every byte.

std::string_view FormWriter::Own(std::string_view words, FormRoom& room) const {
    // AppendTo stores 8 bytes and moves on by the letter's length, so the next letter overwrites
    // the surplus; the room must have space for it after the last.
    const Utf8Letter* const own = letters_.own.data();
    char* p = room.bytes;
    for (char c : words) own[static_cast<unsigned char>(c)].AppendTo(p);
    return Written(room, p);
}

// boundary is a byte index into words, and 0 means none. For n = 5 the capitals are the odd set
// and the blanks use entries 2, 0, 1, 2 and so on.
std::string_view FormWriter::Combined(std::string_view words, std::uint32_t n, std::size_t boundary,
                                      FormRoom& room) const {
    const Utf8Letter* const capitals = capitals_[n % 2].data();
    const Utf8Letter* const blanks = blanks_.data();
    const bool* const blank = letters_.blank.data();
    char* p = room.bytes;
    Put(p, kByteOrderMark);
    *p++ = ' ';
    // Which way the next blank is written: n's turn, then round the three.
    unsigned turn = n % 3;
    // Holds turn by reference, so the round of blanks goes on across the boundary.
    const auto write = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const auto b = static_cast<unsigned char>(words[i]);
            const bool isBlank = blank[b];
            (isBlank ? blanks[turn] : capitals[b]).AppendTo(p);
            turn = isBlank ? (turn == 2 ? 0 : turn + 1) : turn;
        }
    };
    // Without a usable boundary the first write takes everything and the second nothing, and no
    // zero-width space is put in.
    const std::size_t split = boundary > 0 && boundary < words.size() ? boundary : words.size();
    write(0, split);
    if (split < words.size()) Put(p, kZeroWidthSpace);
    write(split, words.size());
    *p++ = ' ';
    return Written(room, p);
}

// Like Combined, but for UTF-8 in which variant spellings may already stand, so boundary counts
// bytes of text and must fall between characters.
std::string_view FormWriter::CombinedOfText(std::string_view text, std::uint32_t n, std::size_t boundary,
                                            FormRoom& room) const {
    const Utf8Letter* const low = lowCapitals_.data();
    const std::size_t lowSize = lowCapitals_.size();
    const Utf8Letter* const blanks = blanks_.data();
    const bool capitalSharpS = n % 2 == 1;
    char* p = room.bytes;
    Put(p, kByteOrderMark);
    *p++ = ' ';
    unsigned turn = n % 3;
    const auto write = [&](const char* q, const char* const end) {
        while (q < end) {
            const auto b = static_cast<unsigned char>(*q);
            if (b < 0x80) {
                const bool isBlank = b == ' ';
                (isBlank ? blanks[turn] : low[b]).AppendTo(p);
                turn = isBlank ? (turn == 2 ? 0 : turn + 1) : turn;
                ++q;
                continue;
            }
            const char* const at = q;
            const char32_t c = NextChar(q);
            // Asked before the table, whose entry for the sharp s is the SS that even numbers get.
            if (c == 0xDF && capitalSharpS) {
                Put(p, kCapitalSharpS);
            } else if (c < lowSize && low[c].length > 0) {
                low[c].AppendTo(p);
            } else {
                const auto it = std::find_if(
                    highCapitals_.begin(), highCapitals_.end(), [&](const auto& e) { return e.first == c; });
                if (it != highCapitals_.end()) it->second.AppendTo(p);
                else Put(p, std::string_view(at, static_cast<std::size_t>(q - at)));
            }
        }
    };
    const std::size_t split = boundary > 0 && boundary < text.size() ? boundary : text.size();
    write(text.data(), text.data() + split);
    if (split < text.size()) Put(p, kZeroWidthSpace);
    write(text.data() + split, text.data() + text.size());
    *p++ = ' ';
    return Written(room, p);
}

std::string_view FormWriter::Typed(std::string_view words, FormRoom& room) const {
    char* p = room.bytes;
    *p++ = ' ';
    for (char c : words) {
        const auto b = static_cast<unsigned char>(c);
        if (letters_.blank[b]) Put(p, "  ");
        else letters_.upper[b].AppendTo(p);
    }
    *p++ = ' ';
    return Written(room, p);
}

std::optional<std::string_view> FormWriter::Hyphens(std::string_view words, FormRoom& room) const {
    if (!hyphens_) return std::nullopt;
    bool any = false;
    char* p = room.bytes;
    for (char c : words) {
        const auto b = static_cast<unsigned char>(c);
        any = any || letters_.blank[b];
        if (letters_.blank[b]) *p++ = '-';
        else letters_.own[b].AppendTo(p);
    }
    if (!any) return std::nullopt;
    return Written(room, p);
}

std::string_view FormWriter::Invisible(std::string_view words, std::size_t boundary, FormRoom& room) const {
    char* p = room.bytes;
    Put(p, kByteOrderMark);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto b = static_cast<unsigned char>(words[i]);
        if (i == boundary && i > 0) Put(p, kZeroWidthSpace);
        if (letters_.blank[b]) Put(p, kSoftHyphen);
        else letters_.own[b].AppendTo(p);
    }
    return Written(room, p);
}

std::optional<std::string_view> FormWriter::SharpS(std::string_view words, FormRoom& room) const {
    // sharpS is -1 for a font without the letter, and this must be ruled out before the cast to
    // char, which would make it the byte 0xFF.
    if (letters_.sharpS < 0 || words.find(static_cast<char>(letters_.sharpS)) == std::string_view::npos) {
        return std::nullopt;
    }
    char* p = room.bytes;
    for (char c : words) {
        const auto b = static_cast<unsigned char>(c);
        if (static_cast<int>(b) == letters_.sharpS) Put(p, kCapitalSharpS);
        else letters_.own[b].AppendTo(p);
    }
    return Written(room, p);
}

std::optional<std::string_view> FormWriter::Bare(std::string_view words, FormRoom& room) const {
    if (!bare_) return std::nullopt;
    bool any = false;
    char* p = room.bytes;
    for (char c : words) {
        const auto b = static_cast<unsigned char>(c);
        any = any || letters_.accented[b];
        letters_.bare[b].AppendTo(p);
    }
    if (!any) return std::nullopt;
    return Written(room, p);
}

// Replaces the variant's own piece, at each occurrence or only at the first. With the piece a
// written as x, "a b a" becomes "x b x" or "x b a". Matches do not overlap, since each search
// starts after the last piece. own must not point into out, which is cleared first.
bool WithVariant(std::string_view own, const SpellingVariant& variant, bool every, std::string& out) {
    // With every set, an empty piece would be found again at the same place and the loop would not
    // end.
    if (variant.Own.empty()) return false;
    std::size_t at = own.find(variant.Own);
    if (at == std::string_view::npos) return false;
    // With a single occurrence the result would be the text that every = false gives.
    if (every && own.find(variant.Own, at + variant.Own.size()) == std::string_view::npos) return false;
    out.clear();
    std::size_t from = 0;
    do {
        out.append(own, from, at - from);
        out.append(variant.Written);
        from = at + variant.Own.size();
        at = every ? own.find(variant.Own, from) : std::string_view::npos;
    } while (at != std::string_view::npos);
    out.append(own, from);
    return true;
}

}  // namespace proof
