/*
 * Compares two texts letter by letter and cuts each into runs of marked and unmarked characters.
 * DiffLetters decodes both to code points, so that a letter of several bytes counts as one and is
 * not split. It lists the places of the letters that are not blanks, fills a table of common
 * lengths from the ends backwards, then walks it from the start and sets the marks. Segments turns
 * text and marks into UTF-8 runs and counts the marked letters.
 */
#include "letter_diff.h"

#include <algorithm>
#include <cstdint>

namespace practice {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u202F'; }

// Simple lower case of the scripts the languages write (Latin, Greek with
// final sigma, Cyrillic). It only decides which letters are shown marked;
// whether an answer is right is the lenient parse's to say.
char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // Has to come before the next range, which would turn U+0130 into U+0131 instead of a plain i.
    if (c == 0x130 || c == 0x131) return U'i';
    // Capitals are even here and their small letters the odd number after, so setting the lowest
    // bit lowers a capital and leaves a small letter alone.
    if (c >= 0x100 && c <= 0x137) return c | 1;
    // Here the capitals are odd: U+0139 becomes U+013A, and an even small letter gets 0 added.
    if (c >= 0x139 && c <= 0x148) return c + (c & 1);
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return c + (c & 1);
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c == 0x3C2) return 0x3C3;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

// The runs of equally marked characters.
std::vector<Segment> Segments(std::u32string_view text, const std::vector<bool>& marked, std::size_t& count) {
    std::vector<Segment> segments;
    count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool differs = marked[i];
        // Counts letters, not runs: two marked neighbours form one segment but count as two, which
        // the grade of a wrong answer depends on.
        count += differs ? 1 : 0;
        const std::string letter = EncodeUtf8(text.substr(i, 1));
        if (segments.empty() || segments.back().Differs != differs) {
            segments.push_back({letter, differs});
        } else {
            segments.back().Text += letter;
        }
    }
    return segments;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        // Length 0 stands for a byte that cannot start a character: a continuation byte, 0xC0 and
        // 0xC1, which would only begin overlong forms, and everything above 0xF4.
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // The length is checked against the end first, so the loop below does not read past a text
        // that is cut off inside a character.
        bool valid = length != 0 && i + length <= size;
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            c = c << 6 | (bytes[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if (valid && ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
                      (length == 4 && (c < 0x10000 || c > 0x10FFFF)))) {
            valid = false;
        }
        if (!valid) {
            out += U'\uFFFD';
            // Just one byte is skipped, so a good letter after a broken lead byte survives: 0xE2
            // 0x41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out += c;
        i += length;
    }
    return out;
}

// Does not check its input: surrogates and values past U+10FFFF, which DecodeUtf8 does not
// produce, would be encoded as they are.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

LetterDiff DiffLetters(std::string_view right, std::string_view answer) {
    const std::u32string a = DecodeUtf8(right);
    const std::u32string b = DecodeUtf8(answer);
    std::vector<bool> markA(a.size(), false);
    std::vector<bool> markB(b.size(), false);
    // The letters that are not blanks, by their place in the texts.
    std::vector<std::size_t> lettersA;
    // Holding places instead of letters lets a mark go back to its spot in the full text, while
    // blanks, which are not listed, stay unmarked.
    std::vector<std::size_t> lettersB;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!IsBlank(a[i])) lettersA.push_back(i);
    }
    for (std::size_t j = 0; j < b.size(); ++j) {
        if (!IsBlank(b[j])) lettersB.push_back(j);
    }
    const std::size_t n = lettersA.size();
    const std::size_t m = lettersB.size();
    // The limit keeps the table to at most 401 * 401 entries, and the lengths in it fit 16 bits.
    if (n > kMostDiffLetters || m > kMostDiffLetters) {
        for (const std::size_t i : lettersA) markA[i] = true;
        for (const std::size_t j : lettersB) markB[j] = true;
    } else {
        // common[i][j]: the longest common subsequence of the letters from
        // i and from j on.
        std::vector<std::uint16_t> common((n + 1) * (m + 1), 0);
        // Row n and column m stand for a text that is used up; they stay 0 and give the loops
        // below their starting values.
        const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return common[i * (m + 1) + j]; };
        const auto same = [&](std::size_t i, std::size_t j) { return Lower(a[lettersA[i]]) == Lower(b[lettersB[j]]); };
        // Runs backwards because each cell needs the cells below, to the right and diagonally
        // below. Testing before the decrement lets the unsigned index reach 0 and skips an empty
        // text.
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;) {
                at(i, j) = same(i, j) ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                      : std::max(at(i + 1, j), at(i, j + 1));
            }
        }
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && same(i, j) && at(i, j) == at(i + 1, j + 1) + 1) {
                ++i;
                ++j;
            } else if (j == m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
                // Drops the letter whose loss keeps the longer common rest; on a tie the right
                // text goes first. For "vier" and "fier" both choices leave 3, so "v" is marked,
                // then "f", and "ier" matches. Once one text is used up, the rest of the other is
                // marked.
                markA[lettersA[i++]] = true;
            } else {
                markB[lettersB[j++]] = true;
            }
        }
    }
    LetterDiff diff;
    diff.Right = Segments(a, markA, diff.RightMarked);
    diff.Answer = Segments(b, markB, diff.AnswerMarked);
    return diff;
}

}  // namespace practice
