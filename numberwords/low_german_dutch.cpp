// Low German and Dutch number words.
//
// Both put the units before the tens with a joining syllable: "un" in Low
// German, "en" in Dutch (with a diaeresis on the e, byte EB, behind an "e").
// Low German writes every number as one word without any blank. Dutch writes
// "honderd" and "duizend" onto their count with one blank behind each and
// " miljoen " with a blank on each side, and does not trim, so a result may
// end with one blank ("eenhonderd ").
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

constexpr std::string_view kLowGermanJoint = "un";
constexpr std::string_view kLowGermanHundred = "hunnert";
constexpr std::string_view kLowGermanThousand = "dusend";
constexpr std::string_view kLowGermanMillion = "milljeon";
constexpr std::string_view kOne = "een";  // the same word in both languages

constexpr std::string_view kDutchJoint = "en";
constexpr std::string_view kDutchJointAfterE = "\xEBn";
constexpr std::string_view kDutchHundred = "honderd ";
constexpr std::string_view kDutchThousand = "duizend ";
constexpr std::string_view kDutchMillion = " miljoen ";

constexpr std::string_view LowGermanUnits[18] = {
    "",
    "een",
    "twee",
    "dree",
    "veer",
    "fief",
    "s\xF6" "ss",
    "s\xF6" "ben",
    "acht",
    "negen",
    "teihn",
    "\xF6" "lben",
    "tw\xF6" "lf",
    "d\xF6" "rteihn",
    "veerteihn",
    "f\xF6" "ffteihn",
    "s\xF6" "ssteihn",
    "s\xF6" "benteihn",
};

// Entry 1 is read only as the ending of 18 and 19.
constexpr std::string_view LowGermanTens[10] = {
    "",
    "teihn",
    "twintig",
    "d\xF6" "rtig",
    "veertig",
    "f\xF6" "fftig",
    "s\xF6" "sstig",
    "s\xF6" "bentig",
    "achtig",
    "negentig",
};

constexpr std::string_view DutchUnits[15] = {
    "",
    "een",
    "twee",
    "drie",
    "vier",
    "vijf",
    "zes",
    "zeven",
    "acht",
    "negen",
    "tien",
    "elf",
    "twaalf",
    "dertien",
    "veertien",
};

// Entry 1 is read only as the ending of 15 to 19.
constexpr std::string_view DutchTens[10] = {
    "",
    "tien",
    "twintig",
    "dertig",
    "veertig",
    "vijftig",
    "zestig",
    "zeventig",
    "tachtig",
    "negentig",
};

// Appends the Low German words of n (nothing for 0). Unsigned, so that the
// magnitude of every 32-bit value fits; counts of a million from 1000 up
// (n >= 1,000,000,000) take the thousands rule: "eendusendmilljeon".
constexpr void LowGermanCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 17) {
        out += LowGermanUnits[n];
    } else if (n <= 19) {
        out += LowGermanUnits[n % 10];
        out += LowGermanTens[1];
    } else if (n <= 99) {
        if (n % 10 != 0) {
            out += LowGermanUnits[n % 10];
            out += kLowGermanJoint;
        }
        out += LowGermanTens[n / 10];
    } else if (n <= 999) {
        LowGermanCore(n / 100, out);
        out += kLowGermanHundred;
        LowGermanCore(n % 100, out);
    } else if (n <= 999'999) {
        LowGermanCore(n / 1000, out);
        out += kLowGermanThousand;
        LowGermanCore(n % 1000, out);
    } else {
        const std::uint32_t m = n / 1'000'000;
        if (m == 1) {
            out += kOne;
        } else {
            LowGermanCore(m, out);
        }
        out += kLowGermanMillion;
        LowGermanCore(n % 1'000'000, out);
    }
}

// Appends the Dutch words of n (nothing for 0). Counts of a million from 1000
// up take the thousands rule, so 1,000,000,000 gives "eenduizend  miljoen "
// (the count's trailing blank stays, as it does for whole hundreds).
constexpr void DutchCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 14) {
        out += DutchUnits[n];
    } else if (n <= 19) {
        out += DutchUnits[n % 10];
        out += DutchTens[1];
    } else if (n <= 99) {
        if (n % 10 != 0) {
            const std::string_view w = DutchUnits[n % 10];
            out += w;
            // Behind a units word that ends in "e" the joint takes the
            // diaeresis, byte EB: 22 is "twee" EB "ntwintig".
            out += w.back() == 'e' ? kDutchJointAfterE : kDutchJoint;
        }
        out += DutchTens[n / 10];
    } else if (n <= 999) {
        DutchCore(n / 100, out);
        out += kDutchHundred;
        DutchCore(n % 100, out);
    } else if (n <= 999'999) {
        // The count is never empty here, so the last byte is the count's own;
        // exactly one blank of it goes: "eenhonderd" + "duizend".
        DutchCore(n / 1000, out);
        if (out.Back() == ' ') out.Cut(1);
        out += kDutchThousand;
        DutchCore(n % 1000, out);
    } else {
        // The count keeps its trailing blank: "eenhonderd  miljoen ".
        const std::uint32_t m = n / 1'000'000;
        if (m == 1) {
            out += kOne;
        } else {
            DutchCore(m, out);
        }
        out += kDutchMillion;
        DutchCore(n % 1'000'000, out);
    }
}

}  // namespace

// 0 gives "null"; a negative number is "-" and the core words of its
// magnitude (INT32_MIN included, via the unsigned magnitude).
std::size_t SpellLowGermanInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<LowGermanCore>>(n, out, "null");
}

std::string SpellLowGerman(std::int32_t n) { return support::Spelled<SpellLowGermanInto>(n); }

// 0 gives "nul"; a negative number gives "-" and the words of its magnitude.
std::size_t SpellDutchInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<DutchCore>>(n, out, "nul");
}

std::string SpellDutch(std::int32_t n) { return support::Spelled<SpellDutchInto>(n); }

}  // namespace numberwords
