/*
 * Checks the path from two typed bounds to a listing: the texts are read as integers, corrected
 * into a range of at most 25,000 rows, and turned into pairs of numeral and words. The same rows
 * are produced as a whole result, through a callback, and by writing into buffers the receiver
 * hands out, and are compared with each other or with direct calls of the spelling functions.
 * GuardedRows is that receiver; it has one shared buffer, so each piece must be kept before the
 * next room is taken.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "listing/listing.h"
#include "numberwords/language_rows.h"
#include "numberwords/spell.h"

using listing::EditValue;
using listing::ListRange;

TEST(EditValue, Syntax) {
    // Zero stands both for a real zero, as in "+0", and for text that can't be read. Hex digits
    // fill a 32-bit pattern, so $FFFFFFFF comes out as -1, while decimal 2147483648 gives 0
    // instead of wrapping. Leading zeros don't count towards the width: $000000010 has nine digits
    // and is still 16.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"1", 1},
        {"007", 7},
        {"+12", 12},
        {"-5", -5},
        {"   42", 42},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"+0", 0},
        {"$10", 16},
        {"x10", 16},
        {"X1f", 31},
        {"0x10", 16},
        {"0XaB", 171},
        {"  $0C", 12},
        {"$FFFFFFFF", -1},
        {"$80000000", INT_MIN},
        {"$7FFFFFFF", INT_MAX},
        {"$000000010", 16},
        // invalid: 0
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"12 ", 0},
        {"1.5", 0},
        {"1,000", 0},
        {"\t5", 0},
        {"+", 0},
        {"-", 0},
        {"$", 0},
        {"0x", 0},
        {"-$10", 0},
        {"+0x10", 0},
        {"$G", 0},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"$100000000", 0},
        {"+-1", 0},
        {"- 1", 0},
        {std::string("1\0", 2), 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(EditValue(text), value) << '"' << text << '"';
}

struct RangeCase {
    std::string from, to;
    std::string fromText, toText;
    // True exactly where the expected text differs from the given one; " 12" and "$10" are usable
    // and keep their spelling.
    bool fromChanged, toChanged;
    // Numbers in the first and last row, which can differ from the texts: "500" to "200" keeps
    // both texts but lists only 500.
    std::int32_t first, last;
    std::size_t rows;
};

TEST(ListRange, BoundsAreCorrectedAndCut) {
    // A lower bound that reads as less than 1 becomes 1. An unusable upper bound becomes 25000
    // even when the lower one is 999990000, which then leaves a single row. A valid span that is
    // too long is cut counting from its start: 100 + 24,999 = 25,099.
    const std::vector<RangeCase> cases = {
        {"1", "200", "1", "200", false, false, 1, 200, 200},
        {"", "10", "1", "10", true, false, 1, 10, 10},
        {"abc", "10", "1", "10", true, false, 1, 10, 10},
        {"0", "10", "1", "10", true, false, 1, 10, 10},
        {"-5", "10", "1", "10", true, false, 1, 10, 10},
        {"12 ", "20", "1", "20", true, false, 1, 20, 20},
        {"1.5", "3", "1", "3", true, false, 1, 3, 3},
        {" 12", "20", " 12", "20", false, false, 12, 20, 9},
        {"$10", "0x12", "$10", "0x12", false, false, 16, 18, 3},
        {"x10", "20", "x10", "20", false, false, 16, 20, 5},
        {"-$10", "3", "1", "3", true, false, 1, 3, 3},
        {"+0x10", "3", "1", "3", true, false, 1, 3, 3},
        {"$FFFFFFFF", "2", "1", "2", true, false, 1, 2, 2},
        {"1", "1000000000", "1", "25000", false, true, 1, 25000, 25000},
        {"1", "2147483648", "1", "25000", false, true, 1, 25000, 25000},
        {"1", "", "1", "25000", false, true, 1, 25000, 25000},
        {"1", "-1", "1", "25000", false, true, 1, 25000, 25000},
        {"1", "999999999", "1", "25000", false, true, 1, 25000, 25000},
        {"100", "200000", "100", "25099", false, true, 100, 25099, 25000},
        {"500", "200", "500", "200", false, false, 500, 500, 1},
        {"999990000", "", "999990000", "25000", false, true, 999990000, 999990000, 1},
        {"999980000", "999999999", "999980000", "999999999", false, false, 999980000, 999999999, 20000},
        {"999999999", "999999999", "999999999", "999999999", false, false, 999999999, 999999999, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from \"" + c.from + "\" to \"" + c.to + "\"");
        const auto result = ListRange(c.from, c.to, 0);
        EXPECT_EQ(result.Bounds.FromText, c.fromText);
        EXPECT_EQ(result.Bounds.ToText, c.toText);
        EXPECT_EQ(result.Bounds.FromChanged, c.fromChanged);
        EXPECT_EQ(result.Bounds.ToChanged, c.toChanged);
        // Stops on a wrong count, since front() and back() need at least one row.
        ASSERT_EQ(result.Rows.size(), c.rows);
        EXPECT_EQ(result.Rows.front().Numeral, std::to_string(c.first));
        EXPECT_EQ(result.Rows.back().Numeral, std::to_string(c.last));
    }
}

TEST(ListRange, RowsPairNumeralsWithUnchangedWords) {
    const auto result = ListRange("99", "102", numberwords::FindLanguage("de").value());
    ASSERT_EQ(result.Rows.size(), 4u);
    for (std::size_t i = 0; i < result.Rows.size(); ++i) {
        const std::int32_t n = 99 + static_cast<std::int32_t>(i);
        EXPECT_EQ(result.Rows[i].Numeral, std::to_string(n));
        EXPECT_EQ(result.Rows[i].Words, numberwords::SpellGerman(n));
    }
    // Index 2 is 99 + 2 = 101. The literal holds the wording fixed, where the loop above would
    // follow a change in SpellGerman.
    EXPECT_EQ(result.Rows[2].Words, "einhunderteins");
    EXPECT_EQ(result.Font, numberwords::DisplayFont::Verdana);
    EXPECT_EQ(result.FontSize, 10);
}

TEST(ListRange, PositionOutsideTheTableIsRejected) {
    // Positions run from 0 to kLanguageCount - 1, so this is the first one past the end.
    EXPECT_THROW(ListRange("1", "2", numberwords::kLanguageCount), std::out_of_range);
}

TEST(Elapsed, UnsignedDifferenceAcrossAWrap) {
    EXPECT_EQ(listing::ElapsedMilliseconds(1000, 1015), 15u);
    // The difference is taken modulo 2^32: 6 ms reach the wrap at 4294967296 and 5 more follow,
    // which gives 11.
    EXPECT_EQ(listing::ElapsedMilliseconds(4294967290u, 5), 11u);
    EXPECT_EQ(listing::ElapsedMilliseconds(4294967295u, 0), 1u);
    EXPECT_EQ(listing::ElapsedMilliseconds(7, 7), 0u);
    EXPECT_EQ(listing::ElapsedCaption(0), "0 ms");
    EXPECT_EQ(listing::ElapsedCaption(15), "15 ms");
}

TEST(Numeral, DecimalWithoutGrouping) {
    EXPECT_EQ(listing::Numeral(999999999), "999999999");
    EXPECT_EQ(listing::Numeral(INT_MIN), "-2147483648");
}

// Rows written in place stay within the room the listing asks for: each
// room is followed by guard bytes that must be untouched when a row is kept.
class GuardedRows {
public:
    listing::NumeralRoom NumeralRoom() {
        return listing::NumeralRoom(Arm(listing::kNumeralRoom), listing::kNumeralRoom);
    }
    // Copies the numeral out of the shared buffer; taking the words room first would overwrite it.
    void KeepNumeral(std::size_t size) { numeral_ = Kept(listing::kNumeralRoom, size); }
    numberwords::WordsRoom WordsRoom() {
        return numberwords::WordsRoom(Arm(numberwords::kSpellBufferSize), numberwords::kSpellBufferSize);
    }
    void KeepWords(std::size_t size) { rows.push_back({numeral_, Kept(numberwords::kSpellBufferSize, size)}); }

    std::vector<listing::ListingRow> rows;

private:
    static constexpr std::size_t kGuard = 64;
    // Refills room and guard with one known byte and hands out the start. The pointer holds only
    // until the next call, which may reallocate the string.
    char* Arm(std::size_t room) {
        room_.assign(room + kGuard, '\x5A');
        return room_.data();
    }
    // A size above the room or a changed guard byte is reported without stopping, and the text is
    // copied out either way.
    std::string Kept(std::size_t room, std::size_t size) {
        EXPECT_LE(size, room);
        EXPECT_EQ(room_.substr(room), std::string(kGuard, '\x5A')) << "written past the room";
        return room_.substr(0, size);
    }
    std::string room_;
    std::string numeral_;
};

TEST(WriteEachRow, EveryRowInItsRoomInEveryLanguage) {
    for (std::size_t p = 0; p < numberwords::kLanguageCount; ++p) {
        // The low range crosses the first hundred and the high one ends at the largest number a
        // listing takes; with 120 and 100 rows, neither is cut.
        for (const auto& [from, to] : {std::pair{1, 120}, std::pair{999'999'900, 999'999'999}}) {
            GuardedRows written;
            listing::WriteEachRow(listing::CorrectBounds(std::to_string(from), std::to_string(to)), p, written);
            ASSERT_EQ(written.rows.size(), static_cast<std::size_t>(to - from + 1)) << p;
            for (std::int32_t n = from; n <= to; ++n) {
                const listing::ListingRow& row = written.rows[static_cast<std::size_t>(n - from)];
                EXPECT_EQ(row.Numeral, std::to_string(n)) << p;
                EXPECT_EQ(row.Words, numberwords::LanguageTable[p].Spell(n)) << p << " " << n;
            }
        }
    }
}

// The row-by-row form gives exactly the rows of the whole listing.
TEST(ForEachRow, SameRowsAsTheWholeListing) {
    // An ordinary span, a reversed one that gives a single row, the top of the range, and one cut
    // to 100..25099.
    const std::vector<std::pair<std::string, std::string>> bounds = {
        {"1", "200"}, {"500", "200"}, {"999999990", "999999999"}, {"100", "200000"}};
    for (const auto& [from, to] : bounds) {
        const listing::ListingResult whole = ListRange(from, to, 13);
        std::vector<listing::ListingRow> rows;
        listing::ForEachRow(
            listing::CorrectBounds(from, to), 13, [&](std::string_view numeral, std::string_view words) {
                // The views own nothing, so the row takes copies that stay valid after the
                // callback returns.
                rows.push_back({std::string(numeral), std::string(words)});
            });
        ASSERT_EQ(rows.size(), whole.Rows.size()) << from << ".." << to;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Numeral, whole.Rows[i].Numeral);
            EXPECT_EQ(rows[i].Words, whole.Rows[i].Words);
        }
    }
    EXPECT_THROW(
        listing::ForEachRow(
            listing::CorrectBounds("1", "2"), numberwords::kLanguageCount, [](std::string_view, std::string_view) {}),
        std::out_of_range);
}
