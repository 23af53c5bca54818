// The row formats: quoting and escaping of single fields, and the frame
// (header, separators, line ends) of a whole listing in every format.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "row_formats.h"

namespace {

// Tests the output in two layers. The field functions are run directly on kFields, where each
// entry holds one raw field and its expected form per format. RowWriter is then driven through the
// helper Write, which calls Begin, Row for each pair and End on one string, and the whole text is
// compared for two rows and for none. The last test checks that format names lead back to their
// formats.
struct FieldCase {
    // A field with a NUL inside needs an explicit length, 13 in the table, since a view made from
    // a plain literal would end at the NUL.
    std::string_view field;
    // Quotes go around a field that holds the separator, a quote or a line break, or that begins
    // or ends with a blank. A quote inside is doubled; tabs and backslashes stay as they are.
    std::string_view csv;
    std::string_view csvSemicolon;  // with ';' between the fields
    // Nothing is quoted here. Tab, line feed and carriage return become a backslash and a letter,
    // and a backslash is doubled so that it cannot be mistaken for the start of such a pair.
    std::string_view tsv;
    std::string_view json;
};

// Words with the characters that each format must protect.
const std::vector<FieldCase> kFields = {
    {"eins", "eins", "eins", "eins", "\"eins\""},
    {"", "", "", "", "\"\""},
    {"twelve thousand, three",
     "\"twelve thousand, three\"",
     "twelve thousand, three",
     "twelve thousand, three",
     "\"twelve thousand, three\""},
    {"semi;colon", "semi;colon", "\"semi;colon\"", "semi;colon", "\"semi;colon\""},
    {"say \"two\"", "\"say \"\"two\"\"\"", "\"say \"\"two\"\"\"", "say \"two\"", "\"say \\\"two\\\"\""},
    {"wa'netlh cha'SaD", "wa'netlh cha'SaD", "wa'netlh cha'SaD", "wa'netlh cha'SaD", "\"wa'netlh cha'SaD\""},
    {"trailing ", "\"trailing \"", "\"trailing \"", "trailing ", "\"trailing \""},
    {" leading", "\" leading\"", "\" leading\"", " leading", "\" leading\""},
    {"a\tb", "a\tb", "a\tb", "a\\tb", "\"a\\tb\""},
    {"line\nbreak\r", "\"line\nbreak\r\"", "\"line\nbreak\r\"", "line\\nbreak\\r", "\"line\\nbreak\\r\""},
    {"back\\slash", "back\\slash", "back\\slash", "back\\\\slash", "\"back\\\\slash\""},
    {std::string_view("nul\0bell\x07" "del\x7F", 13),
     std::string_view("nul\0bell\x07" "del\x7F", 13),
     std::string_view("nul\0bell\x07" "del\x7F", 13),
     std::string_view("nul\0bell\x07" "del\x7F", 13),
     "\"nul\\u0000bell\\u0007del\\u007f\""},
    {"\xCE\xB4\xCF\x89\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1",
     "\xCE\xB4\xCF\x89\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1",
     "\xCE\xB4\xCF\x89\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1",
     "\xCE\xB4\xCF\x89\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1",
     "\"\xCE\xB4\xCF\x89\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1\""},
};

TEST(RowFormats, FieldsAreQuotedAndEscapedPerFormat) {
    for (const FieldCase& c : kFields) {
        std::string csv, csvSemicolon, tsv, json;
        // Without a third argument the separator is a comma, so "twelve thousand, three" is quoted
        // here but not in the semicolon call below.
        row_formats::AppendCsvField(csv, c.field);
        row_formats::AppendCsvField(csvSemicolon, c.field, ';');
        row_formats::AppendTsvField(tsv, c.field);
        row_formats::AppendJsonString(json, c.field);
        EXPECT_EQ(csv, c.csv) << c.field;
        EXPECT_EQ(csvSemicolon, c.csvSemicolon) << c.field;
        EXPECT_EQ(tsv, c.tsv) << c.field;
        EXPECT_EQ(json, c.json) << c.field;
    }
}

std::string Write(row_formats::Format format, const std::vector<std::pair<std::string_view, std::string_view>>& rows) {
    // Each listing gets its own writer, because the frame depends on the rows before: JSON puts a
    // comma only between rows and closes an empty listing as [].
    row_formats::RowWriter writer(format);
    std::string out;
    writer.Begin(out);
    for (const auto& [numeral, words] : rows) writer.Row(out, numeral, words);
    writer.End(out);
    return out;
}

TEST(RowFormats, ListingFramePerFormat) {
    // The second row tests a minus sign, which JSON must write as a bare number, and a comma
    // inside the words, which only the comma-separated form has to quote.
    const std::vector<std::pair<std::string_view, std::string_view>> two = {{"1", "one"}, {"-2", "minus, two"}};
    struct Case {
        row_formats::Format format;
        std::string_view two;
        std::string_view none;
    };
    // Both CSV forms end lines with \r\n and the others with \n. Only the TSV and CSV forms have a
    // header, and it is written even when there are no rows. CsvExcel also starts with a UTF-8
    // byte order mark.
    const Case cases[] = {
        {row_formats::Format::Text, "1\tone\n-2\tminus, two\n", ""},
        {row_formats::Format::Tsv, "number\twords\n1\tone\n-2\tminus, two\n", "number\twords\n"},
        {row_formats::Format::Csv, "number,words\r\n1,one\r\n-2,\"minus, two\"\r\n", "number,words\r\n"},
        {row_formats::Format::CsvExcel,
         "\xEF\xBB\xBF" "number;words\r\n1;one\r\n-2;minus, two\r\n",
         "\xEF\xBB\xBF" "number;words\r\n"},
        {row_formats::Format::Json,
         "[\n{\"number\": 1, \"words\": \"one\"},\n{\"number\": -2, \"words\": \"minus, two\"}\n]\n",
         "[]\n"},
        {row_formats::Format::JsonLines,
         "{\"number\": 1, \"words\": \"one\"}\n{\"number\": -2, \"words\": \"minus, two\"}\n",
         ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Write(c.format, two), c.two) << row_formats::FormatName(c.format);
        EXPECT_EQ(Write(c.format, {}), c.none) << row_formats::FormatName(c.format);
    }
}

TEST(RowFormats, NamesRoundTripAndUnknownNamesAreRefused) {
    for (auto format : {row_formats::Format::Text,
                        row_formats::Format::Tsv,
                        row_formats::Format::Csv,
                        row_formats::Format::CsvExcel,
                        row_formats::Format::Json,
                        row_formats::Format::JsonLines}) {
        EXPECT_EQ(row_formats::FormatByName(row_formats::FormatName(format)), format);
    }
    // A name must match exactly: capitals or a trailing blank are not forgiven, and an empty name
    // selects no default.
    for (std::string_view bad : {"", "TSV", "xml", "json "}) EXPECT_FALSE(row_formats::FormatByName(bad)) << bad;
}

}  // namespace
