// The worked examples of every language: one golden table per registry row,
// tests/golden/<code>.tsv (the format is in tests/golden/README.md), each case
// checked against both forms of the row's converter, byte for byte.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "numberwords/language_table.h"

namespace {

struct GoldenCase {
    int line;
    std::int32_t number;
    std::string words;
};

struct GoldenTable {
    std::vector<GoldenCase> cases;
    std::vector<std::string> errors;  // "line N: what is wrong"
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A signed 32-bit decimal as the tables write it: no '+', no leading zeros.
std::optional<std::int32_t> ReadNumber(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    if (digits == "0" && text.size() != 1) return std::nullopt;  // "-0"
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The bytes of a quoted field: printable ASCII but '"' and '\' as they are,
// every other byte as \xNN. nullopt, with the reason, when it is not one.
std::optional<std::string> ReadWords(std::string_view field, std::string& why) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') {
        why = "the words are not in double quotes";
        return std::nullopt;
    }
    field = field.substr(1, field.size() - 2);
    std::string words;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\\') {
            const bool twoDigits = i + 3 < field.size() && field[i + 1] == 'x';
            const int high = twoDigits ? HexDigit(field[i + 2]) : -1;
            const int low = twoDigits ? HexDigit(field[i + 3]) : -1;
            if (high < 0 || low < 0) {
                why = "a backslash not followed by xNN";
                return std::nullopt;
            }
            words += static_cast<char>(high * 16 + low);
            i += 3;
        } else if (c < 0x20 || c > 0x7E || c == '"') {
            why = "a byte that must be written as \\xNN";
            return std::nullopt;
        } else {
            words += c;
        }
    }
    return words;
}

GoldenTable ReadTable(std::istream& in) {
    GoldenTable table;
    std::set<std::int32_t> seen;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto error = [&](const std::string& what) {
            table.errors.push_back("line " + std::to_string(number) + ": " + what);
        };
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            error("no tab between the number and the words");
            continue;
        }
        const auto n = ReadNumber(std::string_view(line).substr(0, tab));
        std::string why;
        const auto words = ReadWords(std::string_view(line).substr(tab + 1), why);
        if (!n) error("not a signed 32-bit decimal: " + line.substr(0, tab));
        if (!words) error(why);
        if (!n || !words) continue;
        if (!seen.insert(*n).second) {
            error(std::to_string(*n) + " appears twice");
            continue;
        }
        table.cases.push_back({number, *n, *words});
    }
    return table;
}

std::filesystem::path GoldenDir() { return ZIFFERLINGE_GOLDEN_DIR; }

std::filesystem::path TableOf(std::string_view code) { return GoldenDir() / (std::string(code) + ".tsv"); }

class GoldenTables : public ::testing::TestWithParam<std::size_t> {};

TEST_P(GoldenTables, EveryCaseIsTheConvertersBytes) {
    const numberwords::LanguageEntry& entry = numberwords::LanguageTable[GetParam()];
    const std::filesystem::path path = TableOf(entry.Code);
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no golden table " << path;
    const GoldenTable table = ReadTable(in);
    for (const std::string& error : table.errors) ADD_FAILURE() << path.string() << ", " << error;
    ASSERT_FALSE(table.cases.empty()) << path << " holds no case";

    char room[numberwords::kSpellBufferSize];
    for (const GoldenCase& c : table.cases) {
        EXPECT_EQ(entry.Spell(c.number), c.words) << path.string() << ":" << c.line << ", number " << c.number;
        EXPECT_EQ(numberwords::SpellInto(entry.SpellInto, c.number, room), c.words)
            << path.string() << ":" << c.line << ", number " << c.number << " (Into)";
    }
}

// A test name may hold letters, digits and '_' only: "ja-Latn" is ja_Latn.
std::string CodeName(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string name(numberwords::LanguageTable[info.param].Code);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenTables, ::testing::Range<std::size_t>(0, numberwords::LanguageTable.size()),
                         CodeName);

// A file that no registry row reads would be checked by nothing.
TEST(GoldenTableFiles, EachBelongsToALanguage) {
    std::set<std::string> codes;
    for (const auto& entry : numberwords::LanguageTable) codes.insert(std::string(entry.Code) + ".tsv");
    for (const auto& file : std::filesystem::directory_iterator(GoldenDir())) {
        const std::string name = file.path().filename().string();
        if (file.path().extension() != ".tsv") continue;
        EXPECT_TRUE(codes.contains(name)) << name << " names no language of the registry";
    }
}

// The reader itself: what it takes, and every way a line can be wrong, so
// that a broken line is reported rather than skipped.
TEST(GoldenTableReader, ReadsCasesAndReportsEveryBrokenLine) {
    std::istringstream good("# comment\n\n7\t\"a \\xFC\\x22\\x5C \"\n-2147483648\t\"\"\n0\t\"x\"\n");
    const GoldenTable table = ReadTable(good);
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    ASSERT_EQ(table.cases.size(), 3u);
    EXPECT_EQ(table.cases[0].line, 3);
    EXPECT_EQ(table.cases[0].number, 7);
    EXPECT_EQ(table.cases[0].words, "a \xFC\"\\ ");
    EXPECT_EQ(table.cases[1].number, INT32_MIN);
    EXPECT_EQ(table.cases[1].words, "");

    for (const char* bad : {
             "7 \"x\"",            // no tab
             "7\tx",               // no quotes
             "7\t\"x",             // no closing quote
             "+7\t\"x\"",          // a sign of plus
             "07\t\"x\"",          // a leading zero
             "-0\t\"x\"",          // minus zero
             "2147483648\t\"x\"",  // beyond 32 bits
             "7x\t\"x\"",          // not a number
             "7\t\"x\" ",          // something behind the quotes
             "7\t\"a\"b\"",        // a bare quote
             "7\t\"a\\b\"",        // an unknown escape
             "7\t\"a\\xF\"",       // one hex digit
             "7\t\"a\\xG0\"",      // not a hex digit
             "7\t\"\xFC\"",        // a raw high byte
             "7\t\"a\tb\"",        // a raw control
         }) {
        std::istringstream in(bad);
        const GoldenTable t = ReadTable(in);
        EXPECT_TRUE(t.cases.empty() && t.errors.size() == 1) << bad;
    }
    std::istringstream twice("7\t\"a\"\n7\t\"a\"\n");
    const GoldenTable t = ReadTable(twice);
    EXPECT_EQ(t.cases.size(), 1u);
    EXPECT_EQ(t.errors.size(), 1u);
}

}  // namespace
