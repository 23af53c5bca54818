// Danish and Swedish number words.
//
// Danish puts the units before the tens with "og" ("enogtyve"), writes
// "hundred(e)" and "tusind" onto their count with one blank behind each, and
// glues "million" to its count and to what follows. Swedish puts the tens
// first ("tjugoett"), glues "hundra" on both sides and writes " tusen " and
// " miljon " with a blank on each side. Neither trims its result, so a zero
// remainder leaves the trailing blank of the word before it ("entusind ",
// "ett tusen ").
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

constexpr std::string_view DanishUnits[20] = {
    "",   "en",     "to",   "tre",     "fire",    "fem",    "seks",    "syv",    "otte",  "ni",
    "ti", "elleve", "tolv", "tretten", "fjorten", "femten", "seksten", "sytten", "atten", "nitten",
};

// Entry 1 is never read: 10 comes from DanishUnits.
constexpr std::string_view DanishTens[10] = {
    "",
    "ti",
    "tyve",
    "tredive",
    "fyrre",
    "halvtreds",
    "tres",
    "halvfjerds",
    "firs",
    "halvfems",
};

constexpr std::string_view SwedishUnits[20] = {
    "",    "ett",  "tv\xE5", "tre",     "fyra",    "fem",    "sex",    "sju",     "\xE5" "tta", "nio",
    "tio", "elva", "tolv",   "tretton", "fjorton", "femton", "sexton", "sjutton", "arton",      "nitton",
};

// Entry 1 is never read: 10 comes from SwedishUnits.
constexpr std::string_view SwedishTens[10] = {
    "",
    "tio",
    "tjugo",
    "trettio",
    "fyrtio",
    "femtio",
    "sextio",
    "sjuttio",
    "\xE5" "ttio",
    "nittio",
};

// Appends the Danish words of n (nothing for 0). Unsigned, so that the
// magnitude of every 32-bit value fits; counts of a million from 1000 up
// (n >= 1,000,000,000) simply take the thousands rule, e.g. 1,000,000,000
// gives "entusind million".
constexpr void DanishCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 19) {
        out += DanishUnits[n];
    } else if (n <= 99) {
        if (n % 10 != 0) {
            out += DanishUnits[n % 10];
            out += "og";
        }
        out += DanishTens[n / 10];
    } else if (n <= 999) {
        const std::uint32_t h = n / 100;
        DanishCore(h, out);
        if (h == 1) {
            out += "hundred";
        } else {
            out += "hundrede";
        }
        out += ' ';
        DanishCore(n % 100, out);
    } else if (n <= 999'999) {
        // The count is never empty here, so the last byte is the count's own;
        // exactly one blank of it goes, so "enhundred " + "tusind" joins up.
        DanishCore(n / 1000, out);
        if (out.Back() == ' ') out.Cut(1);
        out += "tusind";
        out += ' ';
        DanishCore(n % 1000, out);
    } else {
        // The count keeps its trailing blank: "enhundred million".
        const std::uint32_t m = n / 1'000'000;
        if (m == 1) {
            out += "en";
        } else {
            DanishCore(m, out);
        }
        out += "million";
        DanishCore(n % 1'000'000, out);
    }
}

// Appends the Swedish words of n (nothing for 0). Counts of a million from
// 1000 up take the thousands rule, so 1,000,000,000 gives
// "ett tusen  miljon " (the count's trailing blank stands before " miljon ").
constexpr void SwedishCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 19) {
        out += SwedishUnits[n];
    } else if (n <= 99) {
        out += SwedishTens[n / 10];
        SwedishCore(n % 10, out);
    } else if (n <= 999) {
        SwedishCore(n / 100, out);
        out += "hundra";
        SwedishCore(n % 100, out);
    } else if (n <= 999'999) {
        SwedishCore(n / 1000, out);
        out += " tusen ";
        SwedishCore(n % 1000, out);
    } else {
        SwedishCore(n / 1'000'000, out);
        out += " miljon ";
        SwedishCore(n % 1'000'000, out);
    }
}

}  // namespace

// 0 gives "nul"; a negative number gives "-" and the words of its magnitude
// (INT32_MIN included, via the unsigned magnitude). From a million up the
// text is DanishCore's: the count (1 gives "en", the table's own word),
// "million", the rest; counts up to 2147 are below a million too.
std::size_t SpellDanishInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<DanishCore>>(n, out, "nul");
}

std::string SpellDanish(std::int32_t n) { return support::Spelled<SpellDanishInto>(n); }

// 0 gives "noll"; a negative number is "-" and the core words of its magnitude. From a million
// up the text is SwedishCore's: the count, " miljon ", the rest.
std::size_t SpellSwedishInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<SwedishCore>>(n, out, "noll");
}

std::string SpellSwedish(std::int32_t n) { return support::Spelled<SpellSwedishInto>(n); }

}  // namespace numberwords
