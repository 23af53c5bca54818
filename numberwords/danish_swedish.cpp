// Danish and Swedish number words.
//
// Danish puts the units before the tens with "og" ("enogtyve"), writes
// "hundred(e)" and "tusind" onto their count with one blank behind each, and
// glues "million" to its count and to what follows. Swedish puts the tens
// first ("tjugoett"), glues "hundra" on both sides and writes " tusen " and
// " miljon " with a blank on each side. Neither trims its result, so a zero
// remainder leaves the trailing blank of the word before it ("entusind ",
// "ett tusen ").
//
// Speed: a text is built in a fixed buffer and copied into the result once,
// and the words of a three-digit group are not put together again for every
// number. The cores run only at compile time: they fill one packed table with
// the words of 0..999 and one with those of 0, 1000, 2000, ..., 999,000, so
// that at run time a part below a million is two fixed-size copies.
#include <cstdint>
#include <string>
#include <string_view>

#include "group_table.h"
#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

// Over the whole 32-bit range, sign included, no Danish text is longer than
// 111 bytes and no Swedish text longer than 89, well inside the buffer
// and its room for one group move.
struct WordText : support::GroupAppendText {
    using support::GroupAppendText::operator+=;
    constexpr void operator+=(char c) { bytes[size++] = c; }
    constexpr char Back() const { return bytes[size - 1]; }
    constexpr void DropBack() { --size; }
};

constexpr std::string_view DanishUnits[20] = {
    "",
    "en",
    "to",
    "tre",
    "fire",
    "fem",
    "seks",
    "syv",
    "otte",
    "ni",
    "ti",
    "elleve",
    "tolv",
    "tretten",
    "fjorten",
    "femten",
    "seksten",
    "sytten",
    "atten",
    "nitten",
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
    "",
    "ett",
    "tv\xE5",
    "tre",
    "fyra",
    "fem",
    "sex",
    "sju",
    "\xE5" "tta",
    "nio",
    "tio",
    "elva",
    "tolv",
    "tretton",
    "fjorton",
    "femton",
    "sexton",
    "sjutton",
    "arton",
    "nitton",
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
constexpr void DanishCore(std::uint32_t n, WordText& out) {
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
        if (out.Back() == ' ') out.DropBack();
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

// The words of k and of k thousand, k = 0..999; the core leaves nothing
// behind a thousand.
constexpr const auto& DanishGroups = support::kCoreGroups<DanishCore>;
constexpr const auto& DanishThousands = support::kCoreGroups<DanishCore, 1000>;

// Appends what DanishCore(n) appends, for n below a million: the words of
// n / 1000 thousand, then those of n % 1000.
void AppendDanishBelowMillion(std::uint32_t n, WordText& out) {
    DanishThousands.AppendTo(out, n / 1000);
    DanishGroups.AppendTo(out, n % 1000);
}

// Appends the Swedish words of n (nothing for 0). Counts of a million from
// 1000 up take the thousands rule, so 1,000,000,000 gives
// "ett tusen  miljon " (the count's trailing blank stands before " miljon ").
constexpr void SwedishCore(std::uint32_t n, WordText& out) {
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

// The words of k and of k thousand, k = 0..999; the core leaves nothing
// behind a thousand.
constexpr const auto& SwedishGroups = support::kCoreGroups<SwedishCore>;
constexpr const auto& SwedishThousands = support::kCoreGroups<SwedishCore, 1000>;

// Appends what SwedishCore(n) appends, for n below a million: the words of
// n / 1000 thousand, then those of n % 1000.
void AppendSwedishBelowMillion(std::uint32_t n, WordText& out) {
    SwedishThousands.AppendTo(out, n / 1000);
    SwedishGroups.AppendTo(out, n % 1000);
}

}  // namespace

// 0 gives "nul"; a negative number gives "-" and the words of its magnitude
// (INT32_MIN included, via the unsigned magnitude). From a million up the
// text is DanishCore's: the count (1 gives "en", the table's own word),
// "million", the rest; counts up to 2147 are below a million too.
std::string SpellDanish(std::int32_t n) {
    if (n == 0) return "nul";
    const std::uint32_t m = support::Magnitude(n);
    WordText out;
    if (n < 0) out += support::kMinusSign;
    if (m >= 1'000'000) {
        AppendDanishBelowMillion(m / 1'000'000, out);
        out += "million";
    }
    AppendDanishBelowMillion(m % 1'000'000, out);
    return std::string(out.Words());
}

// 0 gives "noll"; 1 gives "ett", which SwedishCore(1) also gives, so a
// negative number is "-" and the core words of its magnitude. From a million
// up the text is SwedishCore's: the count, " miljon ", the rest.
std::string SpellSwedish(std::int32_t n) {
    if (n == 0) return "noll";
    if (n == 1) return "ett";
    const std::uint32_t m = support::Magnitude(n);
    WordText out;
    if (n < 0) out += support::kMinusSign;
    if (m >= 1'000'000) {
        AppendSwedishBelowMillion(m / 1'000'000, out);
        out += " miljon ";
    }
    AppendSwedishBelowMillion(m % 1'000'000, out);
    return std::string(out.Words());
}

}  // namespace numberwords
