// Latin and Esperanto number words (plain Windows-1252 text).
//
// Neither converter tidies blanks: a piece that ends in a blank and has
// nothing behind it leaves the result ending in that blank ("mille ",
// "dek ").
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
// the table keeps that many spare bytes before and after its texts, and a
// text buffer keeps that many beyond its longest text. The bytes moved
// beside the group are overwritten by the next piece or lie outside the
// result.
constexpr std::size_t kGroupMove = 48;
constexpr std::size_t kBufferBytes = support::kResultReserve + kGroupMove;

// The texts of 0..999 in one block: entry n is bytes[offset[n], offset[n + 1]).
template <std::size_t kTextBytes>
struct GroupWords {
    std::array<char, kGroupMove + kTextBytes + kGroupMove> bytes{};
    std::array<std::uint16_t, 1001> offset{};

    // Moves the group n so that it starts at dst.
    void MoveTo(char* dst, std::uint32_t n) const {
        std::memcpy(dst, bytes.data() + offset[n], kGroupMove);
    }
    // Moves the group n so that it ends at dst_end.
    void MoveBefore(char* dst_end, std::uint32_t n) const {
        std::memcpy(dst_end - kGroupMove, bytes.data() + offset[n + 1] - kGroupMove, kGroupMove);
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
    static_assert(kGroupMove + kTextBytes < 65536, "offsets are 16-bit");
    GroupWords<kTextBytes> g;
    std::size_t at = kGroupMove;
    for (std::uint32_t n = 0; n < 1000; ++n) {
        const auto text = make(n);
        const std::string_view words = text.Words();
        g.offset[n] = static_cast<std::uint16_t>(at);
        for (char c : words) g.bytes[at++] = c;
    }
    g.offset[1000] = static_cast<std::uint16_t>(at);
    return g;
}

// ---------------------------------------------------------------- Latin

constexpr std::string_view LatinUnits[] = {
    "",
    "unus",
    "duo",
    "tres",
    "quattuor",
    "quinque",
    "sex",
    "septem",
    "octo",
    "novem",
    "decem",
    "undecim",
    "duodecim",
    "tredecim",
    "quattuordecim",
    "quindecim",
    "sedecim",
    "septendecim",
    "duodeviginti",
    "undeviginti",
};

// Entry 1 is never read: 10..19 come from LatinUnits.
constexpr std::string_view LatinTens[] = {
    "",
    "decem",
    "viginti",
    "triginta",
    "quadraginta",
    "quinquaginta",
    "sexaginta",
    "septuaginta",
    "octoginta",
    "nonaginta",
};

constexpr std::string_view LatinHundreds[] = {
    "",
    "centum",
    "ducenti",
    "trecenti",
    "quadringenti",
    "quingenti",
    "sescenti",
    "septingenti",
    "octingenti",
    "nongenti",
};

constexpr std::string_view kLatinZero = "zero";
constexpr std::string_view kLatinOne = "unus";
constexpr std::string_view kLatinBlank = " ";
constexpr std::string_view kLatinThousand = "mille ";
constexpr std::string_view kLatinThousands = " millia ";
constexpr std::string_view kLatinMillion = "mille millia ";
constexpr std::string_view kLatinMillions = " millia millia ";

// No text, a sign included, is longer than 132 bytes (-1,454,454,454).
struct LatinText {
    std::array<char, kBufferBytes> bytes;  // only [0, size) is read
    std::size_t size = 0;

    constexpr void operator+=(std::string_view piece) {
        CopyPiece(bytes.data() + size, piece);
        size += piece.size();
    }
    constexpr std::string_view Words() const { return std::string_view(bytes.data(), size); }
};

// Appends the words of n below 1000 from the table that LatinCore filled.
void AppendLatinGroup(std::uint32_t n, LatinText& out);

// Appends the words of n (nothing for 0). Every step writes its pieces from
// the highest down, so appending gives the same bytes as joining the parts.
// Above 999,999,999 the count of millions (1000..4294) is spelled by the
// thousands steps; a count that ends in a blank keeps it in front of
// " millia millia " (1,000,000,000: "mille  millia millia ").
constexpr void LatinCore(std::uint32_t n, LatinText& out) {
    if (!std::is_constant_evaluated() && n < 1000) {
        AppendLatinGroup(n, out);
        return;
    }
    if (n == 0) return;
    if (n < 20) {
        out += LatinUnits[n];
    } else if (n < 100) {
        out += LatinTens[n / 10];
        if (n % 10 != 0) {
            out += kLatinBlank;
            LatinCore(n % 10, out);
        }
    } else if (n < 1000) {
        out += LatinHundreds[n / 100];
        if (n % 100 != 0) {
            out += kLatinBlank;
            LatinCore(n % 100, out);
        }
    } else if (n < 2000) {
        out += kLatinThousand;
        LatinCore(n % 1000, out);
    } else if (n < 1000000) {
        LatinCore(n / 1000, out);
        out += kLatinThousands;
        LatinCore(n % 1000, out);
    } else if (n < 2000000) {
        out += kLatinMillion;
        LatinCore(n % 1000000, out);
    } else {
        LatinCore(n / 1000000, out);
        out += kLatinMillions;
        LatinCore(n % 1000000, out);
    }
}

constexpr LatinText LatinGroupText(std::uint32_t n) {
    LatinText t{};
    LatinCore(n, t);
    return t;
}

static_assert(LongestGroup(LatinGroupText) <= kGroupMove);
constexpr auto LatinGroups =
    MakeGroupWords<GroupBytes(LatinGroupText)>(LatinGroupText);

void AppendLatinGroup(std::uint32_t n, LatinText& out) {
    LatinGroups.MoveTo(out.bytes.data() + out.size, n);
    out.size += LatinGroups.Size(n);
}

// -------------------------------------------------------------- Esperanto

constexpr std::string_view EsperantoWords[] = {
    "",
    "unu", "du", "tri", "kvar", "kvin", "ses", "sep", "ok", "na\xFB",
    "dek", "cent", "mil", "miliono", "miliardo",
};

// Fixed entries of EsperantoWords.
constexpr std::size_t kEsperantoTen = 10;
constexpr std::size_t kEsperantoHundred = 11;
constexpr std::size_t kEsperantoThousand = 12;
constexpr std::size_t kEsperantoMillion = 13;
constexpr std::size_t kEsperantoMilliard = 14;

constexpr std::string_view kEsperantoZero = "nul";
constexpr std::string_view kEsperantoBlank = " ";

// The working number W and the text T that EsperantoTriple shares with
// SpellEsperanto. T grows at its front, so it lives at the back of a fixed
// buffer and prepending is a copy of the new piece only. No text, a sign
// included, is longer than 88 bytes (-1,444,444,444).
struct EsperantoState {
    std::uint32_t w = 0;
    std::array<char, kBufferBytes> t;  // only [start, end) is read
    std::size_t start = kBufferBytes;

    constexpr void Prepend(std::string_view piece) {
        start -= piece.size();
        CopyPiece(t.data() + start, piece);
    }
    constexpr std::string_view Words() const {
        return std::string_view(t.data() + start, t.size() - start);
    }
};

// Prepends the words of the group 0..999 from the table that EsperantoTriple
// filled.
void PrependEsperantoGroup(std::uint32_t digits, EsperantoState& s);

// Consumes the three lowest digits of W and prepends their words to T:
// hundreds piece, tens piece, units word; a zero digit writes nothing.
constexpr void EsperantoTriple(EsperantoState& s) {
    if (!std::is_constant_evaluated()) {
        PrependEsperantoGroup(s.w % 1000, s);
        s.w /= 1000;
        return;
    }

    const std::uint32_t u = s.w % 10;
    if (u > 0) s.Prepend(EsperantoWords[u]);

    s.w /= 10;
    const std::uint32_t t = s.w % 10;
    if (t >= 1) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoTen]);
        if (t >= 2) s.Prepend(EsperantoWords[t]);
    }

    s.w /= 10;
    const std::uint32_t h = s.w % 10;
    if (h >= 1) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoHundred]);
        if (h >= 2) s.Prepend(EsperantoWords[h]);
    }

    s.w /= 10;
}

constexpr EsperantoState EsperantoGroupText(std::uint32_t digits) {
    EsperantoState s{};
    s.w = digits;
    EsperantoTriple(s);
    return s;
}

static_assert(LongestGroup(EsperantoGroupText) <= kGroupMove);
constexpr auto EsperantoGroups =
    MakeGroupWords<GroupBytes(EsperantoGroupText)>(EsperantoGroupText);

void PrependEsperantoGroup(std::uint32_t digits, EsperantoState& s) {
    EsperantoGroups.MoveBefore(s.t.data() + s.start, digits);
    s.start -= EsperantoGroups.Size(digits);
}

}  // namespace

// 0 gives "zero", 1 "unus". A negative number gives "-" and the words of its
// magnitude (-1: "-unus"); INT32_MIN's magnitude 2,147,483,648 is spelled
// like any other number above 999,999,999.
std::string SpellLatin(std::int32_t n) {
    if (n == 0) return std::string(kLatinZero);
    if (n == 1) return std::string(kLatinOne);
    LatinText out;
    if (n < 0) out += support::kMinusSign;
    LatinCore(support::Magnitude(n), out);
    return std::string(out.Words());
}

// 0 gives "nul". A negative number gives "-" and the words of its magnitude.
// From 1,000,000,000 up the scheme goes on with a milliards group and the
// table's "miliardo" (1,000,000,000: "unumiliardo "); the millions group is
// then written, like the thousands group, only when it is not zero. Taking
// the millions count whole would drop its thousands digit instead.
std::string SpellEsperanto(std::int32_t n) {
    if (n == 0) return std::string(kEsperantoZero);
    const std::uint32_t m = support::Magnitude(n);
    EsperantoState s;

    s.w = m;
    EsperantoTriple(s);

    if ((m / 1000) % 1000 != 0) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoThousand]);
        s.w = m / 1000;
        EsperantoTriple(s);
    }

    if ((m / 1000000) % 1000 != 0) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoMillion]);
        s.w = m / 1000000;
        EsperantoTriple(s);
    }

    if (m / 1000000000 != 0) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoMilliard]);
        s.w = m / 1000000000;
        EsperantoTriple(s);
    }

    if (n < 0) s.Prepend(support::kMinusSign);
    return std::string(s.Words());
}

}  // namespace numberwords
