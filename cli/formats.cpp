#include "formats.h"

namespace cli {

FormattedRows::FormattedRows(OutputBuffer& out, exporting::Format format, numberwords::DisplayFont font, bool bytes)
    : out_(out), format_(format), writer_(format), font_(font), bytes_(bytes) {
    writer_.Begin(out_.Buffer());
}

void FormattedRows::Write(std::string_view numeral, std::string_view words) {
    if (format_ == exporting::Format::Text) {  // the bulk case: straight into the buffer, no copy of the words
        std::string& buffer = out_.Buffer();
        buffer += numeral;
        buffer += '\t';
        if (bytes_) {
            buffer += words;
        } else {
            numberwords::AppendWordsUtf8(buffer, words, font_);
        }
        buffer += '\n';
        out_.Written();
        return;
    }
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
