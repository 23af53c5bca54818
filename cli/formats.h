// The rows of spell and list in the format that --format asks for.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "numberwords/display_code.h"
#include "row_formats.h"
#include "text_io.h"

namespace cli {

inline constexpr std::string_view kFormatNames = "text|tsv|csv|json|jsonl";

// Writes rows into an output buffer in a row format. The words come in their
// single-byte code and are written as UTF-8, or as they are with `bytes`,
// which only the text and TSV formats can carry.
class FormattedRows {
public:
    FormattedRows(OutputBuffer& out, exporting::Format format, numberwords::DisplayFont font, bool bytes);
    void Write(std::string_view numeral, std::string_view words);
    // Closes the format (JSON's closing bracket).
    void Finish();

private:
    OutputBuffer& out_;
    exporting::Format format_;
    exporting::RowWriter writer_;
    numberwords::DisplayFont font_;
    bool bytes_;
    std::string words_;  // the words of one row in UTF-8, reused
};

// Raw bytes are not UTF-8, so JSON and CSV (read as UTF-8 by its readers) refuse them.
bool FormatTakesBytes(exporting::Format format);

}  // namespace cli
