#include "formats.h"

namespace cli {

FormattedRows::FormattedRows(OutputBuffer& out, exporting::Format format, numberwords::DisplayFont font, bool bytes)
    : out_(out), writer_(format), font_(font), bytes_(bytes) {
    writer_.Begin(out_.Buffer());
}

void FormattedRows::Write(std::string_view numeral, std::string_view words) {
    if (!bytes_) {
        words_.clear();
        numberwords::AppendWordsUtf8(words_, words, font_);
        words = words_;
    }
    writer_.Row(out_.Buffer(), numeral, words);
    out_.Written();
}

void FormattedRows::Finish() {
    writer_.End(out_.Buffer());
    out_.Written();
}

bool FormatTakesBytes(exporting::Format format) {
    return format == exporting::Format::Text || format == exporting::Format::Tsv;
}

}  // namespace cli
