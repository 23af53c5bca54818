/*
 * Turns pairs of numeral and words into output rows along two paths: text rows are built straight
 * in the output's buffer, while the other formats go through the row writer into a reused piece
 * that PutPiece hands on and empties. The constructor already writes the format's opening, so
 * Finish has to follow the last Write.
 */
#include "formats.h"

#include <cstring>

namespace cli {

FormattedRows::FormattedRows(Output& out, row_formats::Format format, numberwords::DisplayFont font, bool bytes)
    : out_(out), format_(format), writer_(format), font_(font), bytes_(bytes) {
    writer_.Begin(piece_);
    PutPiece();
}

void FormattedRows::Write(std::string_view numeral, std::string_view words) {
    if (format_ == row_formats::Format::Text) {  // the bulk case: straight into the output, no copy of the words
        // Reserves the worst case: the numeral, 2 for tab and newline, and kUtf8Room bytes per
        // byte of words, or one if raw. Raw, "21" with 10 bytes of words reserves 14. Keep then
        // commits only what was written.
        char* const start = out_.Room(numeral.size() + 2 + (bytes_ ? 1 : numberwords::kUtf8Room) * words.size());
        char* at = start;
        std::memcpy(at, numeral.data(), numeral.size());
        at += numeral.size();
        *at++ = '\t';
        if (bytes_) {
            std::memcpy(at, words.data(), words.size());
            at += words.size();
        } else {
            at = numberwords::WriteWordsUtf8(at, words, font_);
        }
        *at++ = '\n';
        out_.Keep(static_cast<std::size_t>(at - start));
        return;
    }
    if (!bytes_) {
        words_.clear();
        numberwords::AppendWordsUtf8(words_, words, font_);
        // From here words views words_, which the next call clears.
        words = words_;
    }
    writer_.Row(piece_, numeral, words);
    PutPiece();
}

void FormattedRows::Finish() {
    writer_.End(piece_);
    PutPiece();
}

void FormattedRows::PutPiece() {
    if (!piece_.empty()) out_.Put(piece_);
    piece_.clear();
}

bool FormatTakesBytes(row_formats::Format format) {
    return format == row_formats::Format::Text || format == row_formats::Format::Tsv;
}

RowOptions RowOptionsOf(const CommandLine& line) {
    RowOptions options;
    if (const auto name = line.Value(kFormatOption.name)) {
        const auto format = row_formats::FormatByName(*name);
        if (!format) throw UsageError("--format needs " + std::string(kFormatChoice));
        options.format = *format;
    }
    options.bytes = line.Has(kBytesOption.name);
    // Tested once the format is settled, so --bytes alone passes with the text default.
    if (options.bytes && !FormatTakesBytes(options.format)) {
        throw UsageError("--bytes goes with --format text or tsv only");
    }
    return options;
}

}  // namespace cli
