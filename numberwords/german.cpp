// German number words: one word without blanks, units before tens ("einundzwanzig").
//
// Speed: a text is built in a fixed buffer and copied into the result once,
// and the words of a three-digit group are not put together again for every
// number. GermanCore runs at compile time and fills packed tables of the
// millions, thousands and last three digits; at run time a number below
// 1,000,000,000 is three fixed-size copies from them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "group_table.h"
#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

constexpr std::string_view GermanUnits[18] = {
    "",
    "ein",
    "zwei",
    "drei",
    "vier",
    "f\xFCnf",
    "sechs",
    "sieben",
    "acht",
    "neun",
    "zehn",
    "elf",
    "zw\xF6lf",
    "dreizehn",
    "vierzehn",
    "f\xFCnfzehn",
    "sechzehn",
    "siebzehn",
};

// Entry 1 is read only to build 18 and 19.
constexpr std::string_view GermanTens[10] = {
    "",
    "zehn",
    "zwanzig",
    "drei\xDFig",
    "vierzig",
    "f\xFCnfzig",
    "sechzig",
    "siebzig",
    "achtzig",
    "neunzig",
};

// No text, a sign included, is longer than 114 bytes (-1,777,777,777).
using GermanText = support::GroupAppendText;

// Appends the words of n below 1,000,000,000 from the tables that GermanCore
// filled.
void AppendGermanParts(std::uint32_t n, GermanText& out);

// Appends the words of n (nothing for 0), without the final-s rule.
// Takes the magnitude unsigned so that every 32-bit value fits.
constexpr void GermanCore(std::uint32_t n, GermanText& out) {
    if (!std::is_constant_evaluated() && n < 1'000'000'000) {
        AppendGermanParts(n, out);
        return;
    }
    if (n == 0) return;
    if (n <= 17) {
        out += GermanUnits[n];
    } else if (n <= 19) {
        out += GermanUnits[n % 10];
        out += GermanTens[1];
    } else if (n <= 99) {
        if (n % 10 != 0) {
            out += GermanUnits[n % 10];
            out += "und";
        }
        out += GermanTens[n / 10];
    } else if (n <= 999) {
        GermanCore(n / 100, out);
        out += "hundert";
        GermanCore(n % 100, out);
    } else if (n <= 999'999) {
        GermanCore(n / 1000, out);
        out += "tausend";
        GermanCore(n % 1000, out);
    } else {
        const std::uint32_t millions = n / 1'000'000;
        if (millions == 1) {
            out += "eine";
        } else {
            GermanCore(millions, out);
        }
        out += "million";
        if (millions > 1) out += "en";
        GermanCore(n % 1'000'000, out);
    }
}

// The words of a number below 1,000,000,000 are those of its millions
// ("dreimillionen", "eine million"), of its thousands ("zwanzigtausend")
// and of its last three digits, one after the other; each of the three comes
// from a table of 1000 texts.
constexpr const auto& GermanMillions = support::kCoreGroups<GermanCore, 1'000'000>;
constexpr const auto& GermanThousands = support::kCoreGroups<GermanCore, 1000>;
constexpr const auto& GermanGroups = support::kCoreGroups<GermanCore>;

// Moves the text k of a table to end and returns the new end; the cursor
// stays in a register instead of going through out.size for every part.
template <typename Table>
char* PutPart(const Table& table, std::uint32_t k, char* end) {
    std::memcpy(end, table.bytes.data() + table.offset[k], support::kGroupMove);
    return end + table.Size(k);
}

void AppendGermanParts(std::uint32_t n, GermanText& out) {
    char* const begin = out.bytes.data();
    char* end = begin + out.size;
    end = PutPart(GermanMillions, n / 1'000'000, end);
    end = PutPart(GermanThousands, n / 1000 % 1000, end);
    end = PutPart(GermanGroups, n % 1000, end);
    out.size = static_cast<std::size_t>(end - begin);
}

}  // namespace

// 0 is "null" and 1 is "eins"; numbers from 1,000,000,000 up are thousands of
// millions ("eintausendmillionen"). Negative numbers, which no listing passes,
// are the words of the magnitude behind a "-" ("-eins", "-zweitausend...").
std::string SpellGerman(std::int32_t n) {
    if (n == 0) return "null";
    if (n == 1) return "eins";
    GermanText out;
    if (n < 0) {
        out += support::kMinusSign;
        if (n == -1) {
            out += "eins";
            return std::string(out.Words());
        }
    }
    const std::size_t start = out.size;
    GermanCore(support::Magnitude(n), out);
    if (out.size - start >= 3 && out.Words().substr(out.size - 3) == "ein") out += "s";
    return std::string(out.Words());
}

}  // namespace numberwords
