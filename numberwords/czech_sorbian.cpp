// Czech and Sorbian number words, in the byte code of the "NumLatin" display
// font. Tens and units form one word; the scale literals carry blanks of their
// own, so a text may end with a blank or hold two blanks in a row.
//
// The byte AD that begins several words is a letter in NumLatin, not a soft
// hyphen: it is part of the word.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

constexpr std::string_view CzechUnits[20] = {
    "",
    "jeden",
    "dva",
    "t\xBFi",
    "\xACty\xBFi",
    "p\xEBt",
    "\xAD" "est",
    "sedm",
    "osm",
    "dev\xEBt",
    "deset",
    "jeden\xE1" "ct",
    "dvan\xE1" "ct",
    "t\xBFin\xE1" "ct",
    "\xACty\xBFn\xE1" "ct",
    "patn\xE1" "ct",
    "\xAD" "estn\xE1" "ct",
    "sedmn\xE1" "ct",
    "osmn\xE1" "ct",
    "devaten\xE1" "ct",
};

// Entry 1 is never read: 10 to 19 come from CzechUnits. Entry 9 keeps its
// own spelling "decadesat" (with the accented a) and is written out as it stands.
constexpr std::string_view CzechTens[10] = {
    "",
    "deset",
    "dvacet",
    "t\xBFicet",
    "\xACty\xBFicet",
    "pades\xE1t",
    "\xAD" "edes\xE1t",
    "sedmdes\xE1t",
    "osmdes\xE1t",
    "decades\xE1t",
};

// Appends the words of n (nothing for 0). The forms of the hundreds,
// thousands and millions are chosen by the range of n itself, so a count of
// 21 thousand takes the same form as 5 thousand. A millions count above 999
// (numbers from 1,000,000,000 up) is spelled by the thousands step, so
// 1,000,000,000 is "thousand" + two blanks + "millions".
constexpr void CzechCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 19) {
        out += CzechUnits[n];
    } else if (n <= 99) {
        out += CzechTens[n / 10];
        CzechCore(n % 10, out);
    } else if (n <= 999) {
        if (n < 200) {
            out += "sto ";
        } else if (n < 300) {
            out += "dv\xEB st\xEB ";
        } else {
            CzechCore(n / 100, out);
            out += n < 500 ? " sta " : " set ";
        }
        CzechCore(n % 100, out);
    } else if (n <= 999'999) {
        if (n < 2'000) {
            out += "tis\xED" "c ";
        } else {
            CzechCore(n / 1'000, out);
            out += n < 5'000 ? " tis\xED" "ce " : " tis\xED" "c ";
        }
        CzechCore(n % 1'000, out);
    } else {
        if (n < 2'000'000) {
            out += "milion ";
        } else {
            CzechCore(n / 1'000'000, out);
            out += n < 5'000'000 ? " miliony " : " milion\xFB ";
        }
        CzechCore(n % 1'000'000, out);
    }
}

// Entry 17 is never read: 17 is built like 18 and 19.
constexpr std::string_view SorbianUnits[18] = {
    "",
    "jedyn",
    "dwaj",
    "t\xBFi",
    "\xADtyri",
    "pje\xE7",
    "\xAD\xEBs\xE7",
    "sydom",
    "wosom",
    "d\xEF" "ewje\xE7",
    "d\xEF" "esa\xE7",
    "j\xEB" "dna\xE7" "e",
    "dwana\xE7" "e",
    "t\xBFina\xE7" "e",
    "\xADtyrna\xE7" "e",
    "pjatna\xE7" "e",
    "\xAD\xEBsna\xE7" "e",
    "sydomna\xE7" "e",
};

// Entry 1 is no tens word of its own (10 is in SorbianUnits); it is the
// ending of 17, 18 and 19.
constexpr std::string_view SorbianTens[10] = {
    "",
    "d\xEF" "esa\xE7",
    "dwace\xE7i",
    "t\xBFice\xE7i",
    "\xADtyrce\xE7i",
    "pje\xE7" "d\xEF" "esat",
    "\xAD\xEBs\xE7" "d\xEF" "esat",
    "sydomd\xEF" "esat",
    "wosomd\xEF" "esat",
    "d\xEF" "ewje\xE7" "d\xEF" "esat",
};

constexpr std::string_view SorbianHundreds[10] = {
    "",
    "sto",
    "dw\xEBs\xE7\xEB",
    "t\xBFista",
    "\xADtyrista",
    "pje\xE7stow",
    "\xAD\xEBs\xE7stow",
    "sydomstow",
    "wosomstow",
    "d\xEF" "ewje\xE7stow",
};

// Appends the words of n (nothing for 0). Every hundreds group ends with a
// blank; a thousands count of 1 is spelled out. The million form depends on
// the whole millions count, not on its last digit. A millions count above 999
// (numbers from 1,000,000,000 up) is spelled by the thousands step:
// 1,000,000,000 is "jedyn tysac  millionow ".
constexpr void SorbianCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 16) {
        out += SorbianUnits[n];
    } else if (n <= 19) {
        out += SorbianUnits[n % 10];
        out += SorbianTens[1];
    } else if (n <= 99) {
        if (n % 10 != 0) {
            out += SorbianUnits[n % 10];
            out += "a";
        }
        out += SorbianTens[n / 10];
    } else if (n <= 999) {
        out += SorbianHundreds[n / 100];
        out += " ";
        if (n % 100 != 0) {
            out += "a ";
            SorbianCore(n % 100, out);
            out += " ";
        }
    } else if (n <= 999'999) {
        SorbianCore(n / 1'000, out);
        out += " tysac ";
        SorbianCore(n % 1'000, out);
    } else {
        const std::uint32_t millions = n / 1'000'000;
        if (millions == 1) {
            out += "jedyn";
            out += " million ";
        } else {
            SorbianCore(millions, out);
            out += millions <= 4 ? " milliona " : " millionow ";
        }
        SorbianCore(n % 1'000'000, out);
    }
}

}  // namespace

// 0 is "nula", the Czech zero word (the word tables hold none). Negative
// numbers, which no listing passes, are the words of the magnitude behind a
// "-" ("-jeden"); numbers from 1,000,000,000 up follow CzechCore.
std::size_t SpellCzechInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<CzechCore>>(n, out, "nula");
}

std::string SpellCzech(std::int32_t n) { return support::Spelled<SpellCzechInto>(n); }

// 0 is "nul" and 1 is "jedyn". Negative numbers, which no listing passes, are
// the words of the magnitude behind a "-" ("-jedyn"); numbers from
// 1,000,000,000 up follow SorbianCore.
std::size_t SpellSorbianInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<SorbianCore>>(n, out, "nul");
}

std::string SpellSorbian(std::int32_t n) { return support::Spelled<SpellSorbianInto>(n); }

}  // namespace numberwords
