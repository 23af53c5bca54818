// The tool's reading of a number from a line.
#include "number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <random>
#include <string>

namespace {

using cli::ParseInt32;

TEST(ParseInt32, ReadsSignedDecimalsInRangeWithBlanksAround) {
    // nullopt marks a refused text and keeps it apart from a real 0. Range is judged by value and
    // not by length, so zero-padded numbers pass. Only space and tab count as blanks, so "12\n" is
    // refused.
    const struct {
        const char* text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {" \t42\t ", 42},
        {"+5", 5},
        {"-0", 0},
        {"-17", -17},
        {"0000000000000123", 123},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"-0000002147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"18446744073709551617", std::nullopt},  // wraps 64 bits
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"--5", std::nullopt},
        {"- 5", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"\xD9\xA3", std::nullopt},  // an Arabic-Indic digit
        {"12\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt32(c.text), c.expected) << '"' << c.text << '"';
}

// The meaning of std::from_chars with an optional plus sign and blanks
// around, which the tool has always had.
std::optional<std::int32_t> ByFromChars(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so the plus is removed first. Without the
    // test for a minus behind it, "+-5" would be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // A ptr short of the end means something followed the digits, as in "12a"; a value out of
    // range comes back as an error.
    if (text.empty() || error != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

TEST(ParseInt32, AgreesWithFromCharsOnShuffledPieces) {
    // Some pieces meet at the limits: 21474836 + 47 is the largest value, with 48 it fits only
    // behind a minus sign, and with 49 not at all.
    const std::string pieces[] = {"0", "1", "2", "9", "00", "21474836", "47", "48", "49", "-", "+", " ", "\t", "x"};
    // The fixed seed gives the same texts in each run.
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        // Joins one to six pieces, since k starts at 0 to 5 and the loop includes 0.
        for (int k = static_cast<int>(random() % 6); k >= 0; --k) text += pieces[random() % std::size(pieces)];
        ASSERT_EQ(ParseInt32(text), ByFromChars(text)) << '"' << text << '"';
    }
}

}  // namespace
