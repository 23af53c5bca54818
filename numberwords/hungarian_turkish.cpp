// Hungarian and Turkish number words.
//
// The words are NumLatin code points: a byte is the letter that font draws
// there, not its Windows-1252 character (Hungarian 0x5B "[" is o with double
// acute; Turkish 0xA6, 0xA5 and 0xB0 are c with cedilla, s with cedilla and
// dotless i). Hungarian writes a number as one word without any blank;
// Turkish joins every part with blanks and keeps the blanks of its literals.
//
// Speed: a text is built in a fixed buffer and copied into the result once,
// and the words of a three-digit group are not put together again for every
// number. The steps below run at compile time for 0..999 and fill a packed
// table; at run time a part below 1000 is one fixed-size copy from it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

// Copies a short piece with at most two fixed-size moves (the halves may
// overlap); longer ones go to memcpy.
inline void CopyShort(char* dst, const char* src, std::size_t n) {
    if (n > 16) {
        if (n > 32) {
            std::memcpy(dst, src, n);
            return;
        }
        std::memcpy(dst, src, 16);
        std::memcpy(dst + n - 16, src + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(dst, src, 8);
        std::memcpy(dst + n - 8, src + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + n - 4, src + n - 4, 4);
    } else if (n > 0) {
        dst[0] = src[0];
        dst[n / 2] = src[n / 2];
        dst[n - 1] = src[n - 1];
    }
}

constexpr void CopyPiece(char* dst, std::string_view piece) {
    if (std::is_constant_evaluated()) {
        for (std::size_t i = 0; i < piece.size(); ++i) dst[i] = piece[i];
    } else {
        CopyShort(dst, piece.data(), piece.size());
    }
}

// A group text is copied as kGroupMove bytes at once, whatever its length:
// the table keeps that many spare bytes after its texts, and a text buffer
// keeps that many beyond its longest text. The bytes moved
// beside the group are overwritten by the next piece or lie outside the
// result.
constexpr std::size_t kGroupMove = 48;
constexpr std::size_t kBufferBytes = support::kResultReserve + kGroupMove;

// The texts of 0..999 in one block: entry n is bytes[offset[n], offset[n + 1]).
template <std::size_t kTextBytes>
struct GroupWords {
    std::array<char, kTextBytes + kGroupMove> bytes{};
    std::array<std::uint16_t, 1001> offset{};

    // Moves the group n so that it starts at dst.
    void MoveTo(char* dst, std::uint32_t n) const {
        std::memcpy(dst, bytes.data() + offset[n], kGroupMove);
    }
    constexpr std::size_t Size(std::uint32_t n) const {
        return static_cast<std::size_t>(offset[n + 1] - offset[n]);
    }
};

// Total bytes of the texts that make(n) gives for 0..999.
template <typename Make>
constexpr std::size_t GroupBytes(Make make) {
    std::size_t total = 0;
    for (std::uint32_t n = 0; n < 1000; ++n) total += make(n).Words().size();
    return total;
}

// The longest of those texts.
template <typename Make>
constexpr std::size_t LongestGroup(Make make) {
    std::size_t longest = 0;
    for (std::uint32_t n = 0; n < 1000; ++n) {
        longest = std::max(longest, make(n).Words().size());
    }
    return longest;
}

template <std::size_t kTextBytes, typename Make>
constexpr GroupWords<kTextBytes> MakeGroupWords(Make make) {
    static_assert(kTextBytes < 65536, "offsets are 16-bit");
    GroupWords<kTextBytes> g;
    std::size_t at = 0;
    for (std::uint32_t n = 0; n < 1000; ++n) {
        const auto text = make(n);
        const std::string_view words = text.Words();
        g.offset[n] = static_cast<std::uint16_t>(at);
        for (char c : words) g.bytes[at++] = c;
    }
    g.offset[1000] = static_cast<std::uint16_t>(at);
    return g;
}

// No text, a sign included, is longer than 93 bytes (Hungarian
// -1,999,999,999; Turkish at most 88).
struct WordText {
    std::array<char, kBufferBytes> bytes;  // only [0, size) is read
    std::size_t size = 0;

    constexpr void operator+=(std::string_view piece) {
        CopyPiece(bytes.data() + size, piece);
        size += piece.size();
    }
    constexpr std::string_view Words() const { return std::string_view(bytes.data(), size); }
};

// -------------------------------------------------------------- Hungarian

// Entries 11..13 are part of the table but no step reads them: 11..19 are
// built from "tizen" and the units word.
constexpr std::string_view HungarianUnits[] = {
    "",
    "egy",
    "kett[",
    "h\xE1rom",
    "n\xE9gy",
    "\xF6t",
    "hat",
    "h\xE9t",
    "nyolc",
    "kilenc",
    "t\xEDz",
    "tizenegy",
    "tizenkett\xF6",
    "tizenh\xE1rom",
};

// Entry 1 is part of the table but never read (10 is a units word).
constexpr std::string_view HungarianTens[] = {
    "",
    "t\xEDz",
    "h\xFAsz",
    "harminc",
    "negyven",
    "\xF6tven",
    "hatvan",
    "hetven",
    "nyolcvan",
    "kilencven",
};

constexpr std::string_view HungarianHundreds[] = {
    "",
    "egysz\xE1z",
    "k\xE9tsz\xE1z",
    "h\xE1romsz\xE1z",
    "n\xE9gysz\xE1z",
    "\xF6tsz\xE1z",
    "hatsz\xE1z",
    "h\xE9tsz\xE1z",
    "nyolcsz\xE1z",
    "kilencsz\xE1z",
};

constexpr std::string_view kHungarianZero = "nulla";
constexpr std::string_view kHungarianOne = "egy";
constexpr std::string_view kHungarianTeen = "tizen";
constexpr std::string_view kHungarianTwentyPlus = "huszon";
constexpr std::string_view kHungarianTwoThousand = "k\xE9tezer";
constexpr std::string_view kHungarianThousand = "ezer";
constexpr std::string_view kHungarianTwoMillionCount = "k\xE9t";
constexpr std::string_view kHungarianMillion = "milli\xF3";

// Appends the words of n below 1000 from the table that HungarianCore filled.
void AppendHungarianGroup(std::uint32_t n, WordText& out);

// Appends the words of n (nothing for 0); all joins are without blanks.
// Above 999,999,999 the millions count (1000..4294) goes through the
// thousands step, so 1,000,000,000 is "egyezer" and the millions word.
constexpr void HungarianCore(std::uint32_t n, WordText& out) {
    if (!std::is_constant_evaluated() && n < 1000) {
        AppendHungarianGroup(n, out);
        return;
    }
    if (n == 0) return;
    if (n <= 10) {
        out += HungarianUnits[n];
    } else if (n <= 19) {
        out += kHungarianTeen;
        out += HungarianUnits[n % 10];
    } else if (n >= 21 && n <= 29) {
        out += kHungarianTwentyPlus;
        out += HungarianUnits[n % 10];
    } else if (n < 100) {
        out += HungarianTens[n / 10];
        HungarianCore(n % 10, out);
    } else if (n < 1000) {
        out += HungarianHundreds[n / 100];
        HungarianCore(n % 100, out);
    } else if (n < 1000000) {
        const std::uint32_t k = n / 1000;
        if (k == 2) {
            out += kHungarianTwoThousand;
        } else {
            HungarianCore(k, out);
            out += kHungarianThousand;
        }
        HungarianCore(n % 1000, out);
    } else {
        // A count of one is written as nothing, a count of two as its own form.
        const std::uint32_t m = n / 1000000;
        if (m == 2) {
            out += kHungarianTwoMillionCount;
        } else if (m != 1) {
            HungarianCore(m, out);
        }
        out += kHungarianMillion;
        HungarianCore(n % 1000000, out);
    }
}

constexpr WordText HungarianGroupText(std::uint32_t n) {
    WordText t{};
    HungarianCore(n, t);
    return t;
}

static_assert(LongestGroup(HungarianGroupText) <= kGroupMove);
constexpr auto HungarianGroups =
    MakeGroupWords<GroupBytes(HungarianGroupText)>(HungarianGroupText);

void AppendHungarianGroup(std::uint32_t n, WordText& out) {
    HungarianGroups.MoveTo(out.bytes.data() + out.size, n);
    out.size += HungarianGroups.Size(n);
}

// ---------------------------------------------------------------- Turkish

// 11..19 are stored as two words with one inner blank.
constexpr std::string_view TurkishUnits[] = {
    "",
    "bir",
    "iki",
    "\xFC\xA6",
    "d\xF6rt",
    "be\xA5",
    "alt\xB0",
    "yedi",
    "sekiz",
    "dokuz",
    "on",
    "on bir",
    "on iki",
    "on \xFC\xA6",
    "on d\xF6rt",
    "on be\xA5",
    "on alt\xB0",
    "on yedi",
    "on sekiz",
    "on dokuz",
};

// Entry 1 is part of the table but never read (10..19 are units words).
constexpr std::string_view TurkishTens[] = {
    "",
    "on",
    "yirmi",
    "otuz",
    "k\xB0rk",
    "elli",
    "altm\xB0\xA5",
    "yetm\xB0\xA5",
    "seksen",
    "doksan",
};

constexpr std::string_view TurkishHundred = " y\xFCz ";
constexpr std::string_view kTurkishThousand = " bin ";
constexpr std::string_view kTurkishMillion = " milyon ";
constexpr std::string_view kTurkishBlank = " ";
constexpr std::string_view kTurkishZero = "s\xB0" "f\xB0" "r";
constexpr std::string_view kTurkishOne = "bir";

// Appends the words of n below 1000 from the table that TurkishCore filled.
void AppendTurkishGroup(std::uint32_t n, WordText& out);

// Appends the words of n (nothing for 0). The counts of hundreds, thousands
// and millions are always spelled, one included (100 is "bir" and the
// hundreds literal), and an empty rest leaves the literal's trailing blank.
// Above 999,999,999 the millions count goes through the thousands step:
// 1,000,000,000 gives "bir bin  milyon ".
constexpr void TurkishCore(std::uint32_t n, WordText& out) {
    if (!std::is_constant_evaluated() && n < 1000) {
        AppendTurkishGroup(n, out);
        return;
    }
    if (n == 0) return;
    if (n < 20) {
        out += TurkishUnits[n];
    } else if (n < 100) {
        out += TurkishTens[n / 10];
        if (n % 10 != 0) {
            out += kTurkishBlank;
            TurkishCore(n % 10, out);
        }
    } else if (n < 1000) {
        TurkishCore(n / 100, out);
        out += TurkishHundred;
        TurkishCore(n % 100, out);
    } else if (n < 1000000) {
        TurkishCore(n / 1000, out);
        out += kTurkishThousand;
        TurkishCore(n % 1000, out);
    } else {
        TurkishCore(n / 1000000, out);
        out += kTurkishMillion;
        TurkishCore(n % 1000000, out);
    }
}

constexpr WordText TurkishGroupText(std::uint32_t n) {
    WordText t{};
    TurkishCore(n, t);
    return t;
}

static_assert(LongestGroup(TurkishGroupText) <= kGroupMove);
constexpr auto TurkishGroups =
    MakeGroupWords<GroupBytes(TurkishGroupText)>(TurkishGroupText);

void AppendTurkishGroup(std::uint32_t n, WordText& out) {
    TurkishGroups.MoveTo(out.bytes.data() + out.size, n);
    out.size += TurkishGroups.Size(n);
}

}  // namespace

// 0 gives "nulla", 1 "egy". A negative number gives "-" and the words of its
// magnitude, INT32_MIN included.
std::string SpellHungarian(std::int32_t n) {
    if (n == 0) return std::string(kHungarianZero);
    if (n == 1) return std::string(kHungarianOne);
    WordText out;
    if (n < 0) out += support::kMinusSign;
    HungarianCore(support::Magnitude(n), out);
    return std::string(out.Words());
}

// 0 and 1 give their own words. A negative number gives "-" and the words of
// its magnitude (-100 ends in the blank of the hundreds literal), INT32_MIN
// included.
std::string SpellTurkish(std::int32_t n) {
    if (n == 0) return std::string(kTurkishZero);
    if (n == 1) return std::string(kTurkishOne);
    WordText out;
    if (n < 0) out += support::kMinusSign;
    TurkishCore(support::Magnitude(n), out);
    return std::string(out.Words());
}

}  // namespace numberwords
