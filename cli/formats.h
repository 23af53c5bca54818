// The rows of spell and list in the format that --format asks for.
#pragma once

#include <string>
#include <string_view>

#include "numberwords/display_code.h"
#include "options.h"
#include "output.h"
#include "row_formats.h"

namespace cli {

// What --format takes, as its messages say it, and the names alone.
inline constexpr std::string_view kFormatChoice = "one of text|tsv|csv|csv-excel|json|jsonl";
inline constexpr std::string_view kFormatNames = kFormatChoice.substr(kFormatChoice.find(' ', 4) + 1);

// Writes rows into an output stream in a row format, a row at a time. The
// words come in their single-byte code and are written as UTF-8, or as they
// are with `bytes`, which only the text and TSV formats can carry.
class FormattedRows {
public:
    FormattedRows(Output& out, row_formats::Format format, numberwords::DisplayFont font, bool bytes);
    void Write(std::string_view numeral, std::string_view words);
    // Closes the format (JSON's closing bracket).
    void Finish();

private:
    void PutPiece();

    Output& out_;
    row_formats::Format format_;
    row_formats::RowWriter writer_;
    numberwords::DisplayFont font_;
    bool bytes_;
    std::string words_;  // the words of one row in UTF-8, reused
    std::string piece_;  // one row in a format other than text, reused
};

// Raw bytes are not UTF-8, so JSON and CSV (read as UTF-8 by its readers) refuse them.
bool FormatTakesBytes(row_formats::Format format);

// The options of the commands that write rows, spell and list.
inline constexpr Option kBytesOption = {.name = "--bytes"};
inline constexpr Option kFormatOption = {.name = "--format", .needs = kFormatChoice};

struct RowOptions {
    row_formats::Format format = row_formats::Format::Text;
    bool bytes = false;
};

// --format and --bytes as given; throws UsageError for an unknown format or
// raw bytes in a format that cannot carry them.
RowOptions RowOptionsOf(const CommandLine& line);

}  // namespace cli
