// The row formats: quoting and escaping of single fields, and the frame
// (header, separators, line ends) of a whole listing in every format.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "row_formats.h"

namespace {

struct FieldCase {
    std::string_view field;
    std::string_view csv;
    std::string_view tsv;
    std::string_view json;
};

// Words with the characters that each format must protect.
const std::vector<FieldCase> kFields = {
    {"eins", "eins", "eins", "\"eins\""},
    {"", "", "", "\"\""},
    {"twelve thousand, three", "\"twelve thousand, three\"", "twelve thousand, three", "\"twelve thousand, three\""},
    {"say \"two\"", "\"say \"\"two\"\"\"", "say \"two\"", "\"say \\\"two\\\"\""},
    {"wa'netlh cha'SaD", "wa'netlh cha'SaD", "wa'netlh cha'SaD", "\"wa'netlh cha'SaD\""},
    {"trailing ", "\"trailing \"", "trailing ", "\"trailing \""},
    {" leading", "\" leading\"", " leading", "\" leading\""},
    {"a\tb", "a\tb", "a\\tb", "\"a\\tb\""},
    {"line\nbreak\r", "\"line\nbreak\r\"", "line\\nbreak\\r", "\"line\\nbreak\\r\""},
    {"back\\slash", "back\\slash", "back\\\\slash", "\"back\\\\slash\""},
    {std::string_view("nul\0bell\x07" "del\x7F", 13), std::string_view("nul\0bell\x07" "del\x7F", 13),
     std::string_view("nul\0bell\x07" "del\x7F", 13), "\"nul\\u0000bell\\u0007del\\u007f\""},
    {"\xCE\xB4\xCF\x89\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1", "\xCE\xB4\xCF\x89\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1",
     "\xCE\xB4\xCF\x89\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1", "\"\xCE\xB4\xCF\x89\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1\""},
};

TEST(RowFormats, FieldsAreQuotedAndEscapedPerFormat) {
    for (const FieldCase& c : kFields) {
        std::string csv, tsv, json;
        exporting::AppendCsvField(csv, c.field);
        exporting::AppendTsvField(tsv, c.field);
        exporting::AppendJsonString(json, c.field);
        EXPECT_EQ(csv, c.csv) << c.field;
        EXPECT_EQ(tsv, c.tsv) << c.field;
        EXPECT_EQ(json, c.json) << c.field;
    }
}

std::string Write(exporting::Format format, const std::vector<std::pair<std::string_view, std::string_view>>& rows) {
    exporting::RowWriter writer(format);
    std::string out;
    writer.Begin(out);
    for (const auto& [numeral, words] : rows) writer.Row(out, numeral, words);
    writer.End(out);
    return out;
}

TEST(RowFormats, ListingFramePerFormat) {
    const std::vector<std::pair<std::string_view, std::string_view>> two = {{"1", "one"}, {"-2", "minus, two"}};
    struct Case {
        exporting::Format format;
        std::string_view two;
        std::string_view none;
    };
    const Case cases[] = {
        {exporting::Format::Text, "1\tone\n-2\tminus, two\n", ""},
        {exporting::Format::Tsv, "number\twords\n1\tone\n-2\tminus, two\n", "number\twords\n"},
        {exporting::Format::Csv, "number,words\r\n1,one\r\n-2,\"minus, two\"\r\n", "number,words\r\n"},
        {exporting::Format::Json,
         "[\n{\"number\": 1, \"words\": \"one\"},\n{\"number\": -2, \"words\": \"minus, two\"}\n]\n", "[]\n"},
        {exporting::Format::JsonLines,
         "{\"number\": 1, \"words\": \"one\"}\n{\"number\": -2, \"words\": \"minus, two\"}\n", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Write(c.format, two), c.two) << exporting::FormatName(c.format);
        EXPECT_EQ(Write(c.format, {}), c.none) << exporting::FormatName(c.format);
    }
}

TEST(RowFormats, NamesRoundTripAndUnknownNamesAreRefused) {
    for (auto format : {exporting::Format::Text, exporting::Format::Tsv, exporting::Format::Csv,
                        exporting::Format::Json, exporting::Format::JsonLines}) {
        EXPECT_EQ(exporting::FormatByName(exporting::FormatName(format)), format);
    }
    for (std::string_view bad : {"", "TSV", "xml", "json "}) EXPECT_FALSE(exporting::FormatByName(bad)) << bad;
}

}  // namespace
