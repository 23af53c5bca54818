// EditValue and ListRange on hostile bound texts: megabyte texts, NUL and
// high bytes, values that overflow 32 or 64 bits, and every text of up to two
// bytes. Nothing may crash, and a listing always has 1 to 25,000 rows of
// consecutive numbers inside 1..999,999,999.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "listing/listing.h"
#include "numberwords/language_rows.h"

namespace {

using listing::EditValue;
using listing::ListRange;

// Compares EditValue first with fixed values for long and odd texts, then with ShortTextValue, a
// second small reader of the same syntax, on every short text. ListRange is then run on pairs of
// bounds, and each result is checked for the bound texts it gives back, the changed flags, the
// number of rows and their numerals. The last test moves the language position instead of the
// bounds. The texts here are 1,048,576 zeros long, so leading zeros far outnumber the digits that
// carry the value.
const std::string kMegabyte(1 << 20, '0');

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(HostileEditValue, LongAndStrangeTexts) {
    // A text that cannot be read gives 0, so the overflowing cases are chosen to show a nonzero
    // value if the high bits were dropped. The sign matters at the edge: 2147483648 fits after a
    // minus but not after a plus. Hex takes the full 32-bit pattern, so FFFFFFFF is -1, while
    // 4294967295 in decimal is refused. Blanks may lead but not trail.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {kMegabyte + "7", 7},               // leading zeros of any length
        {Repeat(' ', 1 << 20) + "42", 42},  // blanks of any length
        {"-" + kMegabyte + "2147483648", INT_MIN},
        {"+" + kMegabyte + "2147483648", 0},
        {"$" + kMegabyte + "1", 1},
        {"0x" + kMegabyte + "FFFFFFFF", -1},
        {Repeat('9', 1 << 20), 0},
        {"0x" + Repeat('F', 1 << 20), 0},
        {Repeat(' ', 1 << 20), 0},
        {kMegabyte + "7 ", 0},
        {"4294967295", 0},            // fits 32 bits unsigned, not signed
        {"4294967297", 0},            // 2^32 + 1 would wrap to 1
        {"18446744073709551617", 0},  // 2^64 + 1 would wrap to 1
        {"-18446744073709551615", 0},
        {"$10000000000000001", 0},  // 2^64 + 1 in hex
        {"$100000001", 0},
        {std::string("7\0", 2), 0},
        {std::string("\0" "7", 2), 0},
        {std::string("1\0" "2", 3), 0},
        {"\xEF\xBC\x91", 0},  // fullwidth digit one
        {"\xC2\xA0" "5", 0},  // no-break space
        {"\xD9\xA3", 0},      // Arabic-Indic digit three
        {"\xFF\xFE" "5", 0},
        {"\t5", 0},
        {"\n5", 0},
        {"5\n", 0},
        {"\r5", 0},
        {"5\r", 0},
        {"0x0x1", 0},
        {"$$1", 0},
        {"$-1", 0},
        {"x+1", 0},
        {"--1", 0},
        {"+-1", 0},
        {"1-", 0},
    };
    // Only the size and the first 24 bytes go into the message, since a whole text can be a
    // megabyte.
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(EditValue(text), value)
            << "text of " << text.size() << " bytes beginning \"" << text.substr(0, 24) << '"';
    }
}

// Gives -1 for a byte that is no digit in this base. Letters get their value first and the base
// decides at the end: 'a' becomes 10, which base 16 accepts and base 10 turns into -1.
int DigitValue(unsigned char c, unsigned base) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d >= 0 && static_cast<unsigned>(d) < base ? d : -1;
}

// The value of a text of one or two bytes, read from the syntax: digits; a
// blank, a sign or a one-byte hex prefix and one digit.
std::int32_t ShortTextValue(const std::string& t) {
    // The text must not be empty, because the code below would read a second byte that is not
    // there. The test checks the empty text on its own.
    const auto c0 = static_cast<unsigned char>(t[0]);
    // A lone sign, blank or prefix has the digit value -1, which max lifts to 0.
    if (t.size() == 1) return std::max(DigitValue(c0, 10), 0);
    const auto c1 = static_cast<unsigned char>(t[1]);
    const int d1 = DigitValue(c1, 10);
    // "42" gives 4 * 10 + 2. A leading zero needs no special case: "07" gives 7.
    if (DigitValue(c0, 10) >= 0 && d1 >= 0) return DigitValue(c0, 10) * 10 + d1;
    if ((c0 == ' ' || c0 == '+') && d1 >= 0) return d1;
    if (c0 == '-' && d1 >= 0) return -d1;
    // "xA" gives 10 and "$f" gives 15. The prefix 0x fills both bytes and leaves no digit, so "0x"
    // falls through to 0.
    if ((c0 == '$' || c0 == 'x' || c0 == 'X') && DigitValue(c1, 16) >= 0) return DigitValue(c1, 16);
    return 0;
}

TEST(HostileEditValue, EveryTextOfUpToTwoBytes) {
    int wrong = 0;
    EXPECT_EQ(EditValue(""), 0);
    for (int a = 0; a < 256; ++a) {
        // -1 stands for no second byte, so each first byte is tried alone and with all 256
        // followers, 65,792 texts in total.
        for (int b = -1; b < 256; ++b) {
            std::string t(1, static_cast<char>(a));
            if (b >= 0) t += static_cast<char>(b);
            // The counter moves only on a mismatch, because && skips it otherwise, and at most ten
            // mismatches are printed.
            if (EditValue(t) != ShortTextValue(t) && wrong++ < 10) {
                ADD_FAILURE() << "bytes " << a << " " << b << ": " << EditValue(t) << ", expected "
                              << ShortTextValue(t);
            }
        }
    }
}

struct RangeCase {
    std::string from, to;
    std::string fromText, toText;  // the texts after the listing
    // The number of the first row; the others must count up from it by one.
    std::int32_t first;
    std::size_t rows;
};

TEST(HostileListRange, RowsStayInsideTheLimits) {
    const std::string bigInvalid = Repeat('9', 1 << 20);
    // A lower bound outside 1..999,999,999 becomes 1 and an upper one becomes 25000, while a
    // usable text stays as typed, zeros and blanks included. A range that is too long is cut at
    // the top: from 5 the last row is 5 + 25,000 - 1 = 25004. An upper bound below the lower one
    // leaves a single row, as with 999975001 and the replaced 25000.
    const std::vector<RangeCase> cases = {
        {bigInvalid, bigInvalid, "1", "25000", 1, 25'000},
        {kMegabyte + "5", "7", kMegabyte + "5", "7", 5, 3},
        {"5", kMegabyte + "999999999", "5", "25004", 5, 25'000},
        {std::string("\0", 1), std::string("\0", 1), "1", "25000", 1, 25'000},
        {"\xFF", "\xFE\xFF", "1", "25000", 1, 25'000},
        {"-2147483648", "2147483647", "1", "25000", 1, 25'000},
        {"$3B9AC9FF", "$FFFFFFFF", "$3B9AC9FF", "25000", 999'999'999, 1},  // 999,999,999 and -1
        {"999975000", "999999999", "999975000", "999999999", 999'975'000, 25'000},
        {"999975001", "1000000000", "999975001", "25000", 999'975'001, 1},
        {"999999999", "999999999", "999999999", "999999999", 999'999'999, 1},
        {" 999999999", "1", " 999999999", "1", 999'999'999, 1},
        {"0x3B9ACA00", "1", "1", "1", 1, 1},  // 1,000,000,000
        {"1", "$7FFFFFFF", "1", "25000", 1, 25'000},
    };
    const std::size_t position = 0;
    const numberwords::SpellProc spell = numberwords::LanguageTable[position].Spell;

    for (const RangeCase& c : cases) {
        SCOPED_TRACE("bounds of " + std::to_string(c.from.size()) + " and " + std::to_string(c.to.size()) +
                     " bytes, \"" + c.from.substr(0, 12) + "\" .. \"" + c.to.substr(0, 12) + "\"");
        const listing::ListingResult r = ListRange(c.from, c.to, position);
        EXPECT_EQ(r.Bounds.FromText, c.fromText);
        EXPECT_EQ(r.Bounds.FromChanged, c.fromText != c.from);
        EXPECT_EQ(r.Bounds.ToText, c.toText);
        EXPECT_EQ(r.Bounds.ToChanged, c.toText != c.to);
        // This has to stop the test on a wrong count: back() below is undefined on an empty list.
        ASSERT_EQ(r.Rows.size(), c.rows);
        for (std::size_t i = 0; i < r.Rows.size(); ++i) {
            if (r.Rows[i].Numeral != std::to_string(c.first + static_cast<std::int64_t>(i))) {
                ADD_FAILURE() << "row " << i << " has the numeral " << r.Rows[i].Numeral;
                // One wrong numeral usually means that all later ones are shifted too, so the
                // first is enough.
                break;
            }
        }
        EXPECT_EQ(r.Rows.back().Words, spell(c.first + static_cast<std::int32_t>(r.Rows.size() - 1)));
    }
}

TEST(HostileListRange, PositionsOutsideTheTable) {
    // The first position past the end, one well beyond it, and the largest value, which would wrap
    // to 0 if a check added one to it.
    for (std::size_t position : {numberwords::kLanguageCount, std::size_t{1000}, SIZE_MAX}) {
        EXPECT_THROW(ListRange("1", "2", position), std::out_of_range) << position;
    }
    for (std::size_t p = 0; p < numberwords::kLanguageCount; ++p) {
        EXPECT_EQ(ListRange("1", "2", p).Rows.size(), 2u) << p;
    }
}

}  // namespace
