#include "formats.h"

#include <cstring>

namespace cli {

FormattedRows::FormattedRows(OutputBuffer& out, exporting::Format format, numberwords::DisplayFont font, bool bytes)
    : out_(out), format_(format), writer_(format), font_(font), bytes_(bytes) {
    writer_.Begin(out_.Buffer());
}

void FormattedRows::Write(std::string_view numeral, std::string_view words) {
    if (format_ == exporting::Format::Text) {  // the bulk case: straight into the buffer, no copy of the words
        // The whole row written through a pointer into room made once.
        std::string& buffer = out_.Buffer();
        const std::size_t start = buffer.size();
        buffer.resize(start + numeral.size() + 2 + (bytes_ ? 1 : numberwords::kUtf8Room) * words.size());
        char* at = buffer.data() + start;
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
        buffer.resize(static_cast<std::size_t>(at - buffer.data()));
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
