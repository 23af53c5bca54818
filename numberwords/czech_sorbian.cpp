// Czech and Sorbian number words, in the byte code of the "NumLatin" display
// font. Tens and units form one word; the scale literals carry blanks of their
// own, so a text may end with a blank or hold two blanks in a row.
//
// The byte AD that begins several words is a letter in NumLatin, not a soft
// hyphen: it is part of the word.
//
// Speed: a text is built in a fixed buffer and copied into the result once.
// The core steps run at compile time and fill three packed tables: the words
// of every group 0..999, of every thousands part k * 1,000 and of every
// millions part m * 1,000,000. The words of a part depend on that part alone,
// so at run time a number below 1,000,000,000 is three fixed-size copies.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "group_table.h"
#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

// Room for the longest text and one table move behind it (checked below).
using WordText = support::GroupAppendText;

// Tables of the words of the groups, thousands parts and millions parts.
template <void (*core)(std::uint32_t, WordText&)>
struct PartTables {
    static constexpr const auto& groups = support::kCoreGroups<core>;
    static constexpr const auto& thousands = support::kCoreGroups<core, 1'000>;
    static constexpr const auto& millions = support::kCoreGroups<core, 1'000'000>;

    // A bound on the length of any text, a sign included, for magnitudes up
    // to 2,147,483,648: from 1,000,000,000 up the millions count (1000..2147)
    // is spelled whole before the last six digits.
    static constexpr std::size_t Longest() {
        std::size_t longestLow = 0;
        for (std::uint32_t k = 0; k < support::kGroupCount; ++k) {
            longestLow = std::max(longestLow, thousands.Size(k));
        }
        std::size_t longestGroup = 0;
        for (std::uint32_t k = 0; k < support::kGroupCount; ++k) {
            longestGroup = std::max(longestGroup, groups.Size(k));
        }
        longestLow += longestGroup;
        std::size_t longestHigh = 0;
        for (std::uint32_t m = 0; m < support::kGroupCount; ++m) {
            longestHigh = std::max(longestHigh, millions.Size(m));
        }
        for (std::uint32_t m = 1'000; m <= 2'147; ++m) {
            WordText t{};
            core(m * 1'000'000, t);
            longestHigh = std::max(longestHigh, t.size);
        }
        return support::kMinusSign.size() + longestHigh + longestLow;
    }
};

void AppendCzechBelowBillion(std::uint32_t n, WordText& out);
void AppendSorbianBelowBillion(std::uint32_t n, WordText& out);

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
// At run time a number below 1,000,000,000 comes from the tables this
// routine filled while compiling.
constexpr void CzechCore(std::uint32_t n, WordText& out) {
    if (!std::is_constant_evaluated() && n < 1'000'000'000) {
        AppendCzechBelowBillion(n, out);
        return;
    }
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
// At run time a number below 1,000,000,000 comes from the tables this
// routine filled while compiling.
constexpr void SorbianCore(std::uint32_t n, WordText& out) {
    if (!std::is_constant_evaluated() && n < 1'000'000'000) {
        AppendSorbianBelowBillion(n, out);
        return;
    }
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

using CzechTables = PartTables<CzechCore>;
using SorbianTables = PartTables<SorbianCore>;

static_assert(CzechTables::Longest() <= support::kResultReserve);
static_assert(SorbianTables::Longest() <= support::kResultReserve);

void AppendCzechBelowBillion(std::uint32_t n, WordText& out) {
    support::AppendBelowBillion<CzechCore>(n, out);
}

void AppendSorbianBelowBillion(std::uint32_t n, WordText& out) {
    support::AppendBelowBillion<SorbianCore>(n, out);
}

}  // namespace

// 0 is "nula", the Czech zero word (the word tables hold none). Negative
// numbers, which no listing passes, are the words of the magnitude behind a
// "-" ("-jeden"); numbers from 1,000,000,000 up follow CzechCore.
std::string SpellCzech(std::int32_t n) {
    if (n == 0) return "nula";
    WordText out;
    if (n < 0) out += support::kMinusSign;
    CzechCore(support::Magnitude(n), out);
    return std::string(out.Words());
}

// 0 is "nul" and 1 is "jedyn". Negative numbers, which no listing passes, are
// the words of the magnitude behind a "-" ("-jedyn"); numbers from
// 1,000,000,000 up follow SorbianCore.
std::string SpellSorbian(std::int32_t n) {
    if (n == 0) return "nul";
    if (n == 1) return "jedyn";
    WordText out;
    if (n < 0) out += support::kMinusSign;
    SorbianCore(support::Magnitude(n), out);
    return std::string(out.Words());
}

}  // namespace numberwords
