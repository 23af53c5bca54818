// Hungarian and Turkish number words.
//
// The words are NumLatin code points: a byte is the letter that font draws
// there, not its Windows-1252 character (Hungarian 0x5B "[" is o with double
// acute; Turkish 0xA6, 0xA5 and 0xB0 are c with cedilla, s with cedilla and
// dotless i). Hungarian writes a number as one word without any blank;
// Turkish joins every part with blanks and keeps the blanks of its literals.

#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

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
constexpr std::string_view kHungarianTeen = "tizen";
constexpr std::string_view kHungarianTwentyPlus = "huszon";
constexpr std::string_view kHungarianTwoThousand = "k\xE9tezer";
constexpr std::string_view kHungarianThousand = "ezer";
constexpr std::string_view kHungarianTwoMillionCount = "k\xE9t";
constexpr std::string_view kHungarianMillion = "milli\xF3";

// Appends the words of n (nothing for 0); all joins are without blanks.
// Above 999,999,999 the millions count (1000..4294) goes through the
// thousands step, so 1,000,000,000 is "egyezer" and the millions word.
constexpr void HungarianCore(std::uint32_t n, Text& out) {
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

// ---------------------------------------------------------------- Turkish

// 11..19 are stored as two words with one inner blank.
constexpr std::string_view TurkishUnits[] = {
    "",   "bir",    "iki",    "\xFC\xA6",    "d\xF6rt",    "be\xA5",    "alt\xB0",    "yedi",    "sekiz",    "dokuz",
    "on", "on bir", "on iki", "on \xFC\xA6", "on d\xF6rt", "on be\xA5", "on alt\xB0", "on yedi", "on sekiz", "on dokuz",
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

// Appends the words of n (nothing for 0). The counts of hundreds, thousands
// and millions are always spelled, one included (100 is "bir" and the
// hundreds literal), and an empty rest leaves the literal's trailing blank.
// Above 999,999,999 the millions count goes through the thousands step:
// 1,000,000,000 gives "bir bin  milyon ".
constexpr void TurkishCore(std::uint32_t n, Text& out) {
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

}  // namespace

// 0 gives "nulla", 1 "egy". A negative number gives "-" and the words of its
// magnitude, INT32_MIN included.
std::size_t SpellHungarianInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<HungarianCore>>(n, out, kHungarianZero);
}

std::string SpellHungarian(std::int32_t n) { return support::Spelled<SpellHungarianInto>(n); }

// 0 and 1 give their own words. A negative number gives "-" and the words of
// its magnitude (-100 ends in the blank of the hundreds literal), INT32_MIN
// included.
std::size_t SpellTurkishInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<TurkishCore>>(n, out, kTurkishZero);
}

std::string SpellTurkish(std::int32_t n) { return support::Spelled<SpellTurkishInto>(n); }

}  // namespace numberwords
