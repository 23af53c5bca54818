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
#include "text_buffer.h"

namespace numberwords {
namespace {

// Over the whole 32-bit range, sign included, no Danish text is longer than
// 111 bytes and no Swedish text longer than 89, well inside the buffer.
using support::WordBuffer;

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
void DanishCore(std::uint32_t n, WordBuffer& out) {
    if (n == 0) return;
    if (n <= 19) {
        out.Append(DanishUnits[n]);
    } else if (n <= 99) {
        if (n % 10 != 0) {
            out.Append(DanishUnits[n % 10]);
            out.Append("og");
        }
        out.Append(DanishTens[n / 10]);
    } else if (n <= 999) {
        const std::uint32_t h = n / 100;
        DanishCore(h, out);
        if (h == 1) {
            out.Append("hundred");
        } else {
            out.Append("hundrede");
        }
        out.Append(' ');
        DanishCore(n % 100, out);
    } else if (n <= 999'999) {
        // The count is never empty here, so the last byte is the count's own;
        // exactly one blank of it goes, so "enhundred " + "tusind" joins up.
        DanishCore(n / 1000, out);
        if (out.Back() == ' ') out.DropBack();
        out.Append("tusind");
        out.Append(' ');
        DanishCore(n % 1000, out);
    } else {
        // The count keeps its trailing blank: "enhundred million".
        const std::uint32_t m = n / 1'000'000;
        if (m == 1) {
            out.Append("en");
        } else {
            DanishCore(m, out);
        }
        out.Append("million");
        DanishCore(n % 1'000'000, out);
    }
}

// Appends the Swedish words of n (nothing for 0). Counts of a million from
// 1000 up take the thousands rule, so 1,000,000,000 gives
// "ett tusen  miljon " (the count's trailing blank stands before " miljon ").
void SwedishCore(std::uint32_t n, WordBuffer& out) {
    if (n == 0) return;
    if (n <= 19) {
        out.Append(SwedishUnits[n]);
    } else if (n <= 99) {
        out.Append(SwedishTens[n / 10]);
        SwedishCore(n % 10, out);
    } else if (n <= 999) {
        SwedishCore(n / 100, out);
        out.Append("hundra");
        SwedishCore(n % 100, out);
    } else if (n <= 999'999) {
        SwedishCore(n / 1000, out);
        out.Append(" tusen ");
        SwedishCore(n % 1000, out);
    } else {
        SwedishCore(n / 1'000'000, out);
        out.Append(" miljon ");
        SwedishCore(n % 1'000'000, out);
    }
}

}  // namespace

// 0 gives "nul"; a negative number gives "-" and the words of its magnitude
// (INT32_MIN included, via the unsigned magnitude).
std::string SpellDanish(std::int32_t n) {
    if (n == 0) return "nul";
    WordBuffer out;
    if (n < 0) out.Append(support::kMinusSign);
    DanishCore(support::Magnitude(n), out);
    return out.Text();
}

// 0 gives "noll"; 1 gives "ett", which SwedishCore(1) also gives, so a
// negative number is "-" and the core words of its magnitude.
std::string SpellSwedish(std::int32_t n) {
    if (n == 0) return "noll";
    if (n == 1) return "ett";
    WordBuffer out;
    if (n < 0) out.Append(support::kMinusSign);
    SwedishCore(support::Magnitude(n), out);
    return out.Text();
}

}  // namespace numberwords
